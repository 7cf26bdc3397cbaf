/*
 * Advances clip time while playing: 0.5 s at speed 2 adds 1 s.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"

namespace engine
{

void VideoPlayer::Update()
{
    if (m_playing) m_time += Time::deltaTime() * m_playbackSpeed;
}

} // namespace engine
