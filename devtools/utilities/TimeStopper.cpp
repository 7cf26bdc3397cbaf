/*
 * Saves the time scale before zeroing it, zeroes it again in each Update and restores it on
 * destruction.
 */
#include "devtools/utilities/TimeStopper.h"

#include "engine/core/Time.h"

namespace Tundrabit
{

void TimeStopper::Awake()
{
    m_timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
}

void TimeStopper::Update()
{
    engine::Time::SetTimeScale(0.f);
}

void TimeStopper::OnDestroy()
{
    engine::Time::SetTimeScale(m_timeScale);
}

} // namespace Tundrabit
