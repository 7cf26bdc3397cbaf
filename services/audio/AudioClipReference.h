#pragma once

#include <memory>

namespace engine
{
class AudioClip;
} // namespace engine

namespace VTAudio
{

// A clip with the volume it plays at.
struct AudioClipReference
{
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;
};

} // namespace VTAudio
