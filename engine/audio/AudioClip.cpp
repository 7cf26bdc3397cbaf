/*
 * Makes clips that carry only a name and a shape, and passes them by name to and from the engine's
 * audio system. Both factories end in the same argument check, so a clip's rate is positive and
 * its length can be divided out.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine
{

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency)
{
    if (lengthSamples < 0 || channels <= 0 || frequency <= 0)
    {
        Log::Warning("AudioClip '", name, "': cannot make a clip of ", lengthSamples, " samples, ", channels,
                     " channels at ", frequency, " Hz");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromSeconds(std::string name, float seconds, int frequency,
                                                  int channels)
{
    // Rounds to the nearest whole sample: 0.5 s at 44100 Hz gives 22050.
    const double samples = std::round(static_cast<double>(seconds) * frequency);
    // The negated test also catches NaN, and the upper bound is the largest int, so the cast below
    // stays in range.
    if (!(samples >= 0.0) || samples > 2147483647.0)
    {
        Log::Warning("AudioClip '", name, "': cannot make a clip of ", seconds, " s");
        return nullptr;
    }
    return Create(std::move(name), static_cast<int>(samples), channels, frequency);
}

void AudioClip::Register(std::shared_ptr<AudioClip> clip)
{
    if (clip) Engine::Instance().System<AudioSystem>().RegisterClip(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name)
{
    auto clip = Engine::Instance().System<AudioSystem>().FindClip(name);
    if (!clip) Log::Warning("AudioClip '", name, "' is not registered");
    return clip;
}

} // namespace engine
