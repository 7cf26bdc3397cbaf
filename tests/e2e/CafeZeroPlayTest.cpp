// Café 0 played from a fresh profile until café 1, as a person would, with the app quit and started
// again three times on the way.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "game/ui/VIPTabButton.h"
#include "support/LogCapture.h"
#include "support/PlayerState.h"
#include "support/SaleAudit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{

using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;

constexpr float DT = 1.f / 30.f;
constexpr double LIMIT_SECONDS = 75 * 60.0;
constexpr unsigned SEED = 20261229;
// The app is quit at three moments drawn from this span of play, in seconds.
constexpr double FIRST_QUIT = 3 * 60.0;
constexpr double LAST_QUIT = 40 * 60.0;
// How long a new start may take to build the café.
constexpr double BOOT_SECONDS = 30.0;

const std::string SHOWN = "Tutorial step shown: ";
const std::string CLOSED = "Tutorial step closed: ";

class CafeZeroPlayTest : public testsupport::ScriptedGameTest
{
protected:
    // Boots the game on the profile and steps until its café is built.
    void StartApp()
    {
        Boot();
        auto& watch = Engine().System<testsupport::FrameWatch>();
        watch.onFrameEnd = [this]
        {
            audit.AfterFrame();
            if (const auto* manager = GameManagerInGame::instance.Get(); manager && manager->money)
                lowestCash = std::min(lowestCash, manager->money->Value());
            if (const auto* ui = Tazzaroll::UIManager::instance.Get())
                for (const auto& tab : ui->vip().views()._vipTabButtons)
                    if (tab && tab->vipTab && tab->vipTab->activeInHierarchy()) vipTabCameUp = true;
        };
        for (double t = 0; t < BOOT_SECONDS && !CafeRunning(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(CafeRunning()) << "the café was not built within " << BOOT_SECONDS << " s";
        // Its components start in the next frame.
        Engine().Tick(DT);
        player = std::make_unique<testsupport::ScriptedPlayer>();
    }

    // As a phone does when the player leaves the app and it is closed: focus goes, the app pauses
    // for a frame, then the quit sequence; the engine ends and a new one starts on the profile.
    void QuitAndStartAgain()
    {
        QuitAsAPhoneDoes(DT);
        const testsupport::PlayerState before = testsupport::ReadPlayerState(Engine());
        // A step up when the app closes counts as shown and never closes.
        if (const auto* tutorial = FTUEController::instance.Get();
            tutorial && tutorial->currentFTUEUp && tutorial->currentFTUEUp->ftueUp)
            stepsUpAtQuit.insert(
                std::string(FTUEController::FTUETypeName(tutorial->currentFTUEUp->FtueType)));
        player.reset();
        RestartEngine();
        StartApp();
        const testsupport::PlayerState after = testsupport::ReadPlayerState(Engine());
        EXPECT_EQ(testsupport::Differences(before, after), "") << "after the quit at " << played << " s";
        ++restarts;
    }

    testsupport::SaleAudit audit;
    std::unique_ptr<testsupport::ScriptedPlayer> player;
    float lowestCash = 0.f;
    double played = 0.0;
    int restarts = 0;
    std::set<std::string> stepsUpAtQuit;
    bool vipTabCameUp = false;
};

// The steps café 0 brings to this player: every step but these. The swipe step: the arrow to an
// affordable station makes it unnecessary before the earnings that ask for it. The ad-pass step:
// it follows a rewarded video, and no video plays offline. The global booster steps: the settings
// keep the boosters per station. The race step: it belongs to café 1. (The cup-counter step comes
// when a station with its spawners bought, or under the auto-cups booster, makes dishes faster
// than its stock refills.)
const FTUEController::FTUEType NOT_IN_CAFE_ZERO[] = {
    FTUEController::FTUEType::SwipeEnableFTUE,    FTUEController::FTUEType::AdPassFTUE,
    FTUEController::FTUEType::AutoCupsGlobalFTUE, FTUEController::FTUEType::RVLoopSpeedGlobalFTUE,
    FTUEController::FTUEType::LeaderboardFTUE,
};

std::vector<std::string> CafeZeroSteps()
{
    std::vector<std::string> steps;
    for (int n = 0; n < FTUEController::FTUE_TYPE_COUNT; ++n)
        if (const auto type = static_cast<FTUEController::FTUEType>(n);
            std::find(std::begin(NOT_IN_CAFE_ZERO), std::end(NOT_IN_CAFE_ZERO), type) ==
            std::end(NOT_IN_CAFE_ZERO))
            steps.emplace_back(FTUEController::FTUETypeName(type));
    return steps;
}

TEST_F(CafeZeroPlayTest, FreshProfileReachesCafeOneWithinSeventyFiveMinutes)
{
    testsupport::LogCapture log;
    std::mt19937 random(SEED);
    std::uniform_real_distribution<double> moment(FIRST_QUIT, LAST_QUIT);
    std::vector<double> quits{moment(random), moment(random), moment(random)};
    std::sort(quits.begin(), quits.end());

    StartApp();
    ASSERT_EQ(GameManagerInGame::instance->levelNo, 0);
    std::size_t nextQuit = 0;
    while (played < LIMIT_SECONDS && GameManagerInGame::instance && GameManagerInGame::instance->levelNo == 0)
    {
        player->Play(Engine(), DT / 2, DT);
        played += DT;
        if (nextQuit < quits.size() && played >= quits[nextQuit])
        {
            ++nextQuit;
            QuitAndStartAgain();
            if (HasFatalFailure()) return;
        }
    }
    // The move to the next café rebuilds the scene; its first frames run without the player.
    for (double t = 0; t < BOOT_SECONDS && !(CafeRunning() && GameManagerInGame::instance->levelNo == 1);
         t += DT)
        Engine().Tick(DT);

    ASSERT_TRUE(CafeRunning());
    EXPECT_EQ(GameManagerInGame::instance->levelNo, 1) << "café 1 not reached in " << played << " s";
    EXPECT_LT(played, LIMIT_SECONDS);
    EXPECT_EQ(Engine().Prefs().GetInt(GameManagerInGame::KEY_CURRENT_LEVEL), 1);
    EXPECT_EQ(restarts, 3);
    // The new café's starting cash comes from the starting-cash skill.
    const auto* skills = Tazzaroll::SkillsManager::instance.Get();
    ASSERT_TRUE(skills && skills->newStoreStartingCash);
    const float startingCash = skills->newStoreStartingCash->amountAddedPerLevel *
                               static_cast<float>(skills->newStoreStartingCash->currentLevel - 1);
    EXPECT_FLOAT_EQ(Engine().Prefs().GetFloat(GameManagerInGame::KEY_CASH), startingCash);
    EXPECT_FLOAT_EQ(GameManagerInGame::instance->money->Value(), startingCash);

    EXPECT_GE(lowestCash, 0.f);
    EXPECT_EQ(audit.faultCount(), 0) << ::testing::PrintToString(audit.faults());
    // Every sale logged was recomputed, and the play sold and stepped prices throughout.
    std::size_t logged = 0;
    for (const auto& line : log.lines())
        if (line.text.starts_with("Sold a dish on station ")) ++logged;
    EXPECT_EQ(static_cast<std::size_t>(audit.sales()), logged);
    EXPECT_GT(audit.sales(), 500);
    EXPECT_GT(audit.steps(), 2 * audit.sales());

    // Each tutorial step that came up closed again (or was up when the app quit) and is stored as
    // shown.
    std::vector<std::string> shown;
    std::multiset<std::string> closed;
    for (const auto& line : log.lines())
    {
        if (line.text.starts_with(SHOWN)) shown.push_back(line.text.substr(SHOWN.size()));
        if (line.text.starts_with(CLOSED)) closed.insert(line.text.substr(CLOSED.size()));
    }
    for (const std::string& step : CafeZeroSteps())
        EXPECT_NE(std::find(shown.begin(), shown.end(), step), shown.end()) << step << " never shown";
    // Each shown once, whatever restarts came between.
    for (const auto& step : shown)
        EXPECT_EQ(std::count(shown.begin(), shown.end(), step), 1) << step;
    // The skill step unlocks the VIP offer, whose tab comes up.
    EXPECT_TRUE(log.Contains("Enable Vip Buttons"));
    EXPECT_TRUE(vipTabCameUp);
    for (const auto& step : shown)
    {
        EXPECT_TRUE(closed.contains(step) || stepsUpAtQuit.contains(step)) << step << " never closed";
        EXPECT_EQ(Engine().Prefs().GetInt(FTUEController::KEY_SHOWN_FTUE_PREFIX + step), 1) << step;
    }
    // The stocks ran low and were restocked: free the first time, then from the low menu.
    EXPECT_TRUE(log.Contains("Cup stock of station "));
    EXPECT_EQ(Engine().Prefs().GetInt(Tazzaroll::CupResourceController::KEY_FINISHED_RESTOCK), 1);
    EXPECT_FALSE(log.Contains("Coroutine couldn't be started", engine::LogLevel::Warning));
    ExpectNoErrors(log);
}

} // namespace
