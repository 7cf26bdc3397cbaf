#pragma once

#include "engine/math/Color.h"
#include "game/simulation/ColdDrinkRecipe.h"
#include "game/simulation/MachineControllers.h"

namespace engine
{
class Renderer;
class SplineMesh;
} // namespace engine

namespace Tazzaroll
{

class AnimateSwirlingSpline;

// What the two iced coffees share: pumped coffee to half, milk to three quarters, ice to full, a
// lid that finishes the drink, a straw and two swirls. They differ in their channel, in the
// entries of the station's price table their steps add and in whether a step runs once.
class IcedCoffeeCupController : public ColdDrinkRecipe
{
public:
    engine::Ref<engine::Renderer> coffeeFill;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidThreeQuarters;
    engine::Ref<engine::Transform> liquidFull;
    engine::Color addedMilkColor;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    engine::Ref<engine::SplineMesh> whippedCream;
    engine::Ref<engine::SplineMesh> chocolateSauce;
    engine::Ref<AnimateSwirlingSpline> animateSwirlingWhippedCream;
    engine::Ref<AnimateSwirlingSpline> animateSwirlingChocolateSauce;
    engine::Vector3 originalCoffeeFillScale{1.f, 1.f, 1.f};
    engine::Vector3 originalPosition;
    engine::Color originalCoffeeColor;

protected:
    // The entry of the station's price table each step adds.
    struct PriceIndices
    {
        int pump, straw, milk, ice, lid, whippedCream, chocolate;
    };

    explicit IcedCoffeeCupController(PriceIndices indices) : m_prices(indices) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void PumpCoffee(engine::GameObject& machine);
    void SpawnStraw(engine::GameObject& machine);
    void AddMilk(engine::GameObject& machine);
    void AddIce(engine::GameObject& machine);
    void AddLid(engine::GameObject& machine);
    void AddWhippedCream(engine::GameObject& machine);
    void AddChocolateSyrup(engine::GameObject& machine);

private:
    PriceIndices m_prices;

    void FillCoffee(float speed);
    engine::Routine WaitAndFillCoffee(engine::Ref<engine::GameObject> machine);
};

// The iced coffee: each step at most once per use.
class FrapController : public IcedCoffeeCupController
{
    ENGINE_COMPONENT(FrapController, "Tazzaroll.FrapController")
public:
    static constexpr int SOUND_CHANNEL = 6;

    bool addedCoffee = false;
    bool addedStraw = false;
    bool addedMilk = false;
    bool addedIced = false;
    bool addedLid = false;
    bool addedWhippedCream = false;
    bool addedChocolate = false;

    FrapController() : IcedCoffeeCupController({1, 0, 2, 3, 4, 5, 6}) { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void OnDisable() override;

private:
    static const std::array<Step<FrapController>, 7>& Steps();
};

// The iced caramel latte: no step flags, so an unsold lap repeats every step, price included.
class IcedCaramelLatteController : public IcedCoffeeCupController
{
    ENGINE_COMPONENT(IcedCaramelLatteController, "Tazzaroll.IcedCaramelLatteController")
public:
    static constexpr int SOUND_CHANNEL = 9;

    IcedCaramelLatteController() : IcedCoffeeCupController({0, 2, 1, 3, 4, 5, 6})
    {
        dishChannel = SOUND_CHANNEL;
    }

    void OnTriggerEnter(engine::Collider* other) override;

private:
    static const std::array<Step<IcedCaramelLatteController>, 7>& Steps();
};

} // namespace Tazzaroll
