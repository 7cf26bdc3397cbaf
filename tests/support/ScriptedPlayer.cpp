#include "support/ScriptedPlayer.h"

#include "engine/core/Engine.h"
#include "engine/math/Vector2.h"

namespace testsupport
{

namespace
{
// Where the player's thumb lands: the middle of a phone screen.
const engine::Vector2 THUMB{540.f, 960.f};
// The gaps between actions vary a little, as a person's do.
constexpr double GAPS[] = {1.0, 0.9, 1.15, 1.05, 0.85, 1.1};
} // namespace

ScriptedPlayer::ScriptedPlayer(int holdEvery, float holdSeconds)
    : m_holdEvery(holdEvery), m_holdSeconds(holdSeconds)
{
}

void ScriptedPlayer::Play(engine::Engine& engine, double seconds, float dt)
{
    for (double elapsed = 0; elapsed < seconds; elapsed += dt)
    {
        if (m_pressed)
        {
            m_pressLeft -= dt;
            if (m_pressLeft <= 0)
            {
                m_input.Release();
                m_pressed = false;
            }
        }
        else
        {
            m_untilNext -= dt;
            if (m_untilNext <= 0)
            {
                ++m_actions;
                const bool hold = m_holdEvery > 0 && m_actions % m_holdEvery == 0;
                m_input.Press(THUMB);
                m_pressed = true;
                // A tap lets go in the next frame.
                m_pressLeft = hold ? m_holdSeconds : dt / 2;
                (hold ? m_holds : m_taps) += 1;
                m_untilNext = GAPS[m_actions % (sizeof GAPS / sizeof GAPS[0])];
            }
        }
        engine.Tick(dt);
    }
}

} // namespace testsupport
