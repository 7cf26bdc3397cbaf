#pragma once

#include "engine/math/Color.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/Recipe.h"

namespace engine
{
class Renderer;
class Rigidbody;
} // namespace engine

namespace Tazzaroll
{

class AnimateSwirlingSpline;
class SpillDetector;

// What the hot cups share: a liquid that fills to a marker, a foam that grows to one, a lid and a
// body that can be made physical.
class HotCupController : public Recipe
{
public:
    engine::Ref<engine::GameObject> liquid;
    engine::Ref<engine::Transform> liquidFilled;
    engine::Ref<engine::Renderer> coffeeRenderer;
    engine::Ref<engine::GameObject> foamSmall;
    engine::Ref<engine::Transform> foamBig;
    engine::Ref<engine::GameObject> lid;
    bool addedMilk = false;
    engine::Vector3 foamSmallOriginalScale;
    engine::Vector3 foamSmallOriginalPos;
    engine::Vector3 liquidOriginalScale;
    engine::Color originalCoffeeColor;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<SpillDetector> _spillDetector;

    void SetRigidbodyNonKinematic();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Milk grows the small foam to the big one over these seconds.
    void GrowFoam(float seconds);
    void ResetFoam();
    void ResetLiquidAndLid();
};

// A coffee in a hot cup: coffee, milk foam, syrup, cocoa dust and its lid, which finishes it.
class CoffeeCupController : public HotCupController
{
    ENGINE_COMPONENT(CoffeeCupController, "Tazzaroll.CoffeeCupController")
public:
    static constexpr int SOUND_CHANNEL = 5;

    engine::Ref<engine::Transform> liquidWithSyrup;
    engine::Color coffeeWithSyrupColor;
    engine::Ref<engine::Renderer> foam;
    engine::Ref<engine::Renderer> cocoaOnFoam;
    engine::Color foamOriginalColor;

    CoffeeCupController() { dishChannel = SOUND_CHANNEL; }

    void FillLiquid(engine::GameObject& machine);
    void AddMilk(engine::GameObject& machine);
    void Lid(engine::GameObject& machine);

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static const std::array<Step<CoffeeCupController>, 5>& Steps();
    void AddSyrup(engine::GameObject& machine);
    void AddCocoa(engine::GameObject& machine);
    engine::Routine WaitAndLid(engine::Ref<engine::GameObject> machine);
    engine::Routine WaitAndChangeCocoaMat(engine::Ref<engine::GameObject> machine);
};

// A hot chocolate: done at its fill; foam, marshmallows, cookie crumbles and a syrup swirl add.
class HotChocolateController : public HotCupController
{
    ENGINE_COMPONENT(HotChocolateController, "Tazzaroll.HotChocolateController")
public:
    static constexpr int SOUND_CHANNEL = 11;

    engine::Ref<engine::GameObject> steam;
    ObjectList marshmallows;
    ObjectList cookieCrumbles;
    engine::Ref<AnimateSwirlingSpline> chocolate;
    bool addedMarshmallows = false;

    HotChocolateController() { dishChannel = SOUND_CHANNEL; }

    void FillLiquid(engine::GameObject& machine);
    void AddMarshmallows(engine::GameObject& machine);
    void AddMilk(engine::GameObject& machine);

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    static const std::array<Step<HotChocolateController>, 5>& Steps();
    void AddCookieCrumbles(engine::GameObject& machine);
    void StartChocolateSyrup(engine::GameObject& machine);
    engine::Routine AddChocolateSyrup(engine::Ref<engine::GameObject> machine);
};

} // namespace Tazzaroll
