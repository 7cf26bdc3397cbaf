/*
 * Runs the stage cycle as a small state machine: Start begins a load, its callback arrives in
 * OnStageLoaded, and Restart unloads first so that OnStageUnloaded can load again. The phase tells
 * a new Restart whether a cycle is already running. Progress supplies the level and stage, the
 * level order turns them into scenes, and events go out after the matching screen is in place.
 */
#include "services/levels/GameManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/stats/UseStatsManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "services/levels/GameScreenManager.h"
#include "services/levels/LevelManager.h"
#include "services/levels/LevelOrderManager.h"
#include "services/rating/RatingAccess.h"
#include "services/screens/ScreenManager.h"

namespace VTGameCore
{

namespace
{
using Events::GameCoreEvents;
using ScreenID = GameScreenManager::ScreenID;

// Null when either the game core or its progress manager is absent; callers then fall back to
// level 0 and stage 0 or skip the update.
VTCore::Zirodadu::GameCoreAccess::ProgressManagerAccess* Progress()
{
    auto* gameCore = VTCore::Zirodadu::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}

// The scenario key of the stage last loaded, as "l0s0" (level 0, stage 0).
std::string LoadedKey()
{
    // "none" stands for both no manager and no loaded stage; it goes into log lines only and is
    // not compared with real keys.
    if (!LevelManager::Exist()) return "none";
    const std::optional<std::string>& key = LevelManager::Instance()->loadedScenarioKey();
    return key ? *key : std::string("none");
}

void RecordNewPlay()
{
    if (auto* core = VTCore::Zirodadu::Core())
        if (auto* stats = core->GetUseStats()) stats->RecordANewPlay();
}

void ShowRateUs()
{
    if (auto* rating = VTCore::Zirodadu::Rating()) rating->TryShowRatingPopUp();
}
} // namespace

void GameManager::Init()
{
    VTUserInterface::ScreenManager::Instance()->SetRootCanvas(m_canvas.Get());
    GameScreenManager::PushScreen(ScreenID::START_SCREEN, false);
}

void GameManager::Start()
{
    // Every launch begins in the normal café.
    engine::PreferenceStore::Current().SetInt(LOAD_EVENT_LEVEL_KEY, 0);
    engine::PreferenceStore::Current().Save();
    if (LevelManager::Exist()) LoadStage();
}

void GameManager::LoadStage()
{
    // Set before the call: if the callback ran inside it, setting the phase afterwards would leave
    // it at Loading and every later Restart would merely be folded.
    m_phase = Phase::Loading;
    // The callback holds a Ref and tests it, so a load that ends after the manager is gone does
    // nothing.
    engine::Ref<GameManager> self(this);
    LevelManager::Instance()->LoadCurrentStage(
        [self]
        {
            if (GameManager* manager = self.Get()) manager->OnStageLoaded();
        });
}

void GameManager::OnStageLoaded()
{
    engine::Log::Info(LOG_LOADED, LoadedKey());
    // Must be Idle before the Restart below, which would otherwise take the Loading branch, set
    // the flag again and return without reloading.
    m_phase = Phase::Idle;
    if (m_restartWhileLoading)
    {
        m_restartWhileLoading = false;
        // The stage changed while this load ran: reload once more for the new indices.
        auto* progress = Progress();
        const std::string wanted = LevelOrderManager::GetSenarioKey(
            progress ? progress->GetCurrentLevel() : 0, progress ? progress->GetCurrentStage() : 0);
        const auto& loaded = LevelManager::Instance()->loadedScenarioKey();
        // If "l0s0" was loaded but progress now stands at level 0, stage 1, the wanted key differs
        // and the stage is reloaded; if the keys match, the finished load is used as it is.
        if (!loaded || *loaded != wanted)
        {
            Restart();
            // Skips the game screen, the started event and the play count for the outdated stage.
            return;
        }
    }
    AssignActiveScene(0);
    GameScreenManager::ReplaceScreen(ScreenID::GAME_SCREEN, false);
    GameCoreEvents::SendGameStartedEvent();
    RecordNewPlay();
    ShowRateUs();
}

void GameManager::OnStageUnloaded()
{
    engine::Log::Info(LOG_UNLOADED, LoadedKey());
    if (LevelManager::Exist())
        LoadStage();
    else
        m_phase = Phase::Idle;
}

void GameManager::Restart()
{
    if (m_phase == Phase::Unloading)
    {
        // The pending reload reads the level and stage afresh when the unload is done.
        engine::Log::Info("GameManager: restart folded into the pending reload");
        return;
    }
    if (m_phase == Phase::Loading)
    {
        engine::Log::Info("GameManager: restart folded into the pending reload");
        m_restartWhileLoading = true;
        return;
    }
    LevelManager* levels = LevelManager::Exist() ? LevelManager::Instance() : nullptr;
    if (levels && levels->loadedScenarioKey() && !levels->loadedScenarioKey()->empty())
    {
        // Set before unloading: OnStageUnloaded moves the phase on, and a later assignment here
        // would overwrite that.
        m_phase = Phase::Unloading;
        engine::Ref<GameManager> self(this);
        levels->UnloadLastStage(
            [self]
            {
                if (GameManager* manager = self.Get()) manager->OnStageUnloaded();
            });
    }
    // Does not wait for the unload callback, so the start screen can cover the rest of the reload.
    GameScreenManager::ReplaceScreen(ScreenID::START_SCREEN, false);
    GameCoreEvents::SendGameRestartedEvent();
}

void GameManager::StageComplete()
{
    LevelManager* levels = LevelManager::Instance();
    // Read before CompleteStage, so that no progress change made there can alter the answer.
    const bool last = levels->IsLastStage();
    if (auto* progress = Progress()) progress->CompleteStage(levels->CurrentLevelSize(), -1, -1, {});
    GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE, false);
    if (last) GameCoreEvents::SendGameplayLevelCompletedEvent();
    GameCoreEvents::SendGameplayStageCompleteEvent();
}

void GameManager::GameOver()
{
    GameScreenManager::ReplaceScreen(ScreenID::GAME_OVER, false);
    if (auto* progress = Progress()) progress->FailStage(-1, -1, {});
    GameCoreEvents::SendGameOverEvent();
}

// Starts play on the scenes already in: unlike OnStageLoaded, it loads nothing, leaves the active
// scene alone and does not ask for a rating.
void GameManager::StartGame()
{
    GameScreenManager::ReplaceScreen(ScreenID::GAME_SCREEN, false);
    GameCoreEvents::SendGameStartedEvent();
    RecordNewPlay();
}

// The argument indexes the scene list of the current level, not the levels: 0 picks the first
// scene. With three scenes, -1 or 3 logs a warning and leaves the active scene unchanged.
void GameManager::AssignActiveScene(int activeLevelIndex)
{
    auto* progress = Progress();
    const int level = progress ? progress->GetCurrentLevel() : 0;
    const std::vector<std::string> scenes = LevelOrderManager::Instance()->GetScenes(level, 0);
    if (activeLevelIndex < 0 || activeLevelIndex >= static_cast<int>(scenes.size()))
    {
        engine::Log::Warning("GameManager: level ", level, " has no scene ", activeLevelIndex,
                             " to make active");
        return;
    }
    const std::string& name = scenes[static_cast<std::size_t>(activeLevelIndex)];
    engine::Scene scene = engine::SceneManager::Get().GetSceneByName(name);
    // The tests run left to right, so SetActiveScene is tried only on a valid, loaded scene.
    if (!scene.IsValid() || !scene.isLoaded() || !engine::SceneManager::Get().SetActiveScene(scene))
        engine::Log::Warning("GameManager: scene ", name, " is not loaded and cannot be made active");
}

} // namespace VTGameCore
