#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// A video player: plays its clip at a playback speed, pauses and stops. Nothing is decoded; the
// clip's time runs on the game clock.
class VideoPlayer : public Behaviour
{
    ENGINE_COMPONENT(VideoPlayer, "Video.VideoPlayer")
public:
    void Play() { m_playing = true; }
    void Pause() { m_playing = false; }
    // Pauses and rewinds.
    void Stop()
    {
        m_playing = false;
        m_time = 0.0;
    }
    bool isPlaying() const { return m_playing; }
    float playbackSpeed() const { return m_playbackSpeed; }
    void SetPlaybackSpeed(float speed) { m_playbackSpeed = speed < 0.f ? 0.f : speed; }
    double time() const { return m_time; }

protected:
    void Update() override;

private:
    bool m_playing = false;
    float m_playbackSpeed = 1.f;
    double m_time = 0.0;
};

} // namespace engine
