// The shipped game from a fresh profile with the ad-mediation stand-in filling and a connection:
// the first booster a rewarded video pays brings the ad-pass step, whose button shows the HUD's
// ad-pass counter, kept across a restart.
#include "ads/mediation/AdsProviderMediation.h"
#include "core/boot/Bootstrap.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "platform/ads/MediationSdk.h"
#include "support/LogCapture.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;
using FTUEType = FTUEController::FTUEType;

constexpr float DT = 1.f / 30.f;

class AdPassStepInPlayTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        // The shipped game starts the SDK with the key of its packaged SDK settings.
        ::unsetenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE);
        ScriptedGameTest::SetUp();
        VTCore::Bootstrap::SetNetworkTimeServer("127.0.0.1", 9);
        PastTheScreensTutorial();
        // Past the belt's first steps; the boosters' own steps, which give them for free, are seen.
        for (FTUEType type : {FTUEType::TapToMoveFTUE, FTUEType::TapAndHoldToSpeedUpFTUE,
                              FTUEType::UnlockMachineFTUE, FTUEType::AutoCupFTUE, FTUEType::RVLoopSpeedFTUE})
            engine::Engine::Instance().Prefs().SetInt(FTUEController::ShownKey(type), 1);
    }

    // Boots with the stand-in filling; the phone has a connection once the café runs.
    void StartApp()
    {
        Boot(true);
        for (double t = 0; t < 40.0 && !Running(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(Running());
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StepSeconds(5.0, DT);
    }

    static bool Running()
    {
        const auto* manager = GameManagerInGame::instance.Get();
        return manager && !manager->tracks.empty() && Tazzaroll::UIManager::instance &&
               manager->showedIntroCamAlready;
    }

    static Tazzaroll::UIManager& UI() { return *Tazzaroll::UIManager::instance; }
    static bool Up(FTUEType type)
    {
        return FTUEController::instance && FTUEController::instance->IsFTUEUp(type);
    }

    // Presses `control` where it shows, then lets the game run `seconds`.
    void Press(engine::GameObject* control, double seconds)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << (control ? control->name() : "missing control") << " cannot be pressed";
        input.Tap(*at);
        StepSeconds(seconds, DT);
    }

    engine::InputSimulator input;
};

TEST_F(AdPassStepInPlayTest, FirstBoosterPaidByAVideoBringsTheStepAndItsButtonShowsTheCounter)
{
    testsupport::LogCapture log;
    StartApp();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(UI().adPassCounter->activeInHierarchy()) << "no counter before the step";

    // The station's auto-cups booster, paid by a rewarded video that plays to its end.
    engine::GameObject* booster = UI().GetSelectedTrackController()->autoCupsButton.Get();
    ASSERT_TRUE(booster);
    for (int attempt = 0; attempt < 5 && !log.Contains("Auto cups booster started"); ++attempt)
        Press(booster, 4.0);
    ASSERT_TRUE(log.Contains("Auto cups booster started")) << "no booster was paid";
    EXPECT_FALSE(platform::ads::MediationSdk::CallsNamed("ShowRewardedAd").empty());
    EXPECT_TRUE(booster->GetComponent<Tazzaroll::AutoCupPurchase>()->boosterActive);

    // A little after the reward the step comes up, over everything but its two buttons.
    for (double t = 0; t < 10.0 && !Up(FTUEType::AdPassFTUE); t += DT)
        Engine().Tick(DT);
    ASSERT_TRUE(Up(FTUEType::AdPassFTUE));
    EXPECT_TRUE(log.Contains("Tutorial step shown: AdPassFTUE"));
    EXPECT_FALSE(GameManagerInGame::instance->controlsActive);
    EXPECT_FALSE(UI().adPassCounter->activeInHierarchy());
    engine::GameObject* window = FTUEController::instance->GetFTUE(FTUEType::AdPassFTUE)->ftueWindow.Get();
    Press(testsupport::ChildAt(window, "Got It Button"), 1.0);
    EXPECT_FALSE(Up(FTUEType::AdPassFTUE));
    EXPECT_TRUE(UI().adPassCounter->activeInHierarchy()) << "the ad-pass counter came up";
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);
    EXPECT_EQ(engine::Engine::Instance().Prefs().GetInt(FTUEController::ShownKey(FTUEType::AdPassFTUE)), 1);

    // The counter stays, and the step does not come again, at the next start.
    Engine().RequestQuit();
    RestartEngine();
    StartApp();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(UI().adPassCounter->activeInHierarchy());
    EXPECT_FALSE(Up(FTUEType::AdPassFTUE));
    ExpectNoErrors(log);
}

} // namespace
