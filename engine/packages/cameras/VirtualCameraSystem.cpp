/*
 * Holds the lists of virtual cameras and brains, chooses the live camera and drives the brains.
 * Components add and remove themselves as they are enabled and disabled, and Live is worked out
 * afresh on each call, so a changed priority counts at the next step.
 */
#include "engine/packages/cameras/VirtualCameraSystem.h"

#include "engine/core/Time.h"
#include "engine/packages/cameras/CameraBrain.h"
#include "engine/packages/cameras/VirtualCamera.h"

#include <algorithm>

namespace engine
{

VirtualCamera* VirtualCameraSystem::Live() const
{
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : m_cameras)
    {
        VirtualCamera* camera = ref.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // Priority decides first, and the higher activation order breaks a tie: at equal priority,
        // order 5 beats order 3.
        if (!best || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationOrder() > best->activationOrder()))
            best = camera;
    }
    return best;
}

void VirtualCameraSystem::Add(VirtualCamera* camera)
{
    // Adding a camera twice leaves one entry.
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end())
        m_cameras.emplace_back(camera);
}

void VirtualCameraSystem::Remove(VirtualCamera* camera)
{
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
    // A copy keeps the loop valid if a step alters m_brains.
    const auto brains = m_brains;
    for (const Ref<CameraBrain>& ref : brains)
        if (CameraBrain* brain = ref.Get(); brain && brain->isActiveAndEnabled())
        {
            const float dt = brain->ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime();
            Engine::Guard(brain, "CameraBrain", [&] { brain->Step(dt); });
        }
}

} // namespace engine
