/*
 * Simulates particles as a list of ages, without positions. Play, Stop and Pause set flags, for
 * this system or its children too, and Advance acts on them once per frame: it ages particles,
 * removes the expired, emits new ones, then moves the cycle time on. Particles go on ageing after
 * a plain Stop, since only a pause halts that.
 */
#include "engine/rendering/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void ParticleSystem::OnAttached()
{
    Engine::Instance().System<RenderingSystem>().Add(this);
}

void ParticleSystem::OnEnable()
{
    // Starts this system alone, as playOnAwake is a setting of each system.
    if (m_main.playOnAwake) Play(false);
}

template <typename F> void ParticleSystem::ForEach(bool withChildren, F&& f)
{
    if (!withChildren || !gameObject())
    {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*ps);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren,
            [](ParticleSystem& ps)
            {
                // Resuming keeps the cycle time and the emission carry, so the system goes on
                // where it was.
                if (ps.m_paused)
                {
                    ps.m_paused = false;
                    return;
                }
                if (!ps.m_playing)
                {
                    ps.m_time = 0.0f;
                    ps.m_emitCarry = 0.0f;
                }
                ps.m_playing = true;
                ps.m_emitting = true;
            });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    ForEach(withChildren,
            [behavior](ParticleSystem& ps)
            {
                ps.m_playing = false;
                ps.m_paused = false;
                ps.m_emitting = false;
                ps.m_time = 0.0f;
                if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.m_ages.clear();
            });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEach(withChildren,
            [](ParticleSystem& ps)
            {
                if (ps.m_playing || !ps.m_ages.empty()) ps.m_paused = true;
            });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& ps) { ps.m_ages.clear(); });
}

void ParticleSystem::Emit(int count)
{
    // New particles join at the back and all age by the same step, which keeps the list oldest
    // first. A count of zero or less adds none.
    for (int i = 0; i < count && particleCount() < m_main.maxParticles; ++i)
        m_ages.push_back(0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (m_playing || !m_ages.empty()) return true;
    if (withChildren && gameObject())
        for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (ps->m_playing || !ps->m_ages.empty()) return true;
    return false;
}

void ParticleSystem::Advance(float scaledDeltaTime, float unscaledDeltaTime)
{
    if (m_paused) return;
    const float dt = (m_main.useUnscaledTime ? unscaledDeltaTime : scaledDeltaTime) *
                     std::max(0.0f, m_main.simulationSpeed);
    // Written as a negation so that a NaN step is turned away too.
    if (!(dt > 0.0f)) return;
    for (float& age : m_ages)
        age += dt;
    // Done before emission, so newborns start the frame at age 0 and expired particles make room
    // under maxParticles.
    std::erase_if(m_ages, [this](float age) { return age >= m_main.startLifetime; });
    if (!m_playing) return;
    // Emission runs up to the end of the cycle; a loop carries on into the next one.
    float emitting = dt;
    // With a duration of 5, a time of 4.9 and a step of 0.3, emission runs for 0.1 seconds only.
    if (!m_main.loop && m_time + dt >= m_main.duration) emitting = std::max(0.0f, m_main.duration - m_time);
    if (m_emitting && m_emission.enabled && m_emission.rateOverTime > 0.0f)
    {
        m_emitCarry += m_emission.rateOverTime * emitting;
        // Whole particles are born and the fraction waits: at 10 per second and steps of 0.016,
        // the seventh frame reaches 1.12, emits one and keeps 0.12. The small addition lets a sum
        // rounded to 0.99999 count as 1.
        const int born = static_cast<int>(std::floor(m_emitCarry + 1e-4f));
        m_emitCarry -= static_cast<float>(born);
        Emit(born);
    }
    m_time += dt;
    if (m_time >= m_main.duration)
    {
        // The overshoot carries over: 5.2 in a cycle of 5 becomes 0.2. A duration of zero must not
        // reach fmod, which would give NaN, so it ends emission instead.
        if (m_main.loop && m_main.duration > 0.0f)
            m_time = std::fmod(m_time, m_main.duration);
        else
        {
            m_time = m_main.duration;
            m_emitting = false;
        }
    }
    // Playing lasts until the last particle has died, not just until emission ends.
    if (!m_emitting && m_ages.empty())
    {
        m_playing = false;
        m_time = 0.0f;
    }
}

} // namespace engine
