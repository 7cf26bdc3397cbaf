#pragma once

#include "services/audio/AudioAccess.h"
#include "services/audio/AudioChannels.h"
#include "services/audio/AudioSoundList.h"

namespace VTUI
{

// Plays a sound of the catalogue on the effects channel, forced, as the framework's popups and
// widgets do; nothing without the audio service or the clip.
inline void PlayUISound(VTAudio::AudioClipReference VTAudio::AudioSoundList::*sound)
{
    VTCore::Zirodadu::AudioAccess* audio = VTCore::Zirodadu::Audio();
    VTAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (!sounds || !(sounds->*sound).audioClip) return;
    audio->PlaySFX(&(sounds->*sound), 0, true, false, nullptr, VTAudio::AudioChannels::SFX, 1.f);
}

inline void PlayButtonPositive()
{
    PlayUISound(&VTAudio::AudioSoundList::ButtonPositive);
}
inline void PlayButtonNegative()
{
    PlayUISound(&VTAudio::AudioSoundList::ButtonNegative);
}

} // namespace VTUI
