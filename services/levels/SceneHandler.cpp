/*
 * Loads groups of scenes under a key and lines up their roots so that each one starts where the
 * previous one ended. LoadScenario sets the current key and the chain position and then issues the
 * loads; each root that wakes calls PlaceRoot, which positions it and lets RegisterRoot move the
 * chain on to its end. Both maps use the scenario key: one holds scene names, the other the roots
 * that woke. Unloading clears a key from both but leaves the chain position alone, so the next
 * scenario continues from there unless it resets or repeats the position.
 */
#include "services/levels/SceneHandler.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "services/levels/SceneRoot.h"

namespace VTGameCore
{

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
                                Callback scenarioLoaded, bool resetPosition, bool keepSamePos)
{
    // Must be set before the scenes load, because RegisterRoot files each waking root under the
    // key that is current at that moment.
    m_currentLoadingStage = key;
    m_anyScenarioIssued = true;
    // keepSamePos wins over resetPosition. The start is saved before the offset is added, so
    // repeats do not drift: with start z 10 and offset z 2 the first root goes to 12, and a repeat
    // returns to 10 and reaches 12 again.
    if (keepSamePos)
        m_nextRootPosition = m_lastScenarioStartPosition;
    else
    {
        if (resetPosition) m_nextRootPosition = engine::Vector3::zero();
        m_lastScenarioStartPosition = m_nextRootPosition;
    }
    m_nextRootPosition = m_nextRootPosition + m_sceneStartOffset;
    // Creates the entry at once, so HasScenario is true before any scene is in, even for an empty
    // scene list. A second load under the same key appends to it.
    auto& names = m_loadedSceneNames[key];
    for (const std::string& scene : scenes)
    {
        names.push_back(scene);
        // Loaded at this frame's end, so every scene of the scenario is in before the callback.
        if (engine::SceneManager::IsRegistered(scene))
            engine::SceneManager::Get().LoadScene(scene, engine::LoadSceneMode::Additive);
        else
            engine::Log::Error("SceneHandler: scene \"", scene, "\" of scenario ", key, " does not exist");
    }
    StartCoroutine(AfterLoad(std::move(scenarioLoaded)));
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded,
                                bool resetPosition, bool keepSamePos)
{
    LoadScenario(key, std::vector<std::string>{scene}, std::move(sceneLoaded), resetPosition, keepSamePos);
}

engine::Routine SceneHandler::AfterLoad(Callback scenarioLoaded)
{
    co_yield nullptr;
    if (scenarioLoaded) scenarioLoaded();
    // Cleared after the callback, which can still read the last root's direction. With a zero
    // direction PlaceRoot leaves the next root's rotation as it is.
    m_nextRootForward = engine::Vector3::zero();
}

void SceneHandler::UnloadScenario(const std::string& key, Callback callback)
{
    StartCoroutine(CleanCoroutine(std::move(callback), key));
}

void SceneHandler::UnloadAll(Callback callback)
{
    StartCoroutine(CleanCoroutine(std::move(callback), {}));
}

// Both parameters are taken by value so that the coroutine owns them across its suspension. An
// unknown id is logged, yet the callback still runs a frame later.
engine::Routine SceneHandler::CleanCoroutine(Callback levelCleanCallback, std::string scenarioId)
{
    if (!scenarioId.empty())
    {
        if (!HasScenario(scenarioId))
            engine::Log::Error("SceneHandler: no scenario loaded under the key ", scenarioId);
        // Has to come before the erasing, since UnloadStage looks up the roots and names in these
        // maps.
        UnloadStage(scenarioId);
        m_loadedSceneNames.erase(scenarioId);
        m_loadedSceneRoots.erase(scenarioId);
    }
    else
    {
        for (const auto& [key, names] : m_loadedSceneNames)
            UnloadStage(key);
        m_loadedSceneNames.clear();
        m_loadedSceneRoots.clear();
    }
    co_yield nullptr;
    if (levelCleanCallback) levelCleanCallback();
}

void SceneHandler::UnloadStage(const std::string& key)
{
    if (auto roots = m_loadedSceneRoots.find(key); roots != m_loadedSceneRoots.end())
        for (const auto& root : roots->second)
            if (SceneRoot* live = root.Get()) engine::Destroy(live->gameObject());
    // Scenes without a root are unloaded too, so that no scene of a forgotten key stays loaded.
    if (auto names = m_loadedSceneNames.find(key); names != m_loadedSceneNames.end())
        for (const std::string& name : names->second)
            if (engine::SceneManager::Get().GetSceneByName(name).isLoaded())
                engine::SceneManager::Get().UnloadSceneAsync(name);
}

std::vector<engine::Ref<SceneRoot>> SceneHandler::GetAllRootsForScenario(const std::string& key) const
{
    auto it = m_loadedSceneRoots.find(key);
    if (it == m_loadedSceneRoots.end())
    {
        engine::Log::Error("SceneHandler: no scene roots under the key ", key);
        return {};
    }
    return it->second;
}

void SceneHandler::PlaceRoot(SceneRoot& root)
{
    engine::Transform* t = root.transform();
    // Rotation is set before position because the start offset is turned by it. The length check
    // keeps a zero direction away from LookRotation.
    if (m_useOrientation && m_nextRootForward.magnitude() > 1e-5f)
        t->SetRotation(engine::Quaternion::LookRotation(m_nextRootForward));
    // Puts the root's start point on the chain position. Unrotated, with the chain at z 10 and a
    // start offset of z -2, the root lands at 12; an end offset of z 5 then moves the chain to 17.
    t->SetPosition(m_nextRootPosition - (t->rotation() * root.m_startPosition));
    RegisterRoot(root);
}

// Reads the root's present transform, so the root must already be in its final place when this is
// called.
void SceneHandler::RegisterRoot(SceneRoot& root)
{
    engine::Transform* t = root.transform();
    const engine::Vector3 forward = t->rotation() * root.m_endPointForward;
    m_nextRootForward = forward.magnitude() <= 1e-5f ? engine::Vector3::zero() : forward.normalized();
    m_nextRootPosition = t->position() + t->rotation() * root.m_endPosition;
    // Without an issued scenario there is no key to register under; the root is placed only.
    if (!m_anyScenarioIssued) return;
    m_loadedSceneRoots[m_currentLoadingStage].emplace_back(&root);
}

} // namespace VTGameCore
