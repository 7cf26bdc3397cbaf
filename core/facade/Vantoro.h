#pragma once

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/routines/Routine.h"
#include "services/haptics/HapticsManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VTAudio
{
class AudioChannel;
struct AudioClipReference;
} // namespace VTAudio

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace VTCore
{

// Static shortcuts through which the game's code uses the framework. Nearly every operation is
// one call on the facade; they are meant for code that runs once the main scene's services
// are installed, and one that finds its access object missing throws std::logic_error.
// Main thread only.
class Vantoro
{
public:
    using Callback = std::function<void()>;
    using HapticType = VTHaptics::HapticsManager::HapticType;
    using Clips = std::vector<const VTAudio::AudioClipReference*>;

    // Shown when a rewarded video could not be had.
    static constexpr const char* KEY_NO_AD_TO_SHOW = "PopupNoConnection.NoAdToShow";

    static std::shared_ptr<const VTGameSettings::GameSettings> GetGameSettings();

    static std::string GetLocalisedText(const std::string& key);
    // The localised text used as a composite format: "{0}", "{1}" ... become the arguments.
    static std::string GetLocalisedText(const std::string& key, const std::vector<std::string>& formatting);

    // Plays only while sound effects are enabled.
    static void PlaySFX(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                        Callback callback, int channel, float pitch);
    // Plays only while sound effects are enabled.
    static void PlayOneShotSFX(const VTAudio::AudioClipReference* clip, float volume, int channel,
                               float pitch);
    // A uniformly chosen clip, whatever the sound-effect switch says; nothing for no clips.
    static void PlayRandomOneShotSFX(const Clips& clips, float volume, int channel, float pitch);
    // Also the volume and then the pitch uniformly within their ranges, both ends included.
    static void PlayRandomOneShotSFX(const Clips& clips, float volumeMin, float volumeMax, int channel,
                                     float pitchMin, float pitchMax);
    static void PlayMusic(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force,
                          bool looping, Callback callback, int channel, float pitch);
    static void StopSFX(int channel);
    static VTAudio::AudioChannel* GetChannel(int channel);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);

    static void TriggerHaptics(HapticType type);
    static void TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type,
                                    bool useRealTime, Callback onComplete);

    static void EnableBannerAds(bool enabled);
    static void ShowInterstitialAd(const std::string& location, Callback finished);
    // Offline: the info popup, and fail once it closes. Otherwise the ad: success when watched
    // to the end; fail (which may be empty) for every other end, after the matching popup.
    static void ShowRewardAd(const std::string& location, Callback success, Callback fail);
    // Counts one rewarded-video offer into the open analytics event.
    static void IncreaseRewardAdOfferedCount();

    static bool CheckCanPlay(Callback closeCallback);
    static bool IsInAirplaneMode();

    static void TryShowSubscriptionPopup();
    // The store is not asked.
    static bool ShowIAPS() { return true; }
    static bool TryToShowSpecialOfferAtLocation(const std::string& location);

    static void RecordNewPlay();
    static void ShowRateUs();
    // An empty override keeps the popup's own body text.
    static void ShowPopUpInfo(Callback closedCallback, const std::string& overrideBodyText = "");

    // Writes every changed bucket and flushes the preference store.
    static void Save();

    static int GetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey = "");
    static float GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey = "");
    static bool GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey = "");
    static int64_t GetLong(const std::string& bucketKey, int64_t defaultValue,
                           const std::string& subKey = "");
    static std::string GetString(const std::string& bucketKey, const std::string& defaultValue,
                                 const std::string& subKey = "");
    static void SetInt(const std::string& bucketKey, int value, const std::string& subKey = "");
    static void SetFloat(const std::string& bucketKey, float value, const std::string& subKey = "");
    static void SetBool(const std::string& bucketKey, bool value, const std::string& subKey = "");
    static void SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey = "");
    static void SetString(const std::string& bucketKey, const std::string& value,
                          const std::string& subKey = "");
    template <typename T>
    static std::vector<T> GetList(const std::string& bucketKey, const std::string& subKey = "")
    {
        return Core().GetList<T>(bucketKey, subKey);
    }
    template <typename K, typename V>
    static std::map<K, V> GetDictionary(const std::string& bucketKey, const std::string& subKey = "")
    {
        return Core().GetDictionary<K, V>(bucketKey, subKey);
    }
    template <typename T>
    static void SetList(const std::string& bucketKey, const std::vector<T>& value,
                        const std::string& subKey = "")
    {
        Core().SetList(bucketKey, value, subKey);
    }
    template <typename K, typename V>
    static void SetDictionary(const std::string& bucketKey, const std::map<K, V>& value,
                              const std::string& subKey = "")
    {
        Core().SetDictionary(bucketKey, value, subKey);
    }
    // The stored int (defaultValue when absent) plus increment, stored back and answered.
    static int IncrementAndSetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey,
                                  int increment);

    // Calls action after delay seconds (real time when ignoreTimeScale) on the shared routine
    // host; the handle stops it early.
    static engine::Coroutine Invoke(Callback action, float delay, bool ignoreTimeScale);
    // Starts InvokeRepeatingCoroutine on the shared routine host.
    static engine::Coroutine InvokeRepeating(Callback action, float delay, float repeatRate, int repetitions,
                                             bool ignoreTimeScale);
    // Waits delay seconds of game time, then calls action every repeatRate seconds (real time
    // when ignoreTimeScale); ends one repeatRate after the last of a positive count of calls,
    // and never ends for 0 or a negative count.
    static engine::Routine InvokeRepeatingCoroutine(Callback action, float delay, float repeatRate,
                                                    int repetitions, bool ignoreTimeScale);

    // Starts the progress manager's current stage and level; stageNumber is not used.
    static void StartStage(int stageNumber);
    static void FailStage(int score, int stageNumber);
    static bool CompleteStage(int levelSize, int score, int stageNumber);
    static int CurrentLevel();
    static int CurrentStage();

private:
    static Zirodadu::CoreAccess& Core();
};

} // namespace VTCore
