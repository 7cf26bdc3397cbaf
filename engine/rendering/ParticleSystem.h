#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

struct ParticleSystemMainModule
{
    float duration = 5.0f; // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
};

struct ParticleSystemEmissionModule
{
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
};

enum class ParticleSystemStopBehavior
{
    StopEmittingAndClear,
    StopEmitting,
};

// An emitter that counts its particles over time: each lives startLifetime seconds. A
// system that does not loop stops emitting after its duration and stops playing once its
// last particle has died. The calls reach the particle systems of the children too,
// unless told otherwise. A system with playOnAwake plays whenever its object becomes
// active.
class ParticleSystem : public Behaviour
{
    ENGINE_COMPONENT(ParticleSystem, "ParticleSystem")
public:
    ParticleSystemMainModule& main() { return m_main; }
    const ParticleSystemMainModule& main() const { return m_main; }
    ParticleSystemEmissionModule& emission() { return m_emission; }
    const ParticleSystemEmissionModule& emission() const { return m_emission; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused && m_ages.empty(); }
    bool isEmitting() const { return m_playing && m_emitting && !m_paused; }
    int particleCount() const { return static_cast<int>(m_ages.size()); }
    // Seconds each live particle has lived, oldest first.
    const std::vector<float>& particleAges() const { return m_ages; }
    // Seconds into the current cycle.
    float time() const { return m_time; }
    // Playing or with live particles, here or (withChildren) below.
    bool IsAlive(bool withChildren = true) const;

    // One frame; the rendering system calls this with the frame's scaled and real time.
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    template <typename F> void ForEach(bool withChildren, F&& f);

    ParticleSystemMainModule m_main;
    ParticleSystemEmissionModule m_emission;
    std::vector<float> m_ages;
    float m_time = 0.0f;
    float m_emitCarry = 0.0f;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
};

} // namespace engine
