#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// The ears of the scene. Its statics apply to every source: the master volume, and a
// pause that holds every source not set to ignore it. Both reset with every new engine.
class AudioListener : public Behaviour
{
    ENGINE_COMPONENT(AudioListener, "AudioListener")
public:
    static float volume();
    // 0 to 1.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool pause);
    static void ResetSettings();
};

} // namespace engine
