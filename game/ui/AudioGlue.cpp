/*
 * Plays interface sounds from the shared sound list and sets the volume of the station channels.
 * The AudioScripts methods each choose a list entry and leave the playing to one helper.
 * AudioController installs itself as the café's audio at Start and then changes volumes on
 * request, while AudioAutoButton needs no caller and polls for presses.
 */
#include "game/ui/AudioGlue.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/simulation/GameManagerInGame.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "services/haptics/HapticsAccess.h"

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
using Clip = VTAudio::AudioClipReference VTAudio::AudioSoundList::*;

// The clip is a pointer to member, so a caller can name a sound before it is known whether the
// audio service or its list exists; without either, nothing plays.
void Play(Clip clip)
{
    auto* audio = Zirodadu::Audio();
    if (!audio || !audio->AudioSoundList()) return;
    VTCore::Vantoro::PlayOneShotSFX(&(audio->AudioSoundList()->*clip), 1.f, AudioScripts::CHANNEL, 1.f);
}

using VTAudio::AudioSoundList;
} // namespace

void AudioScripts::PlayButtonPostitive()
{
    Play(&AudioSoundList::buttonPositive);
}

void AudioScripts::PlayButtonNeutral()
{
    Play(&AudioSoundList::buttonNeutral);
}

// Reads the setting as it stands at the call, so a toggle has to be applied first for the sound to
// match it. A missing haptics service counts as off.
void AudioScripts::PlayHapticSound()
{
    const auto* haptics = Zirodadu::Haptics();
    Play(haptics && haptics->GetEnabled() ? &AudioSoundList::sliderOn : &AudioSoundList::sliderOff);
}

// Unlike the other toggles it has no off sound.
void AudioScripts::PlaySfxToggle()
{
    if (const auto* audio = Zirodadu::Audio(); audio && audio->SFXEnabled()) Play(&AudioSoundList::sliderOn);
}

void AudioScripts::PlayMusicToggle()
{
    const auto* audio = Zirodadu::Audio();
    Play(audio && audio->MusicEnabled() ? &AudioSoundList::sliderOn : &AudioSoundList::sliderOff);
}

void AudioScripts::PlayUpgradeSFX()
{
    Play(&AudioSoundList::upgrade2);
}

void AudioScripts::PlaySelectSFX()
{
    Play(&AudioSoundList::selectSleeve);
}

void AudioScripts::PlayCashEarned()
{
    Play(&AudioSoundList::cashEarned);
}

void AudioController::Start()
{
    // Installs only if the in-game manager's instance is already set when this Start runs.
    if (GameManagerInGame::instance) ICafeAudio::Install(this, this);
}

void AudioController::EnableAudioChannel(int usedChannel)
{
    auto* audio = Zirodadu::Audio();
    if (!audio) return;
    // Muting comes first, because the chosen channel may be in the list too. With channels 1, 2, 3
    // and usedChannel 2, channels 3, 4, 5 go to 0 and then 4 goes to 1.
    for (int channel : audioChannels)
        audio->SetChannelVolume(channel + 2, 0.f);
    audio->SetChannelVolume(usedChannel + 2, 1.f);
}

void AudioAutoButton::LateUpdate()
{
    auto* audio = Zirodadu::Audio();
    if (!audio || !audio->SFXEnabled() || !audio->AudioSoundList() || !engine::Input::GetMouseButtonDown(0))
        return;
    const engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Goes by the event system's selection, not the pointer's position, so a press with nothing
    // selected stays silent.
    if (!selected || !selected->GetComponent<engine::Selectable>() ||
        selected->CompareTag(DONT_TRIGGER_AUTO_SOUND_TAG))
        return;
    audio->PlayOneShotSFX(&audio->AudioSoundList()->AutoButton, 1.f, CHANNEL, 1.f);
}

} // namespace Tazzaroll
