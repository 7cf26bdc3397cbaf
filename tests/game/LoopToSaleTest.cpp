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
        for (double t = 0; t < seconds && manager.totalRecipesCompletedEver == 0; t += DT)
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
