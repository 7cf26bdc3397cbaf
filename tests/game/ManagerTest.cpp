/*
 * Drives the in-game manager in a started café and checks what ends up in the preferences and in
 * the scene. Tests call manager methods directly or tap with a simulated finger, then advance the
 * clock by hand. The fixture listens to both swipe events, so a test can tell a page change from
 * its announcement. Where a test starts the café a second time, the preferences carry the state
 * over, and anything taken from the earlier manager has to be fetched again.
 */
#include "CafeFixture.h"

#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "game/glue/GameplayEvents.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/UnlockNextCafeStation.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::GameplayEvents;

class ManagerTest : public gametest::CafeTest
{
protected:
    void SetUp() override
    {
        CafeTest::SetUp();
        m_left = GameplayEvents::LeftSwipe.Add([this](int page) { leftSwipe = page; });
        m_right = GameplayEvents::RightSwipe.Add([this](int page) { rightSwipe = page; });
    }
    void TearDown() override
    {
        // The events are static while the listeners capture this fixture, so they have to go
        // before it does; left in place, a later swipe would write into a destroyed test.
        GameplayEvents::LeftSwipe.Remove(m_left);
        GameplayEvents::RightSwipe.Remove(m_right);
        CafeTest::TearDown();
    }

    // Empty until an event fires, which keeps "no event" apart from "announced page 0".
    std::optional<int> leftSwipe;
    std::optional<int> rightSwipe;

private:
    engine::EventToken m_left;
    engine::EventToken m_right;
};

TEST_F(ManagerTest, SwipesMoveBetweenPagesWithinTheCafe)
{
    auto& manager = StartCafePastIntro();
    manager.EnablePan();
    EXPECT_EQ(Prefs().GetInt("Shown FTUESwipeEnableFTUE"), 1);

    // On page 0 a left swipe changes nothing but is still announced.
    manager.SwipeLeft();
    EXPECT_EQ(manager.pageNo->Value(), 0);
    EXPECT_EQ(leftSwipe, 0);

    // Starting from page 0, four swipes reach pages 1 to 4, and each one announces the page
    // arrived at.
    for (int page = 1; page <= 4; ++page)
    {
        manager.SwipeRight();
        EXPECT_EQ(manager.pageNo->Value(), page);
        EXPECT_EQ(rightSwipe, page);
    }
    // The next-café page is the last one.
    rightSwipe.reset();
    manager.SwipeRight();
    EXPECT_EQ(manager.pageNo->Value(), 4);
    EXPECT_FALSE(rightSwipe);
    EXPECT_TRUE(manager.unlockNextStationModel->cam->activeSelf());

    manager.SwipeLeft();
    EXPECT_EQ(manager.pageNo->Value(), 3);
    EXPECT_TRUE(Track(3).camera->activeSelf());

    // Without controls or without pan nothing moves.
    manager.controlsActive = false;
    // Both swipes would lead from page 3 to page 2. The controls are given back before pan is
    // taken away, so each condition has to block a swipe on its own.
    manager.SwipeLeft();
    manager.controlsActive = true;
    manager.panEnabled = false;
    manager.SwipeLeft();
    EXPECT_EQ(manager.pageNo->Value(), 3);
}

TEST_F(ManagerTest, EventCafeEndsOnItsLastStation)
{
    Prefs().SetInt("LoadEventLevel", 1);
    auto& manager = StartCafePastIntro();
    manager.EnablePan();
    // Four swipes lead from page 0 to page 4; the two left over must change nothing.
    for (int i = 0; i < 6; ++i)
        manager.SwipeRight();
    EXPECT_EQ(manager.pageNo->Value(), 4);
}

TEST_F(ManagerTest, TapRightAfterAPageChangeIsIgnored)
{
    auto& manager = StartCafePastIntro();
    auto& track = Track(0);
    // Without a cup to send, the zero count below could hold for the wrong reason.
    ASSERT_FALSE(track.availableCups.empty());
    engine::InputSimulator finger;

    manager.SetPageNo(0);
    EXPECT_TRUE(manager.currentlySwiping);
    finger.Tap({10.f, 10.f});
    Step(3, DT);
    EXPECT_EQ(track._splineFollowersActive.size(), 0u);

    // By now the flag has dropped. The second tap hits the same point as the first, so the page
    // change, not the position, is what held the first one back.
    StepSeconds(0.3, DT);
    EXPECT_FALSE(manager.currentlySwiping);
    finger.Tap({10.f, 10.f});
    Step(3, DT);
    EXPECT_EQ(track._splineFollowersActive.size(), 1u);
}

TEST_F(ManagerTest, BuyingTheNextCafeStoresNoStation)
{
    auto& manager = StartCafePastIntro();
    // Number 4 is the next-café page rather than a station: the purchase is remembered by the
    // manager, and the unlocked model appears only after a short delay.
    manager.PurchaseTrack(4);
    EXPECT_FALSE(Prefs().HasKey("Track Unlocked4 Level 0"));
    EXPECT_TRUE(manager.GetAlreadyPurchasedNextCafe());
    EXPECT_FALSE(manager.unlockNextStationModel->unlockedVersion->activeSelf());
    StepSeconds(0.15, DT);
    EXPECT_TRUE(manager.unlockNextStationModel->unlockedVersion->activeSelf());

    // A real station, in contrast, is stored under a key made of its number and the level, and its
    // track is unlocked and enabled at once.
    manager.PurchaseTrack(2);
    EXPECT_EQ(Prefs().GetInt("Track Unlocked2 Level 0"), 1);
    EXPECT_FALSE(Track(2).isLocked);
    EXPECT_TRUE(Track(2).enabled());
}

TEST_F(ManagerTest, RefusesCafesAndStationsThatDoNotExist)
{
    Prefs().SetInt("LoadEventLevel", 1);
    auto& manager = StartCafePastIntro();
    // Capturing starts after the café is up, so the log holds only what the calls below report.
    testsupport::LogCapture log;
    manager.PurchaseTrack(5);
    EXPECT_TRUE(log.Contains("No station 5", engine::LogLevel::Error));
    EXPECT_FALSE(Prefs().HasKey("Track Unlocked5 Level 1000"));
    manager.GoToLevelByNumber(5);
    EXPECT_TRUE(log.Contains("No café 5", engine::LogLevel::Error));
    EXPECT_FALSE(Prefs().HasKey("CurrentLevel"));
}

TEST_F(ManagerTest, NextCafeStartsWithTheStartingCashSkill)
{
    struct Row
    {
        int level;
        float cash;
    };
    for (const Row row : {Row{1, 0.f}, Row{4, 1500.f}})
    {
        Prefs().SetInt("New Store Starting Cash", row.level);
        auto& manager = StartCafe();
        manager.GoToLevelByNumber(1);
        EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 1);
        // The default of -1 makes a missing key fail; with 0 the first row would pass without
        // anything being stored.
        EXPECT_FLOAT_EQ(Prefs().GetFloat("Cash", -1.f), row.cash) << row.level;
        EXPECT_FLOAT_EQ(Prefs().GetFloat("NormalLevelMoney", -1.f), row.cash) << row.level;
        // Each row gets a restarted engine with the café registered again and empty preferences,
        // so the level and cash written by one row cannot reach the next.
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        Prefs().DeleteAll();
    }
}

TEST_F(ManagerTest, CashSurvivesATripIntoTheEventCafe)
{
    // A pointer, because each later start hands out a manager that replaces this one.
    auto* manager = &StartCafePastIntro();
    manager->money->SetValue(1234.f);
    manager->LoadEventLevel();
    EXPECT_FLOAT_EQ(Prefs().GetFloat("NormalLevelMoney"), 1234.f);
    EXPECT_EQ(Prefs().GetInt("LoadEventLevel"), 1);

    manager = &StartCafePastIntro();
    EXPECT_TRUE(manager->IsEventLevelLoaded);
    // The two cafés keep separate purses: 1234 stays stored under the normal key while the event
    // café begins at 0 and later stores its own 50.
    EXPECT_FLOAT_EQ(manager->money->Value(), 0.f);
    manager->money->SetValue(50.f);
    manager->ReturnToNormalGameplayLevel();
    EXPECT_FLOAT_EQ(Prefs().GetFloat("EventLevelMoney"), 50.f);
    EXPECT_EQ(Prefs().GetInt("LoadEventLevel"), 0);

    manager = &StartCafePastIntro();
    EXPECT_FALSE(manager->IsEventLevelLoaded);
    EXPECT_FLOAT_EQ(manager->money->Value(), 1234.f);
}

TEST_F(ManagerTest, EventPlaytimeOfAnEarlierLaunchAddsNothing)
{
    auto& manager = StartCafe();
    const int now = static_cast<int>(engine::Time::realtimeSinceStartup());
    Prefs().SetInt("TotalEventPlaytime", 30);
    // A stamp 500 seconds ahead of the clock can only stem from another launch. Taken at face
    // value it would add -500 to the total of 30.
    Prefs().SetInt("EventPlaytime", now + 500);
    manager.SaveTimeStampForEventAnalytics(false);
    EXPECT_EQ(Prefs().GetInt("TotalEventPlaytime"), 30);

    // Passing true sets a new stamp and false adds the time since it: 30 + 3 = 33.
    manager.SaveTimeStampForEventAnalytics(true);
    StepSeconds(3.0, DT);
    manager.SaveTimeStampForEventAnalytics(false);
    EXPECT_EQ(Prefs().GetInt("TotalEventPlaytime"), 33);
}

TEST_F(ManagerTest, CurrencyChangesAreStored)
{
    auto& manager = StartCafe();
    manager.coffeeCoins->SetValue(3);
    EXPECT_EQ(Prefs().GetInt("Coffee Coins"), 3);
    // This is a flag, not an amount: three coins still store 1.
    EXPECT_EQ(Prefs().GetInt("Earned Coffee Coin"), 1);
    manager.rvSkipIts->SetValue(2);
    EXPECT_EQ(Prefs().GetInt("Ad Pass Count"), 2);
    manager.money->SetValue(77.f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("NormalLevelMoney"), 77.f);
}

TEST_F(ManagerTest, AdsLeaveASoundSwitchedOffAlone)
{
    auto& manager = StartCafe();
    manager.SetSound(false);
    // Unmuting gives back only what MuteSound took away; sound switched off through SetSound stays
    // off.
    manager.UnmuteSound();
    EXPECT_FALSE(manager.soundEnabled);
    manager.SetSound(true);
    manager.MuteSound();
    EXPECT_FALSE(manager.soundEnabled);
    manager.UnmuteSound("afterCashBooster");
    EXPECT_TRUE(manager.soundEnabled);
}

TEST_F(ManagerTest, DeliveredOrdersAreCountedWithoutListeners)
{
    auto& manager = StartCafe();
    manager.DeliveredOrder();
    manager.DeliveredOrder();
    EXPECT_EQ(Prefs().GetInt("Total Recipes Completed Ever"), 2);
    EXPECT_EQ(manager.GetDurationPlayedInMinutes(), 0);
    manager.durationOfSession = 150.f; // 2.5 minutes: the even neighbour
    EXPECT_EQ(manager.GetDurationPlayedInMinutes(), 2);
}

} // namespace
