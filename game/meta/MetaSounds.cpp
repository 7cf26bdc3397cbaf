/*
 * Plays one clip, picked by pointer to member from the audio service's sound list, and does
 * nothing while the service or its list is not there.
 */
#include "game/meta/MetaSounds.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll::MetaSounds
{

namespace
{
constexpr int UI_SOUND_CHANNEL = 2;
} // namespace

void Play(VTAudio::AudioClipReference VTAudio::AudioSoundList::*clip)
{
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&(audio->AudioSoundList()->*clip), 1.f, UI_SOUND_CHANNEL, 1.f);
}

} // namespace Tazzaroll::MetaSounds
