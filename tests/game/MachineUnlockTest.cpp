/*
 * Checks buying machines and cup spawners through their unlock buttons: when a button shows as
 * affordable, what is paid, what is stored and what appears. The tests set the cash and call
 * TryPurchaseMachine directly, so a purchase does not depend on the button's collider. Unlocks are
 * kept in the preferences under keys made of station, item and café level, and a key written
 * before the café starts counts as already bought.
 */
#include "CafeFixture.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/physics/Collider.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/UnlockableMachineController.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using namespace Tazzaroll;

class MachineUnlockTest : public CafeTest
{
protected:
    // Valid once the café has started, as the tracks come from the running game. `j` is the
    // machine's place in its station, from 0.
    UnlockableMachineController& Button(int station, int j)
    {
        return *Track(station).stationMachineUnlocks[j];
    }
    // Cup spawner buttons hang on the station's in-world HUD, apart from the machine buttons.
    UnlockableMachineController& SpawnerButton(int station, int j)
    {
        return *Track(station)._trackSystemInWorldHUD->cupSpawnUnlocks[j];
    }
};

TEST_F(MachineUnlockTest, AffordabilityAndPayment)
{
    auto& manager = StartCafePastIntro();
    auto& button = Button(0, 0);
    const struct
    {
        float cash;
        float price;
        bool affordable;
        bool unlocks;
        float cashAfter;
    } cases[] = {
        {0.f, 0.f, false, true, 0.f},  // the cash must be above 0 to show as affordable
        {20.f, 20.f, true, true, 0.f}, // cash equal to the cost
        {19.f, 20.f, false, false, 19.f},
    };
    for (const auto& c : cases)
    {
        // The rows share one button, so both the flag and the stored unlock are cleared; otherwise
        // a purchase in one row would carry into the next.
        button.isUnlocked = false;
        Prefs().DeleteKey(button.playerPrefsName);
        manager.money->SetValue(c.cash);
        button.SetPrice(c.price);
        // Read without a step in between: the collider must follow the new cash and price at once.
        EXPECT_EQ(button.m_unlockButtonCollider->enabled(), c.affordable) << c.cash << " / " << c.price;
        button.TryPurchaseMachine();
        EXPECT_EQ(button.isUnlocked, c.unlocks) << c.cash << " / " << c.price;
        EXPECT_FLOAT_EQ(manager.money->Value(), c.cashAfter);
        // Holds for the refused purchase too.
        EXPECT_TRUE(manager.tappingUIButtons);
    }
    // The cost drops the fraction and does not round up.
    button.SetPrice(144.9f);
    EXPECT_EQ(button.GetCost(), 144);
}

TEST_F(MachineUnlockTest, FreshCafeOffersOnlyTheFirstButtonUntilAMachineIsBought)
{
    auto& manager = StartCafePastIntro();
    EXPECT_EQ(Button(0, 0).GetCost(), 20);
    EXPECT_TRUE(Button(0, 0).GetButtonGO()->activeInHierarchy());
    EXPECT_FALSE(Button(0, 1).GetButtonGO()->activeSelf());
    EXPECT_FALSE(Button(0, 0).machineToUnlock->activeSelf());
    manager.money->SetValue(25.f);
    Button(0, 0).TryPurchaseMachine();
    EXPECT_TRUE(Button(0, 0).machineToUnlock->activeSelf());
    EXPECT_FALSE(Button(0, 0).GetButtonGO()->activeSelf());
    EXPECT_EQ(Prefs().GetInt("Black Coffee StationMachine Unlocked0_Level 0"), 1);
    EXPECT_EQ(Prefs().GetInt(UnlockableMachineController::KEY_UNLOCK_FTUE_SHOWN), 1);
    // The next button is offered directly after the purchase, within the same frame.
    EXPECT_TRUE(Button(0, 1).GetButtonGO()->activeSelf());
}

TEST_F(MachineUnlockTest, StoredUnlockShowsTheMachineAtTheFirstFrame)
{
    // Machine 1 is stored as bought while machine 0 is not, so each key is honoured by itself.
    Prefs().SetInt("Black Coffee StationMachine Unlocked1_Level 0", 1);
    StartCafePastIntro();
    auto& button = Button(0, 1);
    EXPECT_TRUE(button.isUnlocked);
    EXPECT_TRUE(button.machineToUnlock->activeSelf());
    EXPECT_FALSE(button.GetButtonGO()->activeSelf());
}

TEST_F(MachineUnlockTest, BoughtSpawnerMakesDishes)
{
    auto& manager = StartCafePastIntro();
    auto& button = SpawnerButton(0, 0);
    EXPECT_EQ(button.GetCost(), 100);
    manager.money->SetValue(100.f);
    button.TryPurchaseMachine();
    EXPECT_EQ(Prefs().GetInt("Black Coffee StationCup Spawn 0_Level 0"), 1);
    auto* spawner = button.machineToUnlock->GetComponent<CoffeeCupSpawnPos>();
    ASSERT_NE(spawner, nullptr);
    // Counted after the purchase, so the growth comes from the 3.5 s that follow.
    const auto waiting = Track(0).availableCups.size();
    StepSeconds(3.5, DT);
    EXPECT_GT(Track(0).availableCups.size(), waiting);
}

TEST_F(MachineUnlockTest, EventCafeKeysCarryItsLevel)
{
    // Chosen before the start. The event café's level is 1000, which keeps its unlocks apart from
    // the "_Level 0" keys of the first café, though the station has the same name.
    Prefs().SetInt(GameManagerInGame::KEY_LOAD_EVENT_LEVEL, 1);
    StartCafePastIntro();
    // Station 1 of the event café is the black coffee; its first machine costs 300.
    EXPECT_EQ(Button(1, 0).playerPrefsName, "Black Coffee StationMachine Unlocked0_Level 1000");
    EXPECT_EQ(Button(1, 0).GetCost(), 300);
    EXPECT_EQ(SpawnerButton(1, 1).playerPrefsName, "Black Coffee StationCup Spawn 1_Level 1000");
}

} // namespace
} // namespace gametest
