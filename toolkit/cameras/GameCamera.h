#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{
class VirtualCamera;
} // namespace engine

namespace DEZarudiza
{

// Puts the virtual camera of its object under an identifier in the camera manager while it is
// enabled.
class GameCamera : public engine::Behaviour
{
    ENGINE_COMPONENT(GameCamera, "DEZarudiza.GameCamera")

public:
    static constexpr const char* MAINCAMERA = "MainCamera";
    static constexpr int MAX_PRIORITY = 10;
    static constexpr int MIN_PRIORITY = 0;
    // The identifiers the editor offers.
    static inline const std::vector<std::string> ArrayValues{MAINCAMERA};

    std::string m_cameraId;
    // The live camera when the scene starts.
    bool m_startCamera = false;

    engine::VirtualCamera* VirtualCamera() const { return m_virtualCamera.Get(); }
    virtual const std::string& GetCameraId() const { return m_cameraId; }
    virtual void SetMaxPriority();
    virtual void SetMinPriority();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::VirtualCamera> m_virtualCamera;
};

} // namespace DEZarudiza
