#pragma once

#include "engine/packages/cameras/VirtualCamera.h"
#include "engine/packages/tweening/Ease.h"
#include "engine/scene/Component.h"

namespace engine
{

// On a real camera: each frame, after every late update, it takes the live virtual camera (the
// enabled one of highest priority) and writes its pose to this object and the field of view to
// its camera. A change of live camera blends from the pose shown at that moment to the new
// camera's over `blendTime` seconds of scaled time (a cut for 0; the first live camera is a cut).
// Without any virtual camera the camera stays as it is.
class CameraBrain : public Behaviour
{
    ENGINE_COMPONENT(CameraBrain, "Cameras.CameraBrain")

public:
    float blendTime() const { return m_blendTime; }
    void SetBlendTime(float seconds) { m_blendTime = seconds > 0.f ? seconds : 0.f; }
    Ease blendEase() const { return m_blendEase; }
    void SetBlendEase(Ease ease) { m_blendEase = ease; }
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    VirtualCamera* liveCamera() const { return m_live.Get(); }
    bool IsBlending() const { return m_blending; }
    // 0 to 1 through the running blend; 1 without one.
    float blendProgress() const;
    const CameraPose& outputPose() const { return m_output; }

    // One step of the brain; the engine runs it once a frame.
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> m_live;
    float m_blendTime = 2.f;
    Ease m_blendEase = Ease::InOutQuad;
    bool m_ignoreTimeScale = false;
    bool m_blending = false;
    float m_blendElapsed = 0.f;
    CameraPose m_blendFrom;
    CameraPose m_output;
    bool m_hasOutput = false;
};

} // namespace engine
