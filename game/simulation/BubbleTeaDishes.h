/*
 * Declares two cold drinks that share one pattern: a trigger contact looks up a step in a
 * class-wide table, and the step changes a liquid, shows parts and books a price. Each class keeps
 * three kinds of state, namely scene references and target poses, flags for finished steps, and
 * the liquid's first look. Start records scale and place, the steps move the liquid between the
 * target transforms, and OnDisable restores the start.
 */
#pragma once

#include "engine/math/Color.h"
#include "game/simulation/ColdDrinkRecipe.h"
#include "game/simulation/MachineControllers.h"

namespace engine
{
class Renderer;
} // namespace engine

namespace Tazzaroll
{

// A bubble tea: tea, pearls, milk, ice, syrup, a lid that finishes it and a straw.
class BubbleTeaController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(BubbleTeaController, "Tazzaroll.BubbleTeaController")
public:
    // Copied into dishChannel by the constructor; the two drinks here use 7 and 17.
    static constexpr int SOUND_CHANNEL = 7;

    engine::Ref<engine::Renderer> teaFill;
    // This and the next two transforms are targets for FillTo, not drawn levels. Tea and pearls
    // aim at the quarter, milk at the half and ice at the full one.
    engine::Ref<engine::Transform> liquidQuarterFull;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidFull;
    engine::Color addedMilkColor;
    engine::Color teaWithSyrupColor;
    ObjectList bobas;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    // The Steps table points at these seven flags and OnDisable clears them together.
    bool addedTea = false;
    bool addedStraw = false;
    bool addedMilk = false;
    bool addedIce = false;
    bool addedLid = false;
    bool bobasAdded = false;
    bool addedSyrup = false;
    // Overwritten by Start when the liquid has a transform; until then a scale of one.
    engine::Vector3 originalFillScale{1.f, 1.f, 1.f};
    engine::Vector3 originalPosition;
    engine::Color originalTeaColor;

    BubbleTeaController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The steps read price entries 0 to 6, so CafeContent.cpp lists 6 for this class. Change both
    // when a step books another entry.
    static const std::array<Step<BubbleTeaController>, 7>& Steps();
    void AddTea(engine::GameObject& machine);
    void SpawnStraw(engine::GameObject& machine);
    void AddMilk(engine::GameObject& machine);
    void AddIce(engine::GameObject& machine);
    void AddLid(engine::GameObject& machine);
    void AddBobas(engine::GameObject& machine);
    void AddSyrup(engine::GameObject& machine);
    // Takes the speed from WaitAndFillTea instead of reading it again, so wait and fill match.
    void FillTea(float speed);
    engine::Routine WaitAndFillTea(engine::Ref<engine::GameObject> machine);
    engine::Routine LidCR(engine::Ref<engine::GameObject> machine);
    engine::Routine AddBobasCR(engine::Ref<engine::GameObject> machine);
};

// A dalgona coffee: instant coffee, water, sugar and a whisked foam, with a lid and a straw. The
// whisk or the lid finishes it, whichever comes first.
class DalgonaCoffeeController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(DalgonaCoffeeController, "Tazzaroll.DalgonaCoffeeController")
public:
    static constexpr int SOUND_CHANNEL = 17;

    engine::Ref<engine::Renderer> liquidMesh;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidThreeQuarters;
    engine::Color addedInstantCoffeeToWaterColor;
    engine::Color whiskedColor;
    // Painted back by OnDisable. Start does not fill it, so it has to hold the right colour from
    // elsewhere.
    engine::Color originalLiquidColor;
    engine::Ref<engine::GameObject> instantCoffeeContainer;
    engine::Ref<engine::GameObject> sugarContainer;
    ObjectList coffeeFlakes;
    ObjectList sugarCubes;
    engine::Ref<engine::GameObject> foam;
    // Its scale is what OnDisable gives the foam, while foamBig is the target the whisk grows it
    // towards.
    engine::Ref<engine::Transform> foamSmall;
    engine::Ref<engine::Transform> foamBig;
    engine::Ref<engine::GameObject> whiskParticles;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    // Four flags for six steps: the lid and the straw have none in this class.
    bool addedWater = false;
    bool addedInstantCoffee = false;
    bool addedSugar = false;
    bool whisked = false;
    engine::Vector3 originalFillScale{1.f, 1.f, 1.f};
    engine::Vector3 originalPosition;

    DalgonaCoffeeController() { dishChannel = SOUND_CHANNEL; }

    // The whisk step: done at once, the foam grows and the price follows the whisking.
    void Whisk(engine::GameObject& machine);

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The steps read price entries 0 to 5, matching the 5 listed in CafeContent.cpp.
    static const std::array<Step<DalgonaCoffeeController>, 6>& Steps();
    void AddLid(engine::GameObject& machine);
    void SpawnStraw(engine::GameObject& machine);
    void AddWater(engine::GameObject& machine);
    void AddInstantCoffee(engine::GameObject& machine);
    void AddSugar(engine::GameObject& machine);
    void FillWater(float speed);
    engine::Routine WaitAndFillWater(engine::Ref<engine::GameObject> machine);
    // Books the sugar's price and hides its container after one wait.
    engine::Routine DisableSugarHalfWay(engine::Ref<engine::GameObject> machine);
    engine::Routine WaitAndStopWhisking(engine::Ref<engine::GameObject> machine);
};

} // namespace Tazzaroll
