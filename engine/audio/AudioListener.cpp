/*
 * Keeps one volume and one pause flag for the whole process, and puts both back to their defaults
 * through an engine reset hook.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
struct ListenerState
{
    float volume = 1.0f;
    bool pause = false;
};

ListenerState& State()
{
    // Built on first use, so it is ready whenever a caller asks, even during static
    // initialisation.
    static ListenerState state;
    return state;
}

const bool g_resetRegistered = []
{
    Engine::AddResetHook([] { AudioListener::ResetSettings(); });
    return true;
}();
} // namespace

float AudioListener::volume()
{
    return State().volume;
}

void AudioListener::SetVolume(float volume)
{
    // NaN would pass through the clamp, so non-finite values leave the volume as it was.
    if (std::isfinite(volume)) State().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause()
{
    return State().pause;
}

void AudioListener::SetPause(bool pause)
{
    State().pause = pause;
}

void AudioListener::ResetSettings()
{
    State() = ListenerState{};
}

} // namespace engine
