#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "services/audio/AudioChannels.h"
#include "services/audio/AudioClipReference.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class AudioMixer;
class AudioMixerSnapshot;
class AudioSource;
struct Vector3;
} // namespace engine

namespace VTGameSettings
{
class AudioSettings;
} // namespace VTGameSettings

namespace VTAudio
{

class AudioChannel;
class AudioPopUpServices;
class AudioSoundList;

// Plays the game's sounds over numbered channels, one per mixer group, and switches music
// and sound effects through the mixer's four snapshots. A channel plays only while the
// player's switch is on and the remote audio settings, if any, allow it; while a
// full-screen ad shows, everything is muted. Main thread only.
class AudioManager
{
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<engine::AudioMixer> GetAudioMixer() = 0;
        virtual std::shared_ptr<engine::AudioMixerSnapshot> GetAllSnapshot() = 0;
        virtual std::shared_ptr<engine::AudioMixerSnapshot> GetNoneSnapshot() = 0;
        virtual std::shared_ptr<engine::AudioMixerSnapshot> GetMusicSnapshot() = 0;
        virtual std::shared_ptr<engine::AudioMixerSnapshot> GetSFXSnapshot() = 0;
        virtual AudioSoundList* GetAudioSoundList() = 0;
    };

    static constexpr int CHANNEL_ONESHOT = AudioChannels::ONESHOT;
    static constexpr int CHANNEL_MASTER = AudioChannels::MASTER;
    static constexpr int CHANNEL_MUSIC = AudioChannels::MUSIC;
    static constexpr int CHANNEL_SFX = AudioChannels::SFX;

    static constexpr const char* MUSIC_ENABLED_KEY = "MUSIC_ENABLED";
    static constexpr const char* SFX_ENABLED_KEY = "SFX_ENABLED";
    static constexpr const char* MUSIC_ANALYTICS_CONTEXT = "Audio Music";
    static constexpr const char* SFX_ANALYTICS_CONTEXT = "Audio SFX";
    static constexpr const char* CHANNEL_NAME_FORMAT = "{0} Channel ({1})";

    // The audio section of the remote settings document. The settings manager does not exist
    // yet: until it joins, the section comes from this source, and without one (or without a
    // section) the settings count as having no audio section.
    using AudioSettingsSource = std::function<const VTGameSettings::AudioSettings*()>;

    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Subscribes to the ad and splash events; with a delegate, builds a channel per mixer group,
    // reads the player's switches and gives popups their close sound.
    void Initialise(IDelegate* del);
    void SetAudioSettingsSource(AudioSettingsSource source) { m_audioSettingsSource = std::move(source); }

    // A channel outside the list plays the clip once at the world origin.
    void Play(const AudioClipReference* clipRef, int channel, uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    void PlayOneShot(const AudioClipReference* clipRef, int channel, float volume, float pitch);
    // Plays from the channel's current position.
    void PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel, uint64_t delay,
                                     bool force, bool looping, std::function<void()> callback, float pitch);
    // At the world origin, whatever the position.
    void PlayClipAtPoint(const AudioClipReference* clipRef, const engine::Vector3& position);

    // A channel outside the list is ignored.
    void Stop(int channel);
    // These require a channel inside the list: outside it they log and do nothing (or answer
    // null / 0).
    void SetLooping(int channel, bool looping);
    AudioChannel* GetChannel(int channel) const;
    engine::AudioSource* GetAudioSourceForChannel(int channel) const;
    // The source's volume, at once for time 0 or less, else a linear fade over time seconds
    // of scaled time on the shared routine host; a later call does not stop a running fade.
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);
    float GetTrackLength(const AudioClipReference* clipRef) const;
    float GetPlaybackTime(int channel) const;
    int ChannelCount() const { return static_cast<int>(m_channels.size()); }

    // The player's switch combined with the remote one.
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    AudioSoundList* GetAudioSoundList() const;

    // The remote switches alone; true when the settings have no audio section.
    bool IsMusicGameSettingEnabled() const;
    bool IsSfxGameSettingEnabled() const;

    // Moves the mixer to the snapshot the switches give, at once.
    void UpdateChannels();
    void MuteForAds();
    void SaveAudioSettings();

    void HandleOnLoadingFinished(bool comingFromSplash);
    void HandleAdStartedShow();
    void HandleAdShown(const std::string& location);
    void HandleAdFailedShow();

    // The channel object's name for a group.
    static std::string ChannelName(const std::string& groupName, int index);

private:
    AudioChannel* Channel(int channel, const char* operation) const;
    bool InRange(int channel) const { return channel >= 0 && channel < static_cast<int>(m_channels.size()); }
    const VTGameSettings::AudioSettings* RemoteAudioSettings() const;
    void BuildChannels();
    void SendToggled(const char* context, bool enabled);

    IDelegate* m_delegate = nullptr;
    std::vector<engine::Ref<AudioChannel>> m_channels;
    bool m_musicEnabled = true;
    bool m_sfxEnabled = true;
    AudioSettingsSource m_audioSettingsSource;
    engine::EventToken m_splashSubscription;
    std::unique_ptr<AudioPopUpServices> m_popUpServices;
};

} // namespace VTAudio
