#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A sound by its name and shape: how many sample frames at what rate, over how many
// channels. Nothing is decoded or heard; sources only need the length.
class AudioClip
{
public:
    // Null, with a warning, for a negative length or a non-positive rate or channel count.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    static std::shared_ptr<AudioClip> FromSeconds(std::string name, float seconds, int frequency = 44100,
                                                  int channels = 2);

    const std::string& name() const { return m_name; }
    // Seconds.
    float length() const { return static_cast<float>(m_samples) / static_cast<float>(m_frequency); }
    int samples() const { return m_samples; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }

    // The clips of this engine by name, for code that names its sounds.
    static void Register(std::shared_ptr<AudioClip> clip);
    // Null, with a warning, for a name nobody registered.
    static std::shared_ptr<AudioClip> Find(std::string_view name);

private:
    AudioClip(std::string name, int samples, int channels, int frequency)
        : m_name(std::move(name)), m_samples(samples), m_channels(channels), m_frequency(frequency)
    {
    }

    std::string m_name;
    int m_samples;
    int m_channels;
    int m_frequency;
};

} // namespace engine
