#include "services/audio/AudioAccess.h"

namespace VTCore
{

// The audio manager does not exist yet.

void Zirodadu::AudioAccess::SetChannelVolume(int channel, float volume)
{
    SetChannelVolumeInTime(channel, volume, 0.f);
}
void Zirodadu::AudioAccess::SetChannelVolumeInTime(int, float, float)
{
    Missing("AudioAccess::SetChannelVolumeInTime");
}
void Zirodadu::AudioAccess::Stop(int)
{
    Missing("AudioAccess::Stop");
}
float Zirodadu::AudioAccess::GetPlaybackTime(int) const
{
    return Missing<float>("AudioAccess::GetPlaybackTime");
}
bool Zirodadu::AudioAccess::SFXEnabled() const
{
    return Missing<bool>("AudioAccess::SFXEnabled");
}
void Zirodadu::AudioAccess::SetSFXEnabled(bool)
{
    Missing("AudioAccess::SetSFXEnabled");
}
bool Zirodadu::AudioAccess::MusicEnabled() const
{
    return Missing<bool>("AudioAccess::MusicEnabled");
}
void Zirodadu::AudioAccess::SetMusicEnabled(bool)
{
    Missing("AudioAccess::SetMusicEnabled");
}

} // namespace VTCore
