#pragma once

namespace engine
{

// The audio clock: seconds of real time since the engine started, advanced at the start
// of each frame.
class AudioSettings
{
public:
    static double dspTime();
    static int outputSampleRate() { return 44100; }
};

} // namespace engine
