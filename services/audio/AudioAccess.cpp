/*
 * Forwards the game's audio calls to the audio manager and keeps no audio state of its own. An
 * operation first asks Manager for the pointer, passing its own name so that a missing manager can
 * be reported with the call that needed it. With no manager, the play, stop and set calls do
 * nothing and the queries return null, 0 or false. SetChannelVolume reaches the manager by way of
 * SetChannelVolumeInTime.
 */
#include "services/audio/AudioAccess.h"

#include "services/audio/AudioManager.h"

namespace VTCore
{

// Reports a missing manager and still returns the null pointer, so a caller has to test the result
// before using it.
VTAudio::AudioManager* Zirodadu::AudioAccess::Manager(const char* operation) const
{
    if (!m_audioManager) MissingManager(operation);
    return m_audioManager;
}

void Zirodadu::AudioAccess::PlaySFX(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force,
                                    bool looping, std::function<void()> callback, int channel, float pitch)
{
    if (auto* manager = Manager("AudioAccess::PlaySFX"))
        manager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}
void Zirodadu::AudioAccess::PlayMusic(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force,
                                      bool looping, std::function<void()> callback, int channel, float pitch)
{
    // Same forwarding as PlaySFX, so the channel passed in, not the method name, decides where the
    // clip plays.
    if (auto* manager = Manager("AudioAccess::PlayMusic"))
        manager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}
void Zirodadu::AudioAccess::PlayOneShotSFX(const VTAudio::AudioClipReference* clip, float volume, int channel,
                                           float pitch)
{
    // Volume and channel swap places on the way to the manager. An int and a float convert to each
    // other implicitly, so a mix-up here would still compile.
    if (auto* manager = Manager("AudioAccess::PlayOneShotSFX"))
        manager->PlayOneShot(clip, channel, volume, pitch);
}
void Zirodadu::AudioAccess::SetChannelVolume(int channel, float volume)
{
    SetChannelVolumeInTime(channel, volume, 0.f);
}
void Zirodadu::AudioAccess::SetChannelVolumeInTime(int channel, float volume, float time)
{
    if (auto* manager = Manager("AudioAccess::SetChannelVolumeInTime"))
        manager->SetChannelVolumeInTime(channel, volume, time);
}
void Zirodadu::AudioAccess::Stop(int channel)
{
    if (auto* manager = Manager("AudioAccess::Stop")) manager->Stop(channel);
}
VTAudio::AudioChannel* Zirodadu::AudioAccess::GetChannel(int channel) const
{
    auto* manager = Manager("AudioAccess::GetChannel");
    return manager ? manager->GetChannel(channel) : nullptr;
}
float Zirodadu::AudioAccess::GetTrackLength(const VTAudio::AudioClipReference* clip) const
{
    auto* manager = Manager("AudioAccess::GetTrackLength");
    // 0 stands for a missing manager as well as for a null reference or one without a clip.
    return manager ? manager->GetTrackLength(clip) : 0.f;
}
float Zirodadu::AudioAccess::GetPlaybackTime(int channel) const
{
    auto* manager = Manager("AudioAccess::GetPlaybackTime");
    return manager ? manager->GetPlaybackTime(channel) : 0.f;
}
void Zirodadu::AudioAccess::PlaySFXFromLastPlaybackTime(const VTAudio::AudioClipReference* clipRef,
                                                        int channel, uint64_t delay, bool force, bool looping,
                                                        std::function<void()> callback, float pitch)
{
    if (auto* manager = Manager("AudioAccess::PlaySFXFromLastPlaybackTime"))
        manager->PlaySFXFromLastPlaybackTime(clipRef, channel, delay, force, looping, std::move(callback),
                                             pitch);
}
VTAudio::AudioSoundList* Zirodadu::AudioAccess::AudioSoundList() const
{
    auto* manager = Manager("AudioAccess::AudioSoundList");
    return manager ? manager->GetAudioSoundList() : nullptr;
}
bool Zirodadu::AudioAccess::SFXEnabled() const
{
    auto* manager = Manager("AudioAccess::SFXEnabled");
    // Without a manager the answer is false, the same as for effects switched off.
    return manager && manager->SFXEnabled();
}
void Zirodadu::AudioAccess::SetSFXEnabled(bool enabled)
{
    if (auto* manager = Manager("AudioAccess::SetSFXEnabled")) manager->SetSFXEnabled(enabled);
}
bool Zirodadu::AudioAccess::MusicEnabled() const
{
    auto* manager = Manager("AudioAccess::MusicEnabled");
    return manager && manager->MusicEnabled();
}
void Zirodadu::AudioAccess::SetMusicEnabled(bool enabled)
{
    if (auto* manager = Manager("AudioAccess::SetMusicEnabled")) manager->SetMusicEnabled(enabled);
}

} // namespace VTCore
