#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// A timeline director: plays its timeline on the game clock, pauses and resumes it.
class PlayableDirector : public Behaviour
{
    ENGINE_COMPONENT(PlayableDirector, "Playables.PlayableDirector")
public:
    enum class PlayState
    {
        Paused,
        Playing,
    };

    // Starts playing, from where it was paused or stopped.
    void Play() { m_state = PlayState::Playing; }
    void Pause() { m_state = PlayState::Paused; }
    // Pauses and rewinds.
    void Stop();
    PlayState state() const { return m_state; }
    // Seconds of the timeline played.
    double time() const { return m_time; }

protected:
    void Update() override;

private:
    PlayState m_state = PlayState::Paused;
    double m_time = 0.0;
};

} // namespace engine
