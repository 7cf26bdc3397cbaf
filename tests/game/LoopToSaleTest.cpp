#include "CafeFixture.h"

#include "engine/packages/splines/Spline.h"
#include "engine/scene/Transform.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/Machine.h"
#include "game/simulation/PlateDishes.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/UnlockableMachineController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace gametest
{
namespace
{
using namespace Tazzaroll;

class LoopToSaleTest : public CafeTest
{
protected:
    // Rides until the first sale or the time runs out; the cash then.
    float RideUntilSold(GameManagerInGame& manager, double seconds)
    {
        const int sold = manager.totalRecipesCompletedEver;
        for (double t = 0; t < seconds && manager.totalRecipesCompletedEver == sold; t += DT)
            Step(1, DT);
        return manager.money->Value();
    }
};

TEST_F(LoopToSaleTest, BlackCoffeeInAFreshCafeSellsAtFive)
{
    auto& manager = StartCafePastIntro();
    auto& track = Track(0);
    ASSERT_FALSE(track.availableCups.empty());
    auto* cup = dynamic_cast<CoffeeCupController*>(track.availableCups.front().Get());
    ASSERT_NE(cup, nullptr);
    track.MoveCupToBelt();
    EXPECT_FLOAT_EQ(RideUntilSold(manager, 20.0), 5.f);
    EXPECT_EQ(manager.totalRecipesCompletedEver, 1);
    // The lid went on before the sale.
    EXPECT_TRUE(cup->lid->activeSelf());
}

TEST_F(LoopToSaleTest, BagelSellsOnceToasted)
{
    Prefs().SetInt("Track Unlocked1 Level 0", 1);
    auto& manager = StartCafePastIntro();
    manager.SetPageNo(1);
    StepSeconds(0.5, DT);
    auto& track = Track(1);
    ASSERT_FALSE(track.availableCups.empty());
    auto* bagel = dynamic_cast<Bagel_Controller*>(track.availableCups.front().Get());
    ASSERT_NE(bagel, nullptr);
    track.MoveCupToBelt();
    // Base 10 and the toaster's 2.0 (1 + 1.1 × 0 cafés) on station 1.
    EXPECT_FLOAT_EQ(RideUntilSold(manager, 20.0), 12.f);
    EXPECT_TRUE(bagel->toastedAlready);
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// Every delayed price of a fully equipped station lands before its dish reaches the sale window,
// at normal and at held speed: the cash of the sale is the dish's final price.
TEST_F(LoopToSaleTest, DelayedPricesLandBeforeTheSale)
{
    const struct
    {
        int cafe;
        int station;
    } stations[] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
    for (const auto& s : stations)
        for (const bool held : {false, true})
        {
            RestartEngine();
            tazzaroll::app::RegisterCafe();
            Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, s.cafe);
            Prefs().SetInt("Track Unlocked" + std::to_string(s.station) + " Level " + std::to_string(s.cafe),
                           1);
            auto& manager = StartCafe();
            // Every machine bought.
            for (auto& button : Track(s.station).stationMachineUnlocks)
                button->UnlockMachine();
            StepSeconds(4.5, DT);
            auto& track = Track(s.station);
            ASSERT_FALSE(track.availableCups.empty());
            auto dish = track.availableCups.front();
            // The cash is kept across the restarts.
            const float before = manager.money->Value();
            track.MoveCupToBelt();
            if (held) track.SpeedUpTrack();
            const int sold = manager.totalRecipesCompletedEver;
            const float cash = RideUntilSold(manager, 30.0) - before;
            ASSERT_EQ(manager.totalRecipesCompletedEver, sold + 1) << s.cafe << "/" << s.station;
            StepSeconds(1.0, DT);
            EXPECT_NEAR(cash, dish->price, 1e-3f)
                << "café " << s.cafe << " station " << s.station << " held " << held;
        }
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// Every station type of the four cafés, fully equipped: a placed dish is done in its first lap and
// sells at its base price plus, for each machine it passed, that machine's add by the price rule
// (station and machine level 0, the café's level factor, tenths after each step).
TEST_F(LoopToSaleTest, EveryStationTypeSellsInItsFirstLap)
{
    std::set<std::string> stationTypes;
    for (int cafe = 0; cafe < 4; ++cafe)
    {
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, cafe);
        for (int station = 1; station < 4; ++station)
            Prefs().SetInt("Track Unlocked" + std::to_string(station) + " Level " + std::to_string(cafe), 1);
        auto& manager = StartCafe();
        for (int station = 0; station < 4; ++station)
            for (auto& button : Track(station).stationMachineUnlocks)
                button->UnlockMachine();
        StepSeconds(4.5, DT);
        for (int station = 0; station < 4; ++station)
        {
            auto& track = Track(station);
            stationTypes.insert(track.nameOfRecipe);
            const std::string label = "café " + std::to_string(cafe) + " " + track.nameOfRecipe;
            ASSERT_FALSE(track.availableCups.empty()) << label;
            const float levelFactor =
                static_cast<float>(manager.levelNo) * manager.valueAddedMuliplierByLevel;
            float expected = (*track.basePricePerStationUpgradeLevel)[0];
            for (const auto& machine : track.stationMachines)
            {
                const float amount = (*track.baseValueAddedPerMachine)[machine->machineID];
                expected = std::nearbyint((expected + amount + levelFactor * amount) * 10.f) / 10.f;
            }
            const float before = manager.money->Value();
            const int sold = manager.totalRecipesCompletedEver;
            track.MoveCupToBelt();
            double seconds = 0;
            for (; seconds < 30.0 && manager.totalRecipesCompletedEver == sold; seconds += DT)
                Step(1, DT);
            ASSERT_EQ(manager.totalRecipesCompletedEver, sold + 1) << label;
            // The window comes 13.9 u after the spawn point, a lap is 16.7 u, at 1.5 u/s.
            EXPECT_LT(seconds, 12.0) << label;
            EXPECT_NEAR(manager.money->Value() - before, expected, 1e-3f) << label;
        }
    }
    EXPECT_EQ(stationTypes.size(), 16u);
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// An iced coffee is done 0.4 / speed after its lidder: with the lidder just before the window's end
// the dish leaves the window before it is done and sells a lap later.
TEST_F(LoopToSaleTest, IcedCoffeeLiddedTooLateForTheWindowLapsAgain)
{
    const struct
    {
        double lidderPercent;
        bool firstLap;
    } cases[] = {{0.8, true}, {0.93, false}};
    for (const auto& c : cases)
    {
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        Prefs().SetInt("Track Unlocked2 Level 0", 1);
        auto& manager = StartCafePastIntro();
        auto& track = Track(2);
        for (auto& machine : track.stationMachines)
            if (machine->gameObject()->tag() == "icedLid")
                machine->transform()->SetPosition(track.trackSpline->EvaluatePosition(c.lidderPercent));
        ASSERT_FALSE(track.availableCups.empty());
        // The count is kept across the restarts.
        const int sold = manager.totalRecipesCompletedEver;
        track.MoveCupToBelt();
        double seconds = 0;
        for (; seconds < 30.0 && manager.totalRecipesCompletedEver == sold; seconds += DT)
            Step(1, DT);
        ASSERT_EQ(manager.totalRecipesCompletedEver, sold + 1) << c.lidderPercent;
        // The window is 9.3 s from the spawn point and a lap 11.1 s at 1.5 u/s.
        if (c.firstLap)
            EXPECT_LT(seconds, 12.0);
        else
            EXPECT_GT(seconds, 18.0);
    }
}

} // namespace
} // namespace gametest
