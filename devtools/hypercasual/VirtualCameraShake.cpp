/*
 * Runs a timed shake on the camera's noise amplitude. ShakeCamera sets the peak and starts Shake,
 * which lowers it once a frame; a new call replaces the running shake. Awake puts the latest
 * instance in a static reference, which OnDestroy and the engine's reset hook clear.
 */
#include "devtools/hypercasual/VirtualCameraShake.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/packages/cameras/VirtualCamera.h"

namespace Tundrabit
{

engine::Ref<VirtualCameraShake> VirtualCameraShake::shakeInstance;

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { VirtualCameraShake::shakeInstance = nullptr; }), true);
}

void VirtualCameraShake::Awake()
{
    shakeInstance = this;
    virtualCamera = GetComponent<engine::VirtualCamera>();
}

void VirtualCameraShake::OnDestroy()
{
    // A newer instance may already hold the static reference, so only the object's own entry is
    // cleared.
    if (shakeInstance.Get() == this) shakeInstance = nullptr;
}

void VirtualCameraShake::ShakeCamera(float intensity, float timeToShake)
{
    engine::VirtualCamera* camera = virtualCamera.Get();
    if (!camera) return;
    StopCoroutine(m_shake);
    camera->SetNoiseAmplitude(intensity);
    m_shake = StartCoroutine(Shake(timeToShake));
}

engine::Routine VirtualCameraShake::Shake(float timeToShake)
{
    engine::VirtualCamera* camera = virtualCamera.Get();
    // Reads the amplitude ShakeCamera has just set: 2 over 0.5 s falls by 4 per second.
    const float decrease = timeToShake > 0.f ? camera->noiseAmplitude() / timeToShake : 0.f;
    float elapsed = 0.f;
    while (elapsed < timeToShake)
    {
        if ((camera = virtualCamera.Get()) == nullptr) co_return;
        camera->SetNoiseAmplitude(camera->noiseAmplitude() - engine::Time::deltaTime() * decrease);
        co_yield engine::WaitForEndOfFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // Frame times rarely add up to the exact duration, so the end is set to 0 outright.
    if ((camera = virtualCamera.Get()) != nullptr) camera->SetNoiseAmplitude(0.f);
}

} // namespace Tundrabit
