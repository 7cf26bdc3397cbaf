/*
 * Follows the price of a dish from its base value through machine steps and the golden bonus to
 * the sale. The tests take the first waiting dish of the first track in a running café and change
 * its price directly, so the expected numbers do not depend on play. The last test lets a dish
 * ride the belt and checks that money, totals and pooling each happen once and in order.
 */
#include "CafeFixture.h"

#include "game/simulation/CustomerSystem.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::Recipe;

class PriceTest : public gametest::CafeTest
{
protected:
    // Starts the café as well as finding the dish, so settings have to be applied before this
    // call.
    Recipe& WaitingDish()
    {
        StartCafePastIntro();
        auto& track = Track(0);
        EXPECT_FALSE(track.availableCups.empty());
        return *track.availableCups.front();
    }
};

TEST_F(PriceTest, NewDishStartsAtTheStationLevelsBasePrice)
{
    auto& dish = WaitingDish();
    EXPECT_FLOAT_EQ(dish.price, 4.f);
    EXPECT_EQ(Recipe::PriceText(dish.price), "4.00");
}

TEST_F(PriceTest, MachineStepAddsByLevelsAndRoundsToEvenTenths)
{
    auto& dish = WaitingDish();
    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    struct Row
    {
        int levelNo;
        int stationLevel;
        int machineLevel;
        float amount;
        float expected;
    };
    const Row rows[] = {
        {0, 0, 0, 2.f, 2.f},    {3, 0, 0, 2.f, 8.6f}, // 2 + 3 * 2 * 1.1
        {0, 1, 1, 2.f, 6.f},                          // 2 + 2 + 2
        {0, 0, 0, 1.25f, 1.2f},                       // 12.5 tenths to 12
        {0, 0, 0, 0.75f, 0.8f},                       // 7.5 tenths to 8
    };
    for (const Row& row : rows)
    {
        manager.levelNo = row.levelNo;
        dish.trackSystem->stationLevel = row.stationLevel;
        // AddPrice adds to what is there, so the price goes back to zero for each row.
        dish.price = 0.f;
        dish.AddPrice(row.amount, row.machineLevel);
        EXPECT_FLOAT_EQ(dish.price, row.expected) << row.levelNo << " " << row.amount;
    }
}

TEST_F(PriceTest, GoldenDishRaisesItsPriceToTheMinimum)
{
    UseSettings(R"({"gameplaySettings":{"goldenCup":{"goldenCupsMinimumBaseValue":10}}})");
    auto& dish = WaitingDish();
    dish.price = 4.f;
    // Half on top of 4 is 6, which is below the minimum of 10, so the minimum wins.
    dish.GoldenCupPriceMultiplier(0.5f);
    EXPECT_FLOAT_EQ(dish.price, 10.f);
    EXPECT_TRUE(dish.m_isGolden);
}

TEST_F(PriceTest, GoldenDishWithoutAMinimum)
{
    auto& dish = WaitingDish();
    dish.price = 4.f;
    dish.GoldenCupPriceMultiplier(0.5f);
    EXPECT_FLOAT_EQ(dish.price, 6.f);
}

TEST_F(PriceTest, FinishedDishSellsOnceAndReturnsToItsPool)
{
    auto& manager = StartCafePastIntro();
    auto& track = Track(0);
    ASSERT_FALSE(track.availableCups.empty());
    // Nobody comes for the dish.
    track.customerSystem->SetEnabled(false);
    // The sale alone: no machine adds to the price on the way.
    for (auto& machine : track.stationMachines)
        machine->gameObject()->SetActive(false);
    auto dish = track.availableCups.front();
    track.MoveCupToBelt();
    StepSeconds(0.6, DT);
    dish->price = 3.5f;
    dish->m_earningsRvSettings.emplace();
    dish->m_earningsRvSettings->earningsRvMultiplier = 2;
    // The doubling needs this flag along with the multiplier on the dish: 3.5 * 2 = 7, which also
    // becomes the dish's own price.
    manager.IsEarningsRvActive = true;
    dish->recipeDone = true;
    // Ride into the sale window; the dish is sold on the first frame there, once.
    while (manager.money->Value() == 0.f && manager.totalRecipesCompletedEver == 0)
        Step(1, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), 7.f);
    EXPECT_EQ(Recipe::PriceText(dish->price), "7.00");
    EXPECT_FLOAT_EQ(manager.totalMoneyEarnedEver, 7.f);
    EXPECT_EQ(manager.totalRecipesCompletedEver, 1);
    // The track has let go of the sold dish as its last cup, although the dish itself is still
    // moving.
    EXPECT_FALSE(track.lastCupSplineFollower);
    StepSeconds(1.0, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), 7.f);
    // Corner 2 s and plate 1 s at speed factor 1; the plate wait runs 5 s from the plate move.
    StepSeconds(5.8, DT);
    // The dish returns 2 + 5 = 7 s after the sale. This check falls at 6.8 s and the one below at
    // 7.2 s.
    EXPECT_TRUE(dish->gameObject()->activeSelf());
    StepSeconds(0.4, DT);
    EXPECT_FALSE(dish->gameObject()->activeSelf());
}

} // namespace
