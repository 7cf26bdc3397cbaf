#pragma once

namespace VTCrossPromotion
{

// The countdown of the ad screen's timers, stepped by the caller with unscaled frame time.
class Countdown
{
public:
    void Start(float fullTime)
    {
        m_remaining = fullTime;
        m_running = true;
    }
    // Stops or resumes; resuming with nothing left starts again from fullTime.
    void Enable(bool on, float fullTime)
    {
        if (on && m_remaining <= 0.0f) m_remaining = fullTime;
        m_running = on;
    }
    // True on the step that reaches zero, which also stops it.
    bool Advance(float deltaTime)
    {
        if (!m_running) return false;
        m_remaining -= deltaTime;
        if (m_remaining > 0.0f) return false;
        m_remaining = 0.0f;
        m_running = false;
        return true;
    }

    float remaining() const { return m_remaining; }
    bool running() const { return m_running; }

private:
    float m_remaining = 0.0f;
    bool m_running = false;
};

} // namespace VTCrossPromotion
