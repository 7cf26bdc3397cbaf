/*
 * Starts the whole café from stored settings and preferences and drives its booster buttons: auto
 * cups for one station, auto cups for the whole café, and the speed boost. A saved booster is
 * taken up again when its button starts, so saved state has to be written before the café is
 * started. The tests then reach a button through the UI manager's station bars, use it, and step
 * the café so that the timer behind it runs down. Results are read from the minutes left, the
 * preference keys and the placing and speed flags on the tracks.
 */
#include "CafeFixture.h"

#include "engine/packages/formats/DateRules.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/AutoCupPurchaseGlobal.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/SkillsManager.h"
#include "game/progression/TimerController.h"
#include "game/progression/TimerManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{
using Tazzaroll::AutoCupPurchase;
using Tazzaroll::AutoCupPurchaseGlobal;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::LoopSpeedRV;
using Tazzaroll::TimerManager;
using Tazzaroll::UIManager;

// The accessors below dereference the café's singletons unchecked, so they can be used once a café
// has started and have to be called again after the scene is reloaded.
class BoosterButtonTest : public gametest::CafeTest
{
protected:
    // The café's stamp of the last moment it ran, `seconds` ago.
    void LeftSecondsAgo(int seconds)
    {
        // Counted back from the present moment, so 30 puts the stamp half a minute into the past.
        const auto now = std::chrono::milliseconds(engine::DateRules::NowMilliseconds() - seconds * 1000);
        Prefs().SetString(Tazzaroll::TimeManager::KEY_LAST_LOGIN,
                          engine::DateRules::FormatDateTime(
                              engine::DateTime(std::chrono::duration_cast<engine::DateTimeTicks>(now))));
    }
    UIManager& UI() { return *UIManager::instance; }
    GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    Tazzaroll::TrackUpgradesController& Bar(int station) { return *UI().trackUpgradeControllers[station]; }
    AutoCupPurchase& AutoCups(int station)
    {
        return *Bar(station).autoCupsButton->GetComponent<AutoCupPurchase>();
    }
    LoopSpeedRV& Speed(int station) { return *Bar(station).loopSpeedRVButton->GetComponent<LoopSpeedRV>(); }
    // A button holds the timer's front end; the minutes that count down live in the manager behind
    // it, which is what the tests read and overwrite.
    static TimerManager& Ticker(Tazzaroll::TimerController& timer) { return *timer._timerManager; }
    AutoCupPurchaseGlobal& GlobalAutoCups()
    {
        return *UI().m_globalAutoCupsButton->GetComponent<AutoCupPurchaseGlobal>();
    }
    Tazzaroll::Skill& AutoCupSkill() { return *Tazzaroll::SkillsManager::instance->autoCupDuration; }
    Tazzaroll::Skill& SpeedSkill() { return *Tazzaroll::SkillsManager::instance->speedBoostDuration; }
    bool AllAutoPlacing()
    {
        // One idle track is enough for false. An empty track list would give true, so ask this
        // after the café has built its stations.
        for (const auto& track : Manager().tracks)
            if (!track->autoSpawnEnabled) return false;
        return true;
    }
};

// Two saved minutes less 30 s away leave 1.5, and the resumed run takes that as its total as well
// as its remainder.
TEST_F(BoosterButtonTest, GlobalAutoCupsResumeMinusTheTimeAway)
{
    UseSettings(R"({"gameplaySettings":{"autoCupsGlobalEnabled":true}})");
    Prefs().SetInt("Shown FTUEAutoCupsGlobalFTUE", 1);
    Prefs().SetInt(AutoCupPurchaseGlobal::KEY_ACTIVE, 1);
    Prefs().SetFloat(AutoCupPurchaseGlobal::KEY_TIMER_LEFT, 2.f);
    LeftSecondsAgo(30);
    // The HUD, and with it the button, shows as the intro ends; looked at half a second later.
    StartCafe();
    // The half second already run takes 0.5 / 60 = 0.0083 minutes off the remainder, which the
    // 0.01 tolerance below absorbs.
    StepSeconds(3.5, DT);
    auto& button = GlobalAutoCups();
    ASSERT_TRUE(button.gameObject()->activeInHierarchy());
    EXPECT_TRUE(button.boosterActive);
    EXPECT_NEAR(Ticker(*button._timerController).totalMinutes, 1.5f, 0.01f) << "a fresh full-length run";
    EXPECT_NEAR(Ticker(*button._timerController).minutesLeft, 1.5f, 0.01f);
    EXPECT_TRUE(AllAutoPlacing());
    StepSeconds(1.0, DT);
    EXPECT_NEAR(Prefs().GetFloat(AutoCupPurchaseGlobal::KEY_TIMER_LEFT), 1.5f - 1.f / 60.f, 0.01f)
        << "saved every tenth of a second";
}

// The 0.2 saved minutes are 12 s. After 60 s away the remainder is -0.8 minutes, so the booster
// has to end itself rather than go on placing cups.
TEST_F(BoosterButtonTest, ABoosterThatRanOutWhileClosedStopsOnItsFirstTick)
{
    UseSettings(R"({"gameplaySettings":{"autoCupsGlobalEnabled":true}})");
    Prefs().SetInt("Shown FTUEAutoCupsGlobalFTUE", 1);
    Prefs().SetInt(AutoCupPurchaseGlobal::KEY_ACTIVE, 1);
    Prefs().SetFloat(AutoCupPurchaseGlobal::KEY_TIMER_LEFT, 0.2f);
    LeftSecondsAgo(60);
    StartCafePastIntro();
    EXPECT_FALSE(GlobalAutoCups().boosterActive);
    // The stored flag has to fall as well, or the next start would take the booster up again.
    EXPECT_EQ(Prefs().GetInt(AutoCupPurchaseGlobal::KEY_ACTIVE), 0);
    for (const auto& track : Manager().tracks)
        EXPECT_FALSE(track->autoSpawnEnabled);
}

// A use is worth 5 minutes and 9 are left, so it would reach 14. With the cap of 10 an owner's
// click changes nothing: the timer stays at 9 and is not topped up to 10. The same click takes
// anyone else to 14.
TEST_F(BoosterButtonTest, PermanentOwnersAreCappedOthersAreNot)
{
    UseSettings(R"({"gameplaySettings":{"permanentRvBoostVisibility":true,)"
                R"("economy":{"baristaPackAutoCupsTimeCap":10}}})");
    Prefs().SetInt("Shown FTUEAutoCupFTUE", 1);
    for (const bool owner : {true, false})
    {
        SCOPED_TRACE(owner);
        Prefs().SetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS, owner ? 1 : 0);
        StartCafePastIntro();
        // At level 1 the skill is worth its base value, which makes a use exactly 5 minutes.
        AutoCupSkill().baseValue = 5.f;
        AutoCupSkill().currentLevel = 1;
        auto& button = AutoCups(0);
        // With a skip in stock the click can pay at once. What remains of it afterwards tells
        // whether the click was charged.
        Manager().rvSkipIts->SetValue(1);
        button.StartBooster();
        Ticker(*button._timerController).minutesLeft = 9.f;
        button.AutoCupsClicked();
        EXPECT_NEAR(Ticker(*button._timerController).minutesLeft, owner ? 9.f : 14.f, 1e-4f);
        EXPECT_EQ(Manager().rvSkipIts->Value(), owner ? 1 : 0) << "owners watch nothing";
        // Loading the scene again gives the second pass new buttons and timers. Preferences
        // outlive the scene, which is why the owner key is written on both passes, as 1 and then
        // as 0.
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
        Step(1, DT);
    }
}

// The permanent upgrade switches placing on directly and runs no timer, so nothing may switch it
// off later.
TEST_F(BoosterButtonTest, BuyingThePermanentBoosterWithoutVisibilityHidesTheGlobalButtonForGood)
{
    UseSettings(R"({"gameplaySettings":{"autoCupsGlobalEnabled":true,"permanentRvBoostVisibility":false}})");
    Prefs().SetInt("Shown FTUEAutoCupsGlobalFTUE", 1);
    StartCafePastIntro();
    auto& button = GlobalAutoCups();
    ASSERT_TRUE(button.gameObject()->activeSelf());
    Manager().UnlockAutoCupsPermanentUpgrade();
    EXPECT_FALSE(button.gameObject()->activeSelf());
    EXPECT_TRUE(AllAutoPlacing());
    EXPECT_FALSE(button._timerController->timerActive) << "no countdown";
    // Ten minutes in quarter-second frames come to 2400 steps; placing that depended on some
    // countdown would have time to stop here.
    StepSeconds(600.0, 0.25f);
    EXPECT_TRUE(AllAutoPlacing());
}

TEST_F(BoosterButtonTest, TheGlobalAutoCupsNeedNoSelectedStation)
{
    UseSettings(R"({"gameplaySettings":{"autoCupsGlobalEnabled":true}})");
    Prefs().SetInt("Shown FTUEAutoCupsGlobalFTUE", 1);
    StartCafePastIntro();
    // Stations count from 0, so the station count itself is one page past the last of them and
    // selects no track.
    Manager().SetPageNo(Manager().LevelStationCount);
    ASSERT_EQ(Manager().GetSelectedTrack(), nullptr);
    Manager().rvSkipIts->SetValue(1);
    GlobalAutoCups().AutoCupsClicked();
    EXPECT_TRUE(GlobalAutoCups().boosterActive);
    EXPECT_TRUE(AllAutoPlacing());
}

// The first use rounds the skill's 2.2 minutes up to 3. A use during the run adds the unrounded
// 2.2, giving 5.2; rounding again would give 6.
TEST_F(BoosterButtonTest, SpeedRunsTheCeilingOfItsSkillAndAUseAddsTheExactValue)
{
    Prefs().SetInt(LoopSpeedRV::KEY_SHOWN_LOOP_SPEED_FTUE, 1);
    StartCafePastIntro();
    SpeedSkill().baseValue = 2.2f;
    SpeedSkill().currentLevel = 1;
    auto& speed = Speed(0);
    // Two skips pay for the two uses below.
    Manager().rvSkipIts->SetValue(2);
    speed.TryRV();
    EXPECT_TRUE(Manager().tracks[0]->rvSpeedBoosted);
    EXPECT_FLOAT_EQ(Ticker(*speed.timer).minutesLeft, 3.f);
    EXPECT_EQ(Prefs().GetInt(LoopSpeedRV::ActiveKey(0, 0)), 1);
    speed.TryRV();
    EXPECT_NEAR(Ticker(*speed.timer).minutesLeft, 5.2f, 1e-4f);
    // One second more than the 5.2 minutes, so the run has ended and cleared both the track's flag
    // and the stored one.
    StepSeconds(5.2 * 60 + 1, 0.25f);
    EXPECT_FALSE(Manager().tracks[0]->rvSpeedBoosted);
    EXPECT_EQ(Prefs().GetInt(LoopSpeedRV::ActiveKey(0, 0)), 0);
}

// The keys carry the café's level and the station, so equal station numbers in two cafés must not
// share a timer. Here café 3 loses the minute away, 4 to 3, while the 7 minutes of café 0 stay
// untouched.
TEST_F(BoosterButtonTest, StationTimersAreScopedToTheirCafe)
{
    Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, 3);
    Prefs().SetInt("Shown FTUEAutoCupFTUE", 1);
    Prefs().SetInt("Level 3 Auto Cup Booster Active1", 1);
    Prefs().SetFloat("Level 3 Auto Cup Timer Left1", 4.f);
    // Another café's booster on its station 1 keeps its time.
    Prefs().SetInt("Level 0 Auto Cup Booster Active1", 1);
    Prefs().SetFloat("Level 0 Auto Cup Timer Left1", 7.f);
    LeftSecondsAgo(60);
    StartCafePastIntro();
    Manager().SetPageNo(1);
    Step(2, DT);
    auto& button = AutoCups(1);
    ASSERT_TRUE(button.boosterActive);
    EXPECT_NEAR(Ticker(*button._timerController).minutesLeft, 3.f, 0.01f);
    EXPECT_TRUE(Manager().tracks[1]->autoSpawnEnabled);
    StepSeconds(1.0, DT);
    // One more second of running is written back under this café's key, and the other café's key
    // must not move with it.
    EXPECT_NEAR(Prefs().GetFloat("Level 3 Auto Cup Timer Left1"), 3.f - 1.f / 60.f, 0.01f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Level 0 Auto Cup Timer Left1"), 7.f);
}

// The shop boost replaces the remaining time instead of adding to it: with 1 minute left the timer
// goes to the skill's value, not to that value plus 1. It also starts stations that had no booster
// running.
TEST_F(BoosterButtonTest, AShopBoostRestartsARunningBoosterAtFullLength)
{
    Prefs().SetInt("Shown FTUEAutoCupFTUE", 1);
    StartCafePastIntro();
    auto& button = AutoCups(0);
    button.StartBooster();
    Ticker(*button._timerController).minutesLeft = 1.f;
    Manager().ApplyTempAutoCupsBoost();
    EXPECT_FLOAT_EQ(Ticker(*button._timerController).minutesLeft, AutoCupSkill().Value());
    EXPECT_TRUE(AutoCups(1).boosterActive) << "hidden bars too";
}

// Free mode is one offer shared by the speed buttons: using it at station 0 withdraws it from the
// others too.
TEST_F(BoosterButtonTest, AFreeSpeedUseClearsEveryStationsFreeMode)
{
    Prefs().SetInt(LoopSpeedRV::KEY_SHOWN_LOOP_SPEED_FTUE, 1);
    StartCafePastIntro();
    for (const auto& button : UI().loopSpeedRvs)
        button->SetToFree();
    Speed(0).TryRV();
    EXPECT_TRUE(Speed(0).speedBoostActive);
    // The stock stays at 0, so it was free mode that let the boost start.
    EXPECT_EQ(Manager().rvSkipIts->Value(), 0) << "nothing spent";
    for (const auto& button : UI().loopSpeedRvs)
        EXPECT_FALSE(button->isFree);
}

// The buttons hang under a bar whose index 40 matches no station. The skip in stock would pay for
// a use, so an unchanged count shows that the click was turned away before anything was spent.
TEST_F(BoosterButtonTest, AStationButtonWithoutAStationRefusesTheClick)
{
    StartCafePastIntro();
    auto* bar = engine::GameObject::Create("Stray Bar")->AddComponent<Tazzaroll::TrackUpgradesController>();
    bar->trackIndex = 40;
    auto* button =
        engine::GameObject::Create("Stray Auto Cups", bar->transform())->AddComponent<AutoCupPurchase>();
    auto* speed = engine::GameObject::Create("Stray Speed", bar->transform())->AddComponent<LoopSpeedRV>();
    Manager().rvSkipIts->SetValue(1);
    button->AutoCupsClicked();
    speed->TryRV();
    EXPECT_EQ(Manager().rvSkipIts->Value(), 1);
    EXPECT_FALSE(button->boosterActive);
    EXPECT_FALSE(speed->speedBoostActive);
}

} // namespace
