#include "CafeFixture.h"

#include "game/simulation/HotCupDishes.h"
#include "game/simulation/PlateDishes.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/UnlockableMachineController.h"

#include <gtest/gtest.h>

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
