/*
 * Plays the sound list's ButtonNegative sound on the sound-effects channel when a popup closes,
 * and stays silent while the audio access or the sound list is missing.
 */
#include "services/audio/AudioPopUpServices.h"

#include "core/facade/Zirodadu.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"

namespace VTAudio
{

void AudioPopUpServices::PlayCloseSound()
{
    auto* audio = VTCore::Zirodadu::Audio();
    if (!audio) return;
    if (AudioSoundList* sounds = audio->AudioSoundList())
        audio->PlaySFX(&sounds->ButtonNegative, 0, true, false, nullptr, AudioManager::CHANNEL_SFX, 1.f);
}

} // namespace VTAudio
