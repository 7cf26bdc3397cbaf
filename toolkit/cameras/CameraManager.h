#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class CameraBrain;
} // namespace engine

namespace DEZarudiza
{

class GameCamera;

// The scene's cameras by identifier, letter case aside. Activating one makes it the only one of
// top priority, so the brain blends to it, and can report when the blend is over. Entries of
// destroyed cameras are dropped before every access.
class CameraManager : public VTCore::MonoSingleton<CameraManager>
{
    ENGINE_COMPONENT(CameraManager, "DEZarudiza.CameraManager")

public:
    // Set in the scene before the manager is first used.
    engine::Ref<engine::CameraBrain> m_brain;
    // Listed in the scene for the editor; nothing reads it.
    std::vector<std::string> m_cameraIds;

    engine::Camera* BrainCamera() const { return m_brainCamera.Get(); }
    const std::map<std::string, engine::Ref<GameCamera>>& CameraDictionary();

    // A taken identifier keeps its first camera.
    void RegisterCamera(const std::string& cameraId, GameCamera* cam);
    // Removes the entry whichever camera it holds.
    void UnregisterCamera(const std::string& cameraId);
    bool ContainsCamera(const std::string& cameraId);
    GameCamera* TryGetCamera(const std::string& cameraId);
    // Unknown identifiers change nothing and never call back. The callback comes two frames
    // later at the earliest, once the brain no longer blends.
    virtual void ActivateCamera(const std::string& cameraId, std::function<void()> onFinishedBlend = nullptr);
    bool IsBlending() const;

protected:
    void Init() override;

private:
    static std::string Key(const std::string& cameraId);
    void RemoveDestroyed();
    engine::Routine WaitForBlend(std::function<void()> onFinishedBlend);

    engine::Ref<engine::Camera> m_brainCamera;
    std::map<std::string, engine::Ref<GameCamera>> m_cameraDictionary;
};

} // namespace DEZarudiza
