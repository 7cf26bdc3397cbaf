#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace VTGameCore
{

class SceneRoot;

// Loads the scenes of a scenario additively under its key, chains their roots end to start,
// and unloads scenarios by key. Callbacks come one frame after the scene calls were issued.
class SceneHandler : public VTCore::MonoSingleton<SceneHandler>
{
    ENGINE_COMPONENT(SceneHandler, "VTGameCore.SceneHandler")
public:
    using Callback = std::function<void()>;

    engine::Vector3 m_sceneStartOffset = engine::Vector3::zero(); // set in the scene
    bool m_useOrientation = false;                                // set in the scene

    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes, Callback scenarioLoaded,
                      bool resetPosition, bool keepSamePos);
    void LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded,
                      bool resetPosition, bool keepSamePos);
    void UnloadScenario(const std::string& key, Callback callback);
    void UnloadAll(Callback callback);
    // Unstarted; an empty id cleans every scenario.
    engine::Routine CleanCoroutine(Callback levelCleanCallback, std::string scenarioId);
    // An unknown key logs an error and answers an empty list.
    std::vector<engine::Ref<SceneRoot>> GetAllRootsForScenario(const std::string& key) const;
    void RegisterRoot(SceneRoot& root);
    // Places a waking root at the chain's position and registers it.
    void PlaceRoot(SceneRoot& root);

    engine::Vector3 OrientationForNextRoot() const { return m_nextRootForward; }
    engine::Vector3 PositionForNextRoot() const { return m_nextRootPosition; }
    engine::Vector3 LastScenarioStartPosition() const { return m_lastScenarioStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }
    const std::map<std::string, std::vector<std::string>>& loadedSceneNames() const
    {
        return m_loadedSceneNames;
    }
    bool HasScenario(const std::string& key) const { return m_loadedSceneNames.count(key) > 0; }

protected:
    void Init() override {}

private:
    engine::Routine AfterLoad(Callback scenarioLoaded);
    void UnloadStage(const std::string& key);

    engine::Vector3 m_nextRootForward{0.f, 0.f, 1.f};
    engine::Vector3 m_nextRootPosition = engine::Vector3::zero();
    engine::Vector3 m_lastScenarioStartPosition = engine::Vector3::zero();
    std::map<std::string, std::vector<std::string>> m_loadedSceneNames;
    std::map<std::string, std::vector<engine::Ref<SceneRoot>>> m_loadedSceneRoots;
    std::string m_currentLoadingStage;
    bool m_anyScenarioIssued = false;
};

} // namespace VTGameCore
