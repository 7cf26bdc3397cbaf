/*
 * Counts the live pausing components: with two of them, destroying one leaves the count at 1 and
 * time stays stopped.
 */
#include "core/ui/PauseTimeScale.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace VTCore
{

void PauseTimeScale::EnsureStatics()
{
    // A function-local static, so the reset hook is added once however many components awake.
    static const bool registered = (engine::Engine::AddResetHook([] { m_pauseCount = 0; }), true);
    (void)registered;
}

void PauseTimeScale::Awake()
{
    EnsureStatics();
    ++m_pauseCount;
    engine::Time::SetTimeScale(0.f);
}

void PauseTimeScale::OnDestroy()
{
    if (--m_pauseCount <= 0) engine::Time::SetTimeScale(1.f);
}

} // namespace VTCore
