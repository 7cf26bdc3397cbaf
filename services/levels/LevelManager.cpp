/*
 * Loads and unloads the scenario for the player's progress. Level and stage come from the progress
 * manager, LevelOrderManager turns them into a key and scene names, and SceneHandler does the
 * loading. The stored key links a load to the later unload.
 */
#include "services/levels/LevelManager.h"

#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "services/levels/LevelOrderManager.h"
#include "services/levels/SceneHandler.h"

namespace VTGameCore
{

namespace
{
using ProgressAccess = VTCore::Zirodadu::GameCoreAccess::ProgressManagerAccess;

ProgressAccess* Progress()
{
    auto* gameCore = VTCore::Zirodadu::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}
// Without a game core or progress manager, level and stage both read as 0.
int CurrentLevel()
{
    return Progress() ? Progress()->GetCurrentLevel() : 0;
}
int CurrentStage()
{
    return Progress() ? Progress()->GetCurrentStage() : 0;
}
} // namespace

void LevelManager::LoadCurrentStage(Callback callback)
{
    const int level = CurrentLevel();
    const int stage = CurrentStage();
    LevelOrderManager* order = LevelOrderManager::Instance();
    m_loadedScenarioKey = LevelOrderManager::GetSenarioKey(level, stage);
    const std::vector<std::string> scenes = order->GetScenes(level, stage);
    SceneHandler::Instance()->LoadScenario(*m_loadedScenarioKey, scenes, std::move(callback), false, false);
}

void LevelManager::UnloadLastStage(Callback callback)
{
    // Uses the stored key, not the current progress, which may have moved on since the load. The
    // callback is not run on this early return.
    if (!m_loadedScenarioKey || m_loadedScenarioKey->empty()) return;
    SceneHandler::Instance()->UnloadScenario(*m_loadedScenarioKey, std::move(callback));
}

int LevelManager::ReturnCurrentlevel() const
{
    return CurrentLevel();
}

int LevelManager::CurrentLevelSize() const
{
    return LevelOrderManager::Instance()->GetStageCount(CurrentLevel());
}

bool LevelManager::IsLastStage() const
{
    // With 3 stages, only stage 2 is the last. A size of 0 gives false at stage 0.
    return CurrentLevelSize() == CurrentStage() + 1;
}

} // namespace VTGameCore
