#include "CafeFixture.h"

#include "engine/scene/Transform.h"
#include "game/simulation/CustomerController.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/Recipe.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using namespace Tazzaroll;

class CustomerTest : public CafeTest
{
protected:
    CustomerSystem& Line(int station) { return *Track(station).customerSystem; }

    // Steps until the line holds `count` customers, for at most `seconds`; the time it took.
    double UntilLineHolds(CustomerSystem& line, std::size_t count, double seconds)
    {
        double t = 0;
        for (; t < seconds && line.customersInLine.size() < count; t += DT)
            Step(1, DT);
        return t;
    }

    // A dish of `dishType` put on the plate as a sale leaves it.
    Recipe* WaitingDish(CustomerSystem& line, TrackSystem::DishType dishType)
    {
        auto* dish = engine::GameObject::Create("Plate Dish")->AddComponent<Recipe>();
        dish->DishType = static_cast<int>(dishType);
        line.coffeesWaitingToBeGrabbed.emplace_back(dish);
        return dish;
    }

    // Steps until a customer holds the dish, for at most `seconds`; the time it took.
    double UntilTaken(CustomerSystem& line, Recipe* dish, double seconds)
    {
        double t = 0;
        for (; t < seconds &&
               std::find(line.coffeesWaitingToBeGrabbed.begin(), line.coffeesWaitingToBeGrabbed.end(),
                         engine::Ref<Recipe>(dish)) != line.coffeesWaitingToBeGrabbed.end();
             t += DT)
            Step(1, DT);
        return t;
    }
};

// Customers come in at the line's first frame and every 5 s after, until three wait.
TEST_F(CustomerTest, ArrivalsEveryFiveSecondsUpToThree)
{
    StartCafe();
    auto& line = Line(0);
    EXPECT_EQ(line.customersInLine.size(), 1u);
    EXPECT_NEAR(UntilLineHolds(line, 2, 10.0), 5.0, 2 * DT);
    EXPECT_NEAR(UntilLineHolds(line, 3, 10.0), 5.0, 2 * DT);
    StepSeconds(12.0, DT);
    EXPECT_EQ(line.customersInLine.size(), 3u);
}

// Two dishes waiting together: the front customer takes the older, the next one the other about
// 3.5 s later, once the first has walked off and the line has moved up.
TEST_F(CustomerTest, OneCustomerServedAtATimeOldestDishFirst)
{
    StartCafe();
    auto& line = Line(0);
    UntilLineHolds(line, 3, 15.0);
    StepSeconds(4.0, DT);
    CustomerController* first = line.customersInLine[0].Get();
    CustomerController* second = line.customersInLine[1].Get();
    Recipe* older = WaitingDish(line, TrackSystem::DishType::IceCup);
    Recipe* newer = WaitingDish(line, TrackSystem::DishType::IceCup);
    EXPECT_LE(UntilTaken(line, older, 1.0), 2 * DT);
    EXPECT_EQ(first->drinkInHand.Get(), older->gameObject());
    const double gap = UntilTaken(line, newer, 10.0);
    EXPECT_NEAR(gap, 3.5, 3 * DT);
    EXPECT_EQ(second->drinkInHand.Get(), newer->gameObject());
    // Replacements and the spawns keep the line filled, four at most.
    for (int i = 0; i < 300; ++i)
    {
        Step(1, DT);
        ASSERT_LE(line.customersInLine.size(), 4u);
    }
    EXPECT_GE(line.customersInLine.size(), 3u);
}

// A customer holds a cup, a bowl or a plate in the hand for its vessel.
TEST_F(CustomerTest, HandsByDishType)
{
    StartCafe();
    auto& line = Line(0);
    UntilLineHolds(line, 3, 15.0);
    StepSeconds(4.0, DT);
    const struct
    {
        TrackSystem::DishType type;
        engine::Ref<engine::Transform> HoldCoffeePosController::*hand;
    } cases[] = {{TrackSystem::DishType::HotCup, &HoldCoffeePosController::hotCupPos},
                 {TrackSystem::DishType::IceCup, &HoldCoffeePosController::iceCupPos},
                 {TrackSystem::DishType::Bowl, &HoldCoffeePosController::bowlPos},
                 {TrackSystem::DishType::Plate, &HoldCoffeePosController::platePos}};
    for (const auto& c : cases)
    {
        CustomerController* customer = line.customersInLine[0].Get();
        Recipe* dish = WaitingDish(line, c.type);
        UntilTaken(line, dish, 5.0);
        StepSeconds(1.0 + 2 * DT, DT);
        EXPECT_EQ(dish->transform()->parent(), (customer->holdCoffeePos.Get()->*c.hand).Get())
            << static_cast<int>(c.type);
        EXPECT_EQ(dish->transform()->localPosition(), engine::Vector3::zero());
        StepSeconds(2.0, DT);
    }
}

// A sold dish nobody takes leaves the plate when its wait ends and is never taken later.
TEST_F(CustomerTest, UntakenDishGoesAfterItsWait)
{
    auto& manager = StartCafePastIntro();
    auto& line = Line(0);
    auto& track = Track(0);
    auto dish = track.availableCups.front();
    track.MoveCupToBelt();
    const int sold = manager.totalRecipesCompletedEver;
    for (double t = 0; t < 30.0 && manager.totalRecipesCompletedEver == sold; t += DT)
        Step(1, DT);
    ASSERT_EQ(manager.totalRecipesCompletedEver, sold + 1);
    // The customers are busy until well after the wait, which ends 2 + 5 s after the sale.
    line.readyToGrab = false;
    StepSeconds(3.0 + 0.1, DT);
    ASSERT_EQ(line.coffeesWaitingToBeGrabbed.size(), 1u);
    EXPECT_EQ(line.coffeesWaitingToBeGrabbed.front(), dish);
    StepSeconds(3.8, DT);
    EXPECT_EQ(line.coffeesWaitingToBeGrabbed.size(), 1u);
    StepSeconds(0.2, DT);
    EXPECT_TRUE(line.coffeesWaitingToBeGrabbed.empty());
    EXPECT_FALSE(dish->gameObject()->activeSelf());
    line.readyToGrab = true;
    StepSeconds(1.0, DT);
    for (const auto& customer : line.customersInLine)
        EXPECT_FALSE(customer->drinkInHand);
}

// A locked station has no customers; they start coming when it is bought.
TEST_F(CustomerTest, LockedStationHasNoCustomersUntilBought)
{
    auto& manager = StartCafePastIntro();
    auto& line = Line(1);
    StepSeconds(10.0, DT);
    EXPECT_TRUE(line.customersInLine.empty());
    manager.PurchaseTrack(1);
    Step(2, DT);
    EXPECT_EQ(line.customersInLine.size(), 1u);
}

} // namespace
} // namespace gametest
