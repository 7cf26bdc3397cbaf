#pragma once

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/packages/tweening/Ease.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Transform;

// Where a camera is, where it looks and how wide.
struct CameraPose
{
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60.f;
};

// A camera that is not drawn itself: a brain on a real camera shows the enabled virtual camera of
// highest priority. It sits on its own object's pose, or with a follow target at the target's
// position plus `followOffset` (world), and looks at its look-at target when it has one. Noise
// shakes its view: `noiseAmplitude` degrees about each axis at `noiseFrequency` swings a second.
class VirtualCamera : public Behaviour
{
    ENGINE_COMPONENT(VirtualCamera, "Cameras.VirtualCamera")

public:
    int priority() const { return m_priority; }
    void SetPriority(int priority);
    Transform* follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    Transform* lookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }
    const Vector3& followOffset() const { return m_followOffset; }
    void SetFollowOffset(const Vector3& offset) { m_followOffset = offset; }
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float noiseAmplitude() const { return m_noiseAmplitude; }
    float noiseFrequency() const { return m_noiseFrequency; }
    void SetNoise(float amplitude, float frequency);

    // The pose this camera asks for at `time` seconds; it also moves this object there.
    CameraPose Pose(double time);

    // Which of two equal priorities wins: the one whose priority was set or that was enabled last.
    uint64_t activationOrder() const { return m_activationOrder; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_priority = 10;
    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    Vector3 m_followOffset;
    float m_fieldOfView = 60.f;
    float m_noiseAmplitude = 0.f;
    float m_noiseFrequency = 0.f;
    uint64_t m_activationOrder = 0;
};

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

// Keeps the enabled virtual cameras and brains of the engine and steps the brains after every
// late update.
class VirtualCameraSystem final : public EngineSystem
{
public:
    static VirtualCameraSystem& Instance() { return Engine::Instance().System<VirtualCameraSystem>(); }

    // The enabled camera of highest priority, the last raised among equals; null for none.
    VirtualCamera* Live() const;
    const std::vector<Ref<VirtualCamera>>& cameras() const { return m_cameras; }

    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    void Add(CameraBrain* brain);
    void Remove(CameraBrain* brain);
    uint64_t NextActivation() { return ++m_activations; }

    void OnLateUpdate() override;

private:
    std::vector<Ref<VirtualCamera>> m_cameras;
    std::vector<Ref<CameraBrain>> m_brains;
    uint64_t m_activations = 0;
};

} // namespace engine
