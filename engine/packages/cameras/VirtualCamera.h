#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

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
    void SetNoiseAmplitude(float amplitude) { m_noiseAmplitude = amplitude; }
    void SetNoiseFrequency(float frequency) { m_noiseFrequency = frequency; }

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

} // namespace engine

// The brain and the registry of cameras come with the camera.
#include "engine/packages/cameras/CameraBrain.h"
#include "engine/packages/cameras/VirtualCameraSystem.h"
