/*
 * Waits for a scene load at which the level order exists, then acts once and destroys its object.
 * Awake subscribes to sceneLoaded, and OnSceneLoaded looks up debugScene and overrides the level
 * and stage in the progress manager. m_subscribed tells OnDestroy whether the subscription still
 * has to be removed.
 */
#include "devtools/overlays/LevelStageOverrider.h"

#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/levels/LevelManager.h"
#include "services/levels/LevelOrderManager.h"

#include <algorithm>

namespace Tundrabit
{

void LevelStageOverrider::Awake()
{
    // The object has to outlive the scene it started in to receive the later load.
    engine::DontDestroyOnLoad(gameObject());
    m_sceneLoaded = engine::SceneManager::Get().sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode)
                                                                { OnSceneLoaded(); });
    m_subscribed = true;
}

void LevelStageOverrider::OnDestroy()
{
    // The callback captures this, so it must not stay registered after the object is gone.
    if (m_subscribed) engine::SceneManager::Get().sceneLoaded.Remove(m_sceneLoaded);
    m_subscribed = false;
}

bool LevelStageOverrider::FindSceneLevelStage(const std::string& scene, int& level, int& stage)
{
    level = 0;
    stage = 0;
    if (!VTGameCore::LevelOrderManager::Exist()) return false;
    VTGameCore::LevelOrderManager* order = VTGameCore::LevelOrderManager::Instance();
    const int levels = order->GetlevelCount();
    for (int l = 0; l < levels; ++l)
    {
        const int stages = order->GetStageCount(l);
        for (int s = 0; s < stages; ++s)
        {
            // Level 0 is searched through its last stage before level 1, so a scene listed in both
            // resolves to level 0.
            const std::vector<std::string> names = order->GetScenes(l, s);
            if (std::find(names.begin(), names.end(), scene) == names.end()) continue;
            level = l;
            stage = s;
            return true;
        }
    }
    return false;
}

void LevelStageOverrider::OnSceneLoaded()
{
    // Returning before the removal below keeps the subscription, so the next scene load tries
    // again.
    if (!VTGameCore::LevelOrderManager::Exist()) return;
    engine::SceneManager::Get().sceneLoaded.Remove(m_sceneLoaded);
    m_subscribed = false;
    // A level manager would be asked to turn the scene into a client id, which this system's
    // level manager cannot: with one present the progress stays as it is.
    if (VTGameCore::LevelManager::Exist())
    {
        engine::Destroy(gameObject());
        return;
    }
    int level = 0;
    int stage = 0;
    // Checking the result matters: a scene not found also yields (0, 0), which would otherwise
    // reset the progress to the first stage.
    if (FindSceneLevelStage(debugScene, level, stage))
        if (VTCore::Zirodadu::GameCoreAccess* core = VTCore::Zirodadu::GameCore();
            core && core->ProgressManager())
        {
            core->ProgressManager()->OverrideLevel(level);
            core->ProgressManager()->OverrideStage(stage);
        }
    engine::Destroy(gameObject());
}

} // namespace Tundrabit
