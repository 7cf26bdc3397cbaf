/*
 * Advances a playback clock by frame time while playing, and rewinds it on stop.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/core/Time.h"

namespace engine
{

void PlayableDirector::Stop()
{
    m_state = PlayState::Paused;
    m_time = 0.0;
}

void PlayableDirector::Update()
{
    if (m_state == PlayState::Playing) m_time += Time::deltaTime();
}

} // namespace engine
