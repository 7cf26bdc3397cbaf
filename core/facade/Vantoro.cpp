/*
 * Forwards static calls to the access objects held by Zirodadu, looking each one up again on every
 * call, so no pointer is kept here across a Zirodadu::Reset. Require stands between the two and
 * turns a null access object into an exception. Most methods only pass their arguments on; the
 * ones with logic of their own pick random clips, route the result of a reward ad, add to a stored
 * int or run delayed and repeated calls. Those timed calls depend on the CoroutineHelper host
 * instead of an access object, and without it they do nothing rather than throw.
 */
#include "core/facade/Vantoro.h"

#include "ads/AdsAccess.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/RewardAdOfferedSchema.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/text/CompositeFormat.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "market/MarketAccess.h"
#include "services/audio/AudioAccess.h"
#include "services/haptics/HapticsAccess.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/rating/RatingAccess.h"
#include "services/routines/CoroutineUtils.h"
#include "settings/GameSettingsAccess.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace VTCore
{

namespace
{

// Using a shortcut before its service is installed is a fault of the caller.
template <typename Access> Access& Require(Access* access, const char* what)
{
    // Ads() called before its installation, for example, throws "Vantoro: the ads access is not
    // installed yet". The null test must come before the dereference below.
    if (!access) throw std::logic_error(std::string("Vantoro: ") + what + " is not installed yet");
    return *access;
}

Zirodadu::AudioAccess& Audio()
{
    return Require(Zirodadu::Audio(), "the audio access");
}
Zirodadu::AdsAccess& Ads()
{
    return Require(Zirodadu::Ads(), "the ads access");
}
Zirodadu::GameCoreAccess::ProgressManagerAccess& Progress()
{
    // Two checks, because the game-core access can exist while its progress access is null. Each
    // has its own message, so the log tells which one was absent.
    Zirodadu::GameCoreAccess& gameCore = Require(Zirodadu::GameCore(), "the game-core access");
    return Require(gameCore.ProgressManager(), "the progress access");
}

// A clip at a uniform index below the count.
const VTAudio::AudioClipReference* PickClip(const Vantoro::Clips& clips)
{
    // The list must not be empty, and both callers return early for that case. With three clips
    // the integer range is 0 to 3 with the upper end left out, giving index 0, 1 or 2.
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

} // namespace

Zirodadu::CoreAccess& Vantoro::Core()
{
    return Require(Zirodadu::Core(), "the core access");
}

std::shared_ptr<const VTGameSettings::GameSettings> Vantoro::GetGameSettings()
{
    // The shared pointer keeps the settings object alive for as long as the caller holds it, and
    // its const type rules out changes through it.
    return Require(Zirodadu::GameSettings(), "the game-settings access").GetGameSettings();
}

std::string Vantoro::GetLocalisedText(const std::string& key)
{
    return Require(Zirodadu::Localisation(), "the localisation access").GetLocalisedString(key);
}

std::string Vantoro::GetLocalisedText(const std::string& key, const std::vector<std::string>& formatting)
{
    // Only the format text is looked up. The arguments are passed as given, so a caller that wants
    // one of them localised must look it up first.
    return CompositeFormat(GetLocalisedText(key), formatting);
}

void Vantoro::PlaySFX(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                      Callback callback, int channel, float pitch)
{
    // The switch is read at the moment of the call. While it is off the request is dropped, not
    // queued, and the callback is destroyed without being called, so no game step should wait on
    // it.
    if (Audio().SFXEnabled())
        Audio().PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Vantoro::PlayOneShotSFX(const VTAudio::AudioClipReference* clip, float volume, int channel, float pitch)
{
    if (Audio().SFXEnabled()) Audio().PlayOneShotSFX(clip, volume, channel, pitch);
}

void Vantoro::PlayRandomOneShotSFX(const Clips& clips, float volume, int channel, float pitch)
{
    // Tested before Audio(), so an empty list is a quiet no-op even when the audio access is not
    // installed.
    if (clips.empty()) return;
    Audio().PlayOneShotSFX(PickClip(clips), volume, channel, pitch);
}

void Vantoro::PlayRandomOneShotSFX(const Clips& clips, float volumeMin, float volumeMax, int channel,
                                   float pitchMin, float pitchMax)
{
    if (clips.empty()) return;
    const VTAudio::AudioClipReference* clip = PickClip(clips);
    // Volume and pitch are drawn in statements of their own because C++ does not fix the order in
    // which call arguments are evaluated. This keeps the sequence of draws at clip, volume, pitch.
    const float volume = engine::Random::Range(volumeMin, volumeMax);
    const float pitch = engine::Random::Range(pitchMin, pitchMax);
    Audio().PlayOneShotSFX(clip, volume, channel, pitch);
}

void Vantoro::PlayMusic(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                        Callback callback, int channel, float pitch)
{
    // Unlike PlaySFX, no switch is tested here; the request goes to the audio access in every
    // case.
    Audio().PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Vantoro::StopSFX(int channel)
{
    Audio().Stop(channel);
}

VTAudio::AudioChannel* Vantoro::GetChannel(int channel)
{
    return Audio().GetChannel(channel);
}

void Vantoro::SetChannelVolume(int channel, float volume)
{
    Audio().SetChannelVolume(channel, volume);
}

void Vantoro::SetChannelVolumeInTime(int channel, float volume, float time)
{
    Audio().SetChannelVolumeInTime(channel, volume, time);
}

void Vantoro::TriggerHaptics(HapticType type)
{
    Require(Zirodadu::Haptics(), "the haptics access").Trigger(type);
}

void Vantoro::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type,
                                  bool useRealTime, Callback onComplete)
{
    Require(Zirodadu::Haptics(), "the haptics access")
        .TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, type, useRealTime, std::move(onComplete));
}

void Vantoro::EnableBannerAds(bool enabled)
{
    Ads().SetBannerAdsEnabled(enabled);
}

void Vantoro::ShowInterstitialAd(const std::string& location, Callback finished)
{
    Ads().ShowInterstitialAd(location, std::move(finished));
}

void Vantoro::ShowRewardAd(const std::string& location, Callback success, Callback fail)
{
    // Reachability is tested before the ads access is looked up, so the offline path needs only
    // the core access for its popup.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    {
        ShowPopUpInfo(
            [fail = std::move(fail)]
            {
                if (fail) fail();
            });
        // The return is needed: fail now belongs to the popup's closure, and going on to the ad
        // would hand over a moved-from callback.
        return;
    }
    // The closure owns both callbacks until the result arrives, which may be after this method has
    // returned. Anything they refer to must live that long.
    Ads().ShowRewardAd(location,
                       [success = std::move(success), fail = std::move(fail)](VTAds::VideoResult result)
                       {
                           switch (result)
                           {
                           case VTAds::VideoResult::Finished:
                               // Success returns straight away, while the other cases break out of
                               // the switch to reach the shared fail call below it.
                               if (success) success();
                               return;
                           case VTAds::VideoResult::Failed:
                               // The popup gets an empty closed callback, so fail runs as soon as
                               // ShowPopUpInfo returns. In the offline path above it waits for the
                               // popup to close.
                               ShowPopUpInfo({}, GetLocalisedText(KEY_NO_AD_TO_SHOW));
                               break;
                           case VTAds::VideoResult::FailedNoInternet:
                               ShowPopUpInfo({});
                               break;
                           // The player ended the video early, so there is nothing to explain: no
                           // popup, but fail is still called.
                           case VTAds::VideoResult::Skipped:
                               break;
                           }
                           // Calling an empty std::function throws std::bad_function_call, hence
                           // the test here and on success.
                           if (fail) fail();
                       });
}

void Vantoro::IncreaseRewardAdOfferedCount()
{
    auto* event = Require(Zirodadu::Analytics(), "the analytics access")
                      .GetOrJoinEvent<VTAnalytics::Analytics::RewardAdOfferedSchema>();
    // Without an event the offer goes uncounted. Otherwise the count is read and written on the
    // same event, so 2 becomes 3.
    if (event) event->SetOfferedCount(event->OfferedCount() + 1);
}

bool Vantoro::CheckCanPlay(Callback closeCallback)
{
    return Core().CheckForConnectionToPlay(std::move(closeCallback));
}

bool Vantoro::IsInAirplaneMode()
{
    return Core().IsAirplaneMode();
}

void Vantoro::TryShowSubscriptionPopup()
{
    (void)Require(Zirodadu::Market(), "the market access").TryShowGameSubscriptionPopUp();
}

bool Vantoro::TryToShowSpecialOfferAtLocation(const std::string& location)
{
    return Require(Zirodadu::Market(), "the market access").TryToShowSpecialOfferAtLocation(location, true);
}

void Vantoro::RecordNewPlay()
{
    // An installed core access may still hold no use statistics, so the manager is checked as
    // well. Here that throws, whereas CoreAccess's own operations answer a neutral value.
    Require(Core().GetUseStats(), "the use statistics").RecordANewPlay();
}

void Vantoro::ShowRateUs()
{
    Require(Zirodadu::Rating(), "the rating access").TryShowRatingPopUp();
}

void Vantoro::ShowPopUpInfo(Callback closedCallback, const std::string& overrideBodyText)
{
    Core().ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
}

void Vantoro::Save()
{
    // The Set shortcuts below do not call this themselves; a caller that needs its values written
    // by a certain moment calls Save after them.
    Core().SaveBucketData();
}

int Vantoro::GetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey)
{
    return Core().GetInt(bucketKey, defaultValue, subKey);
}
float Vantoro::GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey)
{
    return Core().GetFloat(bucketKey, defaultValue, subKey);
}
bool Vantoro::GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey)
{
    return Core().GetBool(bucketKey, defaultValue, subKey);
}
int64_t Vantoro::GetLong(const std::string& bucketKey, int64_t defaultValue, const std::string& subKey)
{
    return Core().GetLong(bucketKey, defaultValue, subKey);
}
std::string Vantoro::GetString(const std::string& bucketKey, const std::string& defaultValue,
                               const std::string& subKey)
{
    return Core().GetString(bucketKey, defaultValue, subKey);
}
void Vantoro::SetInt(const std::string& bucketKey, int value, const std::string& subKey)
{
    Core().SetInt(bucketKey, value, subKey);
}
void Vantoro::SetFloat(const std::string& bucketKey, float value, const std::string& subKey)
{
    Core().SetFloat(bucketKey, value, subKey);
}
void Vantoro::SetBool(const std::string& bucketKey, bool value, const std::string& subKey)
{
    Core().SetBool(bucketKey, value, subKey);
}
void Vantoro::SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey)
{
    Core().SetLong(bucketKey, value, subKey);
}
void Vantoro::SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey)
{
    Core().SetString(bucketKey, value, subKey);
}

int Vantoro::IncrementAndSetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey,
                                int increment)
{
    // With 4 stored and an increment of 3, 7 is stored and returned; with nothing stored, a
    // default of 10 and an increment of 1, the result is 11. A negative increment counts down. The
    // caller must keep the sum within int, since signed overflow is undefined.
    const int value = GetInt(bucketKey, defaultValue, subKey) + increment;
    SetInt(bucketKey, value, subKey);
    return value;
}

engine::Coroutine Vantoro::Invoke(Callback action, float delay, bool ignoreTimeScale)
{
    CoroutineHelper* host = CoroutineHelper::Instance();
    // Without a host the action is dropped and an empty handle comes back, so a caller can't take
    // the return as proof that the action will run.
    if (!host) return {};
    // Moving action in both branches is fine because only the chosen branch is evaluated.
    return host->Run(ignoreTimeScale ? VTGameCore::CoroutineUtils::DelayRealtime(delay, std::move(action))
                                     : VTGameCore::CoroutineUtils::Delay(delay, std::move(action)));
}

engine::Coroutine Vantoro::InvokeRepeating(Callback action, float delay, float repeatRate, int repetitions,
                                           bool ignoreTimeScale)
{
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (!host) return {};
    return host->Run(
        InvokeRepeatingCoroutine(std::move(action), delay, repeatRate, repetitions, ignoreTimeScale));
}

// The parameters are taken by value so that they live in the coroutine's frame. A reference would
// dangle once InvokeRepeating had returned and the routine resumed.
engine::Routine Vantoro::InvokeRepeatingCoroutine(Callback action, float delay, float repeatRate,
                                                  int repetitions, bool ignoreTimeScale)
{
    // The first wait is in game time even when the repeats are not.
    co_yield engine::WaitForSeconds{delay};
    // With delay 2, repeatRate 1 and repetitions 3, action runs at 2, 3 and 4 seconds and the
    // routine ends at 5. The call comes before the count, so even a count of 1 runs it once.
    while (true)
    {
        if (action) action();
        // Counted down only while positive, so an endless count never wraps round.
        const bool last = repetitions > 0 && --repetitions == 0;
        // repeatRate is the gap in seconds, not a frequency: 0.5 gives about two calls a second.
        // The clock is chosen anew on each pass.
        if (ignoreTimeScale)
            co_yield engine::WaitForSecondsRealtime{repeatRate};
        else
            co_yield engine::WaitForSeconds{repeatRate};
        if (last) co_return;
    }
}

// The argument is ignored, so StartStage(1) and StartStage(7) make the same call, while FailStage
// and CompleteStage do pass their stage number on.
void Vantoro::StartStage(int)
{
    Progress().StartStage(-1, -1, "");
}

void Vantoro::FailStage(int score, int stageNumber)
{
    Progress().FailStage(score, stageNumber, "");
}

bool Vantoro::CompleteStage(int levelSize, int score, int stageNumber)
{
    return Progress().CompleteStage(levelSize, score, stageNumber, "");
}

// Reads the progress access on each call, so the answer follows the progress manager and is not a
// copy kept here.
int Vantoro::CurrentLevel()
{
    return Progress().GetCurrentLevel();
}

int Vantoro::CurrentStage()
{
    return Progress().GetCurrentStage();
}

} // namespace VTCore
