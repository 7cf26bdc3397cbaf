/*
 * Chains the movements of one object by callback, with no per-frame update of its own. Awake
 * collects them, Start or a caller triggers PlayNext, and the movement that Play starts calls back
 * with its overshoot, which leads to PlayNext again. m_current and m_timeOffset carry the state
 * from one step to the next.
 */
#include "toolkit/patterns/Pattern.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "toolkit/patterns/PatternMovement.h"

#include <cmath>

namespace DEZarudiza
{

void Pattern::Awake()
{
    for (PatternMovement* movement : gameObject()->GetComponents<PatternMovement>())
        m_movements.emplace_back(movement);
}

void Pattern::Start()
{
    if (m_playOnStart) PlayNext();
}

PatternMovement* Pattern::Current() const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_movements.size())) return nullptr;
    return m_movements[static_cast<size_t>(m_current)].Get();
}

void Pattern::Advance()
{
    const int last = static_cast<int>(m_movements.size()) - 1;
    m_current += m_backWards ? -1 : 1;
    if (!m_backWards && m_current > last)
    {
        // Three movements in ping-pong run 0, 1, 2, 2, 1, 0, 0, 1: the one at either end plays
        // twice, once in each direction.
        if (m_pingpong)
        {
            m_backWards = true;
            m_current = last;
        }
        else
            m_current = 0;
    }
    else if (m_backWards && m_current < 0)
    {
        m_backWards = false;
        m_current = 0;
    }
}

void Pattern::PlayNext()
{
    Advance();
    Play();
}

void Pattern::Play()
{
    if (m_stalled) return;
    const int count = static_cast<int>(m_movements.size());
    // Skipping consumes carried time only when a movement lasts some; a whole pass of skips that
    // consumed none would skip for ever.
    const int pass = m_pingpong ? 2 * count : count;
    int idleSkips = 0;
    while (count > 0)
    {
        if (m_current < 0 || m_current >= count) m_current = 0;
        // A carried time gone wrong would never be used up.
        if (!std::isfinite(m_timeOffset)) m_timeOffset = 0.f;
        PatternMovement* movement = Current();
        const float offset = m_timeOffset;
        const float duration = movement ? movement->Duration() : 0.f;
        // With durations 1 and 2, a carried 1.25 skips the first movement and starts the second at
        // 0.25.
        if (movement && offset >= 0.f && offset < duration)
        {
            auto next = [this](float residual)
            {
                m_timeOffset = residual;
                PlayNext();
            };
            if (m_backWards)
                movement->PlayBackwards(next, m_timeOffset, m_speedMultiplier);
            else
                movement->Play(next, m_timeOffset, m_speedMultiplier);
            return;
        }
        if (offset < 0.f)
        {
            // Walking forwards, the step back cancels the Advance below, so a negative offset
            // counts from the end of the same movement: -0.5 with duration 2 starts it at 1.5.
            m_current -= 1;
            m_timeOffset = offset + duration;
        }
        else
            m_timeOffset = offset - duration;
        Advance();
        idleSkips = duration > 0.f ? 0 : idleSkips + 1;
        if (idleSkips >= pass) break;
    }
    // Reached with no movements or after a full pass of idle skips. The flag stays set, so later
    // calls to Play return at once.
    m_stalled = true;
    engine::Log::Warning("Pattern on ", gameObject()->name(),
                         " has no movement that lasts any time; it stops");
}

void Pattern::StopPattern()
{
    if (PatternMovement* movement = Current()) movement->Stop(false);
}

} // namespace DEZarudiza
