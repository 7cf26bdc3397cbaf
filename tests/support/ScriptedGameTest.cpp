/*
 * Boots the game for a test, prepares its tutorial profile, steps it to a running café and closes
 * it again. The profile functions write to the current engine's preferences, while the mediation
 * defaults are static and are cleared at teardown.
 */
#include "support/ScriptedGameTest.h"

#include "app/BootScene.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "platform/ads/MediationSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport
{

void ScriptedGameTest::Boot(bool mediationFill, platform::ads::MediationSdk::ShowOutcome mediationShow)
{
    // The network state and ad defaults are set before the scene loads, so its start-up already
    // runs under them.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The mediation stand-in behaves as the command line has it: by default no ad unit fills.
    platform::ads::MediationSdk::SetRunDefaults(mediationFill, mediationShow);
    tazzaroll::app::RegisterGame();
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
}

void ScriptedGameTest::PastTheScreensTutorial()
{
    using Type = Tazzaroll::FTUEController::FTUEType;
    // Steps missing from this list keep their state and can still come up.
    for (Type type :
         {Type::UpgradeStationFTUE, Type::UpgradeLoopMultipliesPrice, Type::UpgradeMachine,
          Type::UpgradeMachine2, Type::SaveUpToUnlockNewRecipes, Type::CompleteOrdersFTUE,
          Type::QuestUnlockedFTUE, Type::ClaimFirstQuest, Type::SkillFTUE, Type::SkillFTUE2, Type::SkillFTUE3,
          Type::UnlockedMachineQuestFTUE, Type::UnlockedMachineQuestMenuButtonFTUE, Type::ShopFTUE,
          Type::ShopButtonFTUE, Type::BrewLadderFTUE})
        engine::Engine::Instance().Prefs().SetInt(Tazzaroll::FTUEController::ShownKey(type), 1);
}

void ScriptedGameTest::SeenEveryStepBut(std::initializer_list<Tazzaroll::FTUEController::FTUEType> left)
{
    using Tazzaroll::FTUEController;
    // With an empty `left` every step is marked. Nothing is unmarked: a step named in `left` that
    // was already seen stays seen.
    for (int i = 0; i < FTUEController::FTUE_TYPE_COUNT; ++i)
        if (const auto type = static_cast<FTUEController::FTUEType>(i);
            std::find(left.begin(), left.end(), type) == left.end())
            engine::Engine::Instance().Prefs().SetInt(FTUEController::ShownKey(type), 1);
}

bool ScriptedGameTest::RunPastIntro(double settleSeconds, float dt)
{
    // CafeRunning comes first because it proves that the manager instance read after it exists.
    const auto past = []
    { return CafeRunning() && Tazzaroll::GameManagerInGame::instance->showedIntroCamAlready; };
    // The limit is in game time, not real time: at a `dt` of 1/30 it allows about 1200 ticks. `dt`
    // must be above zero, or the time never advances.
    for (double t = 0; t < 40.0 && !past(); t += dt)
        Engine().Tick(dt);
    // Asked again because the loop also ends on time; a café that gets there on the last tick
    // still counts.
    if (!past()) return false;
    StepSeconds(settleSeconds, dt);
    return true;
}

void ScriptedGameTest::TearDown()
{
    EngineTest::TearDown();
    // These defaults outlive the engine, so without this call they would carry over into the next
    // test.
    platform::ads::MediationSdk::ClearRunDefaults();
}

void ScriptedGameTest::ExpectNoErrors(const LogCapture& log)
{
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error && !line.text.ends_with("its manager is missing"))
            ADD_FAILURE() << line.text;
}

bool ScriptedGameTest::CafeRunning()
{
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    return manager && !manager->tracks.empty() && manager->money && manager->coffeeCoins &&
           Tazzaroll::UIManager::instance;
}

void ScriptedGameTest::QuitAsAPhoneDoes(float dt)
{
    Engine().SetApplicationFocus(false);
    Engine().SetApplicationPause(true);
    // This tick gives the game one frame in the paused state before the quit is requested.
    Engine().Tick(dt);
    Engine().RequestQuit();
}

} // namespace testsupport
