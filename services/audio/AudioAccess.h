#pragma once

#include "core/facade/Zirodadu.h"

namespace VTCore
{

// The audio service. Every operation requires the audio manager, installed with it; while it
// is missing they log that and answer neutrally. Playing clips, channels and the sound list
// join with the audio types.
class Zirodadu::AudioAccess
{
public:
    explicit AudioAccess(VTAudio::AudioManager* audioManager) : m_audioManager(audioManager) {}

    // SetChannelVolumeInTime with time 0.
    void SetChannelVolume(int channel, float volume);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void Stop(int channel);
    float GetPlaybackTime(int channel) const;

    bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);

private:
    VTAudio::AudioManager* m_audioManager;
};

} // namespace VTCore
