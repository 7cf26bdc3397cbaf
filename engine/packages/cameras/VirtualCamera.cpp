/*
 * Poses virtual cameras, picks the live one and carries its pose to a real camera. Components
 * enrol with VirtualCameraSystem when enabled and leave when disabled. On late update the system
 * steps each enabled brain, which asks Live for the winner, calls its Pose and blends if the
 * winner has changed. Pose also moves the virtual camera's own object, so it has a side effect
 * beyond its return value.
 */
#include "engine/packages/cameras/VirtualCamera.h"

#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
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
    // The weights 1, 0.5 and 0.25 add up to 1.75, so the division keeps the result within -1..1.
    // The faster two sines do not fit a whole number of times into one unit of phase, so
    // successive swings differ.
    return static_cast<float>((std::sin(phase * 6.2831853 + seed) +
                               0.5 * std::sin(phase * 13.5 + seed * 2.3) +
                               0.25 * std::sin(phase * 29.1 + seed * 4.7)) /
                              1.75);
}
} // namespace

void VirtualCamera::SetPriority(int priority)
{
    // Setting the same priority again must not renew the activation order, or a repeated call
    // would win ties.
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
    // The follow step comes first because the look-at direction below is measured from the new
    // position.
    if (Transform* target = m_follow.Get()) own->SetPosition(target->position() + m_followOffset);
    if (Transform* target = m_lookAt.Get())
    {
        const Vector3 direction = target->position() - own->position();
        // A target closer than about 1e-6 units gives no usable direction, so the last rotation
        // stays.
        if (direction.sqrMagnitude() > 1e-12f) own->SetRotation(Quaternion::LookRotation(direction));
    }
    CameraPose pose{own->position(), own->rotation(), m_fieldOfView};
    if (m_noiseAmplitude != 0.f && m_noiseFrequency > 0.f)
    {
        const double phase = time * m_noiseFrequency;
        // A different seed for each axis keeps the three from swinging together.
        const Vector3 shake(Wobble(phase, 0.3), Wobble(phase, 1.9), Wobble(phase, 3.7));
        // Noise goes into the returned pose and not into the transform, so it does not pile up
        // from frame to frame. Multiplying on the right shakes about the camera's own axes.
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

float CameraBrain::blendProgress() const
{
    // This is the share of time passed, before easing: 0.5 s into a 2 s blend gives 0.25.
    if (!m_blending || m_blendTime <= 0.f) return 1.f;
    return std::clamp(m_blendElapsed / m_blendTime, 0.f, 1.f);
}

void CameraBrain::Step(float dt)
{
    VirtualCamera* live = VirtualCameraSystem::Instance().Live();
    if (!live) return; // no virtual camera: the camera stays as it is
    if (live != m_live.Get())
    {
        const bool first = !m_hasOutput;
        m_live = live;
        if (first || m_blendTime <= 0.f)
            m_blending = false;
        else
        {
            m_blending = true;
            m_blendElapsed = 0.f;
            m_blendFrom = m_output;
            // With dt at 0 the eased weight is taken at the start of the curve, whatever the
            // length of this frame.
            dt = 0.f; // the blend starts from the pose shown now
        }
    }
    const double time = m_ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    CameraPose pose = live->Pose(time);
    if (m_blending)
    {
        m_blendElapsed += dt;
        const float linear = std::clamp(m_blendElapsed / m_blendTime, 0.f, 1.f);
        if (linear >= 1.f)
            m_blending = false;
        else
        {
            const float t = Easing::Evaluate(m_blendEase, linear);
            pose.position = Vector3::LerpUnclamped(m_blendFrom.position, pose.position, t);
            pose.rotation = Quaternion::SlerpUnclamped(m_blendFrom.rotation, pose.rotation, t);
            // From 60 to 40 degrees, t = 0.25 gives 60 + (40 - 60) * 0.25 = 55.
            pose.fieldOfView = m_blendFrom.fieldOfView + (pose.fieldOfView - m_blendFrom.fieldOfView) * t;
        }
    }
    m_output = pose;
    m_hasOutput = true;
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

void CameraBrain::OnEnable()
{
    VirtualCameraSystem::Instance().Add(this);
}

void CameraBrain::OnDisable()
{
    if (Engine* engine = Engine::TryInstance()) engine->System<VirtualCameraSystem>().Remove(this);
}

VirtualCamera* VirtualCameraSystem::Live() const
{
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : m_cameras)
    {
        VirtualCamera* camera = ref.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // With priorities 10, 20 and 20 and activation orders 7, 3 and 5, the third camera wins.
        if (!best || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationOrder() > best->activationOrder()))
            best = camera;
    }
    return best;
}

void VirtualCameraSystem::Add(VirtualCamera* camera)
{
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end())
        m_cameras.emplace_back(camera);
}

void VirtualCameraSystem::Remove(VirtualCamera* camera)
{
    // Refs that have become empty are swept out along with the camera asked for.
    std::erase_if(m_cameras, [&](const Ref<VirtualCamera>& ref) { return !ref || ref.Get() == camera; });
}

void VirtualCameraSystem::Add(CameraBrain* brain)
{
    if (std::find(m_brains.begin(), m_brains.end(), brain) == m_brains.end()) m_brains.emplace_back(brain);
}

void VirtualCameraSystem::Remove(CameraBrain* brain)
{
    std::erase_if(m_brains, [&](const Ref<CameraBrain>& ref) { return !ref || ref.Get() == brain; });
}

void VirtualCameraSystem::OnLateUpdate()
{
    // The loop runs over a copy, since a step that enables or disables a brain would change
    // m_brains and invalidate the iteration.
    const auto brains = m_brains;
    for (const Ref<CameraBrain>& ref : brains)
        if (CameraBrain* brain = ref.Get(); brain && brain->isActiveAndEnabled())
        {
            // This must be the same choice of clock as in Step, so that blend and noise run at one
            // pace.
            const float dt = brain->ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime();
            Engine::Guard(brain, "CameraBrain", [&] { brain->Step(dt); });
        }
}

} // namespace engine
