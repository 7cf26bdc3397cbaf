/*
 * Declares two dish components that plug into Recipe's step machinery. Each holds the scene
 * objects its steps show or move, a once-flag per step, and private handlers that its static step
 * table points to. A trigger contact is the way in; handlers that need a delay carry on in a
 * Routine. Public methods such as SetBagelReady let other code report progress that the dish does
 * not track itself.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/Recipe.h"

#include <memory>

namespace engine
{
class Material;
class Renderer;
} // namespace engine

namespace Tazzaroll
{

class AnimateSwirlingSpline;

// A bagel on a plate: cut, toasted (which finishes it), cream cheese, chives and avocado.
class Bagel_Controller : public Recipe
{
    ENGINE_COMPONENT(Bagel_Controller, "Tazzaroll.Bagel_Controller")
public:
    // Copied into the base's dishChannel by the constructor, and so the channel on which
    // PlayStepSound plays this dish's steps.
    static constexpr int SOUND_CHANNEL = 8;

    engine::Ref<engine::Transform> bagelTop;
    engine::Ref<engine::Transform> bagelBottom;
    engine::Ref<engine::Transform> bagelTopOnPlateEndPos;
    engine::Ref<engine::Transform> bagelBottomOnPlateEndPos;
    // Set before the step runs, so it means that the toaster was met, not that toasting has ended;
    // recipeDone tells the latter.
    bool toastedAlready = false;
    // One material serves both halves, so they change together.
    std::shared_ptr<engine::Material> toastedBagelMat;
    std::shared_ptr<engine::Material> plainBagelMat;
    engine::Ref<engine::Renderer> bagelTopMesh;
    engine::Ref<engine::Renderer> bagelBottomMesh;
    bool bagelCut = false;
    bool addedCreamCheese = false;
    bool addedChives = false;
    bool addedAvocados = false;
    // Together with bagelTopOriginalRot, filled in Start and restored in OnDisable; values set
    // before Start are overwritten.
    engine::Vector3 bagelTopOriginalPos;
    // Optional: without it the top skips the rise, but is still laid on the plate after the hold.
    engine::Ref<engine::Transform> bagelTopUpPos;
    engine::Ref<AnimateSwirlingSpline> creamCheese;
    engine::Quaternion bagelTopOriginalRot;
    ObjectList chives;
    ObjectList avocadoSlices;
    engine::Ref<engine::Transform> avocadoSlicesContainer;

    Bagel_Controller() { dishChannel = SOUND_CHANNEL; }

    void LiftBagelTop();
    void ChangeToToastedMats();
    void SetBagelReady();

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // One table shared by all bagels, built on first use. It is a member because it points to
    // private handlers.
    static const std::array<Step<Bagel_Controller>, 5>& Steps();
    void Toast(engine::GameObject& machine);
    void CutBagel(engine::GameObject& machine);
    void StartCreamCheese(engine::GameObject& machine);
    void AddChives(engine::GameObject& machine);
    void AddAvocado(engine::GameObject& machine);
    // Takes the level as a number because it is fixed at contact, whereas SpreadCreamCheese keeps
    // the machine and reads the level after its wait.
    engine::Routine WaitAndCutBagel(int machineLevel);
    engine::Routine SpreadCreamCheese(engine::Ref<engine::GameObject> machine);
    engine::Routine LiftBagelTopCR();
};

// A donut on a plate: glaze, frosting and sprinkles; it is done by time once on the belt.
class DonutController : public Recipe
{
    ENGINE_COMPONENT(DonutController, "Tazzaroll.DonutController")
public:
    static constexpr int SOUND_CHANNEL = 20;
    // Counted from TakeCup at track speed 1; the wait is this value divided by the speed.
    static constexpr float FINISH_SECONDS = 3.5f;

    engine::Ref<engine::GameObject> glazeBottom;
    engine::Ref<engine::GameObject> glazeTop;
    engine::Ref<engine::Transform> donutTransform;
    engine::Ref<engine::Transform> donutOriginalPos;
    bool glazedAlready = false;
    bool addedFrosting = false;
    bool addedSprinkles = false;
    // Its object's active state shows or hides the frosting, and its enabled state runs the
    // reveal.
    engine::Ref<AnimateSwirlingSpline> frosting;
    engine::Ref<engine::GameObject> sprinkles;

    DonutController() { dishChannel = SOUND_CHANNEL; }

    void TakeCup() override;

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static const std::array<Step<DonutController>, 3>& Steps();
    void GlazeDonut(engine::GameObject& machine);
    void StartFrosting(engine::GameObject& machine);
    void AddCocoa(engine::GameObject& machine);
    engine::Routine SpreadFrosting(engine::Ref<engine::GameObject> machine);
    engine::Routine AddSprinkles(engine::Ref<engine::GameObject> machine);
    engine::Routine WaitAndSetToFinished();
};

} // namespace Tazzaroll
