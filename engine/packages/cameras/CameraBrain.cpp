/*
 * Moves the object this brain sits on to the live virtual camera's pose, easing over when the live
 * camera changes. Enabling enrols the brain with VirtualCameraSystem, whose late update runs Step.
 * Step asks the system for the live camera, starts or advances a blend, and keeps the result in
 * m_output, from which the next blend departs.
 */
#include "engine/packages/cameras/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/packages/cameras/VirtualCameraSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

float CameraBrain::blendProgress() const
{
    if (!m_blending || m_blendTime <= 0.f) return 1.f;
    return std::clamp(m_blendElapsed / m_blendTime, 0.f, 1.f);
}

void CameraBrain::Step(float dt)
{
    VirtualCamera* live = VirtualCameraSystem::Instance().Live();
    if (!live) return; // no virtual camera: the camera stays as it is
    if (live != m_live.Get())
    {
        // Before the first output there is no pose to blend from, so the first live camera is a
        // cut.
        const bool first = !m_hasOutput;
        m_live = live;
        if (first || m_blendTime <= 0.f)
            m_blending = false;
        else
        {
            m_blending = true;
            m_blendElapsed = 0.f;
            // In mid-blend m_output holds the mixed pose, so a second switch continues from there
            // without a jump.
            m_blendFrom = m_output;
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
            // The target pose is asked for anew on each step, so the blend follows a moving
            // camera.
            pose.position = Vector3::LerpUnclamped(m_blendFrom.position, pose.position, t);
            pose.rotation = Quaternion::SlerpUnclamped(m_blendFrom.rotation, pose.rotation, t);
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

} // namespace engine
