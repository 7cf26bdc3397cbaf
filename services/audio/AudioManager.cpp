/*
 * Routes sounds to numbered channels, one per mixer group, and picks the mixer snapshot that
 * matches the music and effects switches. Initialise must come first: it stores the delegate,
 * subscribes to ad and splash events, builds the channels and loads the saved switches. After that
 * a switch change or an ad event ends in UpdateChannels or MuteForAds, which move the whole mixer,
 * while play and volume calls act on one channel. The player's switches and the remote game
 * settings are stored apart and combined when asked for.
 */
#include "services/audio/AudioManager.h"

#include "ads/AdEvents.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerInteractionSchema.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/AudioPopUpServices.h"
#include "settings/sections/AudioSettings.h"

#include <algorithm>

namespace VTAudio
{
namespace
{
// Tests the source again after every frame, since it may be destroyed while the fade waits. Going
// from 1 to 0.2 over 4 seconds, the volume is 1 - 0.8 x 0.25 = 0.8 after 1 second.
engine::Routine FadeSourceVolume(engine::Ref<engine::AudioSource> source, float target, float time)
{
    if (!source) co_return;
    const float start = source->volume();
    float elapsed = 0.f;
    while (elapsed < time)
    {
        if (!source) co_return;
        source->SetVolume(start + (target - start) * std::clamp(elapsed / time, 0.f, 1.f));
        co_yield engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (source) source->SetVolume(target);
}

void Transition(const std::shared_ptr<engine::AudioMixerSnapshot>& snapshot)
{
    if (snapshot) snapshot->TransitionTo(0.f);
}
} // namespace

AudioManager::AudioManager() = default;

AudioManager::~AudioManager()
{
    // The handlers capture this, so they must be gone before the object is; Initialise registered
    // them with this as owner.
    VTAds::AdEvents::AdStartedShow.RemoveOwner(this);
    VTAds::AdEvents::AdShown.RemoveOwner(this);
    VTAds::AdEvents::AdFailedShow.RemoveOwner(this);
    VTCore::Events::CoreEvents::OnSplashScreenCompleted.RemoveOwner(this);
    // Uninstalls the popup services only if they are still the current ones, so a set installed
    // later stays. It has to happen before m_popUpServices frees its object.
    if (m_popUpServices && &VTCore::PopUpServices::Current() == m_popUpServices.get())
        VTCore::PopUpServices::Install(nullptr);
}

std::string AudioManager::ChannelName(const std::string& groupName, int index)
{
    std::string name = CHANNEL_NAME_FORMAT;
    // The format must contain both placeholders, each three characters long; if one were absent,
    // find would return npos and replace would throw.
    name.replace(name.find("{0}"), 3, groupName);
    name.replace(name.find("{1}"), 3, std::to_string(index));
    return name;
}

void AudioManager::Initialise(IDelegate* del)
{
    m_delegate = del;
    VTAds::AdEvents::AdStartedShow.Add([this] { HandleAdStartedShow(); }, this);
    VTAds::AdEvents::AdShown.Add([this](const std::string& location) { HandleAdShown(location); }, this);
    VTAds::AdEvents::AdFailedShow.Add([this] { HandleAdFailedShow(); }, this);
    m_splashSubscription = VTCore::Events::CoreEvents::OnSplashScreenCompleted.Add(
        [this](bool comingFromSplash) { HandleOnLoadingFinished(comingFromSplash); }, this);
    // Without a delegate there is no mixer, so the channels are skipped, but the event handlers
    // are registered all the same.
    if (!m_delegate) return;
    BuildChannels();
    auto* core = VTCore::Zirodadu::Core();
    // A switch not saved yet, or not readable because there is no core service, counts as on.
    m_musicEnabled = core ? core->GetBool(MUSIC_ENABLED_KEY, true) : true;
    m_sfxEnabled = core ? core->GetBool(SFX_ENABLED_KEY, true) : true;
    m_popUpServices = std::make_unique<AudioPopUpServices>();
    VTCore::PopUpServices::Install(m_popUpServices.get());
}

void AudioManager::BuildChannels()
{
    auto mixer = m_delegate->GetAudioMixer();
    if (!mixer) return;
    const auto& groups = mixer->groups();
    // The position of a group in the mixer becomes its channel number, so reordering the groups
    // changes what MASTER (0), MUSIC (1) and SFX (2) refer to.
    for (size_t i = 0; i < groups.size(); ++i)
    {
        auto* object = engine::GameObject::Create(ChannelName(groups[i]->name(), static_cast<int>(i)));
        engine::DontDestroyOnLoad(object);
        auto* channel = object->AddComponent<AudioChannel>();
        channel->Init(groups[i]);
        m_channels.emplace_back(channel);
    }
}

AudioChannel* AudioManager::Channel(int channel, const char* operation) const
{
    AudioChannel* found = InRange(channel) ? m_channels[static_cast<size_t>(channel)].Get() : nullptr;
    // A null operation means the caller copes with a missing channel itself, so nothing is logged.
    if (!found && operation) engine::Log::Error("AudioManager.", operation, ": no channel ", channel);
    return found;
}

void AudioManager::Play(const AudioClipReference* clipRef, int channel, uint64_t delay, bool force,
                        bool looping, std::function<void()> callback, float pitch)
{
    if (!clipRef || !clipRef->audioClip) return;
    // Without a channel the clip goes to PlayClipAtPoint, which uses the clip alone: delay,
    // looping, pitch and callback have no effect there.
    if (AudioChannel* target = Channel(channel, nullptr))
        target->Play(*clipRef, delay, force, looping, std::move(callback), pitch);
    else
        PlayClipAtPoint(clipRef, engine::Vector3::zero());
}

void AudioManager::PlayOneShot(const AudioClipReference* clipRef, int channel, float volume, float pitch)
{
    if (!clipRef) return;
    if (AudioChannel* target = Channel(channel, nullptr))
        target->PlayOneShot(*clipRef, volume, pitch);
    else
        PlayClipAtPoint(clipRef, engine::Vector3::zero());
}

void AudioManager::PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel, uint64_t delay,
                                               bool force, bool looping, std::function<void()> callback,
                                               float pitch)
{
    AudioChannel* target = Channel(channel, nullptr);
    // Read before Play, which swaps the clip and restarts the source; if the channel stood at 12.5
    // seconds, the new clip is moved to 12.5.
    const float position = target ? target->GetAudioSource()->time() : 0.f;
    Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    if (target) target->GetAudioSource()->SetTime(position);
}

void AudioManager::PlayClipAtPoint(const AudioClipReference* clipRef, const engine::Vector3&)
{
    if (!clipRef || !clipRef->audioClip) return;
    engine::AudioSource::PlayClipAtPoint(clipRef->audioClip, engine::Vector3::zero());
}

void AudioManager::Stop(int channel)
{
    if (AudioChannel* target = Channel(channel, nullptr)) target->Stop();
}

void AudioManager::SetLooping(int channel, bool looping)
{
    if (AudioChannel* target = Channel(channel, "SetLooping")) target->SetLooping(looping);
}

AudioChannel* AudioManager::GetChannel(int channel) const
{
    return Channel(channel, "GetChannel");
}

engine::AudioSource* AudioManager::GetAudioSourceForChannel(int channel) const
{
    AudioChannel* target = Channel(channel, "GetAudioSourceForChannel");
    return target ? target->GetAudioSource() : nullptr;
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time)
{
    AudioChannel* target = Channel(channel, "SetChannelVolumeInTime");
    if (!target) return;
    engine::AudioSource* source = target->GetAudioSource();
    if (time <= 0.f)
    {
        // Writes the source's volume and leaves the channel's base volume alone, so the next Play
        // that starts on the channel sets the level afresh.
        source->SetVolume(volume);
        return;
    }
    if (auto* host = VTCore::CoroutineHelper::Instance()) host->Run(FadeSourceVolume(source, volume, time));
}

void AudioManager::PauseChannel(int channel, float time)
{
    if (AudioChannel* target = Channel(channel, "PauseChannel")) target->Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time)
{
    if (AudioChannel* target = Channel(channel, "UnpauseChannel")) target->Unpause(time);
}

float AudioManager::GetTrackLength(const AudioClipReference* clipRef) const
{
    return clipRef && clipRef->audioClip ? clipRef->audioClip->length() : 0.f;
}

float AudioManager::GetPlaybackTime(int channel) const
{
    AudioChannel* target = Channel(channel, "GetPlaybackTime");
    return target ? target->GetAudioSource()->time() : 0.f;
}

const VTGameSettings::AudioSettings* AudioManager::RemoteAudioSettings() const
{
    // Asked anew at each call, so changed settings count from the next query; null when no source
    // is set.
    return m_audioSettingsSource ? m_audioSettingsSource() : nullptr;
}

bool AudioManager::IsMusicGameSettingEnabled() const
{
    const auto* audio = RemoteAudioSettings();
    // Missing settings do not block music; enableMusic has to be false for that.
    return !audio || audio->enableMusic;
}

bool AudioManager::IsSfxGameSettingEnabled() const
{
    const auto* audio = RemoteAudioSettings();
    return !audio || audio->enableSFX;
}

bool AudioManager::MusicEnabled() const
{
    // With the player's switch on and the remote setting off this returns false, while the stored
    // switch stays true.
    return m_musicEnabled && IsMusicGameSettingEnabled();
}

bool AudioManager::SFXEnabled() const
{
    return m_sfxEnabled && IsSfxGameSettingEnabled();
}

void AudioManager::SetMusicEnabled(bool enabled)
{
    // The field must change first, because UpdateChannels and SaveAudioSettings both read it.
    m_musicEnabled = enabled;
    UpdateChannels();
    SaveAudioSettings();
    SendToggled(MUSIC_ANALYTICS_CONTEXT, enabled);
}

void AudioManager::SetSFXEnabled(bool enabled)
{
    m_sfxEnabled = enabled;
    UpdateChannels();
    SaveAudioSettings();
    SendToggled(SFX_ANALYTICS_CONTEXT, enabled);
}

void AudioManager::SendToggled(const char* context, bool enabled)
{
    using VTAnalytics::Analytics::PlayerInteractionSchema;
    if (auto* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(PlayerInteractionSchema(
            context, PlayerInteractionSchema::InteractionAction::TOGGLED, enabled ? 1 : 0));
}

AudioSoundList* AudioManager::GetAudioSoundList() const
{
    return m_delegate ? m_delegate->GetAudioSoundList() : nullptr;
}

void AudioManager::UpdateChannels()
{
    if (!m_delegate) return;
    const bool music = MusicEnabled();
    const bool effects = SFXEnabled();
    // One snapshot per combination: music on and effects off gives the music snapshot, for
    // instance. These are the combined values, so a remote setting can silence what the player has
    // switched on.
    if (music && effects)
        Transition(m_delegate->GetAllSnapshot());
    else if (music)
        Transition(m_delegate->GetMusicSnapshot());
    else if (effects)
        Transition(m_delegate->GetSFXSnapshot());
    else
        Transition(m_delegate->GetNoneSnapshot());
}

void AudioManager::MuteForAds()
{
    // Leaves the switches untouched, so UpdateChannels can bring back the right snapshot after the
    // ad.
    if (m_delegate) Transition(m_delegate->GetNoneSnapshot());
}

void AudioManager::SaveAudioSettings()
{
    if (auto* core = VTCore::Zirodadu::Core())
    {
        // Stores the player's own choices, not the combined values, so a remote switch-off is not
        // saved as the player's wish.
        core->SetBool(MUSIC_ENABLED_KEY, m_musicEnabled);
        core->SetBool(SFX_ENABLED_KEY, m_sfxEnabled);
    }
}

void AudioManager::HandleOnLoadingFinished(bool)
{
    // Handled once: with the subscription dropped, a later splash event does not apply the
    // snapshot again.
    VTCore::Events::CoreEvents::OnSplashScreenCompleted.Remove(m_splashSubscription);
    m_splashSubscription = {};
    UpdateChannels();
}

void AudioManager::HandleAdStartedShow()
{
    MuteForAds();
}

void AudioManager::HandleAdShown(const std::string&)
{
    UpdateChannels();
}

void AudioManager::HandleAdFailedShow()
{
    // A failed ad has to undo the mute too, or the game would stay silent.
    UpdateChannels();
}

} // namespace VTAudio
