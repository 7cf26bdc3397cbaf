#include "engine/packages/cameras/VirtualCamera.h"

#include "engine/packages/cameras/VirtualCameraSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
// A smooth wobble of about one swing a unit of `phase`, from three sines out of step.
float Wobble(double phase, double seed)
{
    return static_cast<float>((std::sin(phase * 6.2831853 + seed) +
                               0.5 * std::sin(phase * 13.5 + seed * 2.3) +
                               0.25 * std::sin(phase * 29.1 + seed * 4.7)) /
                              1.75);
}
} // namespace

void VirtualCamera::SetPriority(int priority)
{
    if (priority == m_priority) return;
    m_priority = priority;
    if (Engine* engine = Engine::TryInstance())
        m_activationOrder = engine->System<VirtualCameraSystem>().NextActivation();
}

void VirtualCamera::SetNoise(float amplitude, float frequency)
{
    m_noiseAmplitude = amplitude;
    m_noiseFrequency = frequency;
}

CameraPose VirtualCamera::Pose(double time)
{
    Transform* own = transform();
    if (Transform* target = m_follow.Get()) own->SetPosition(target->position() + m_followOffset);
    if (Transform* target = m_lookAt.Get())
    {
        const Vector3 direction = target->position() - own->position();
        if (direction.sqrMagnitude() > 1e-12f) own->SetRotation(Quaternion::LookRotation(direction));
    }
    CameraPose pose{own->position(), own->rotation(), m_fieldOfView};
    if (m_noiseAmplitude != 0.f && m_noiseFrequency > 0.f)
    {
        const double phase = time * m_noiseFrequency;
        const Vector3 shake(Wobble(phase, 0.3), Wobble(phase, 1.9), Wobble(phase, 3.7));
        pose.rotation = pose.rotation * Quaternion::Euler(shake * m_noiseAmplitude);
    }
    return pose;
}

void VirtualCamera::OnEnable()
{
    VirtualCameraSystem& system = VirtualCameraSystem::Instance();
    m_activationOrder = system.NextActivation();
    system.Add(this);
}

void VirtualCamera::OnDisable()
{
    if (Engine* engine = Engine::TryInstance()) engine->System<VirtualCameraSystem>().Remove(this);
}

} // namespace engine
