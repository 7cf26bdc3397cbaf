#pragma once

#include "ads/mediation/MediationAdProviderUtils.h"
#include "engine/routines/Routine.h"
#include "platform/ads/MediationSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VTAds
{

class AdsProviderMediation;

// The interstitial ad units of the settings: all load at once, the loaded one that pays the
// most is shown, and failed loads are retried with a growing delay in game time.
class MediationInterstitialsProvider
{
public:
    using AdInfo = platform::ads::MediationSdk::AdInfo;
    using ErrorInfo = platform::ads::MediationSdk::ErrorInfo;

    // The retry delay is 2^min(this, failures) seconds.
    static constexpr int MAX_RETRY_EXPONENT = 6;

    explicit MediationInterstitialsProvider(AdsProviderMediation& adsProvider);
    ~MediationInterstitialsProvider();
    MediationInterstitialsProvider(const MediationInterstitialsProvider&) = delete;
    MediationInterstitialsProvider& operator=(const MediationInterstitialsProvider&) = delete;

    // Position of the best loaded unit in the waterfall, or -1.
    int BestWaterfallIndex = -1;
    // The impression of the ad being shown.
    std::shared_ptr<MediationImpressionDataWrapper> CurrentImpressionData;
    // The best loaded unit's impression; otherwise a new empty one on every read.
    std::shared_ptr<MediationImpressionDataWrapper> PendingImpressionData() const;

    void UpdateWaterfallData();
    void UpdateBestWaterfallIndex();
    void LoadAd();
    bool IsAdReady() const;
    void ShowAd(const std::string& placement);
    MediationWaterfall GetWaterfallStatus() const;
    const MediationWaterfall& GetWaterfallHistory() const { return m_waterfallHistory; }
    void OnGameSettingsUpdated();
    void OnApplicationPause(bool isPaused);
    // Runs the action after `time` seconds of game time on the shared routine host.
    engine::Coroutine WaitAndDo(float time, std::function<void()> action);
    // Ends the attempt of the unit (of the current impression when none): its ad no longer counts.
    void AdAttemptCompleted(const std::optional<std::string>& adUnitId);
    void ClearWaterfallIndex(const std::string& adUnitId);
    void ClearCurrentAd() { AdAttemptCompleted(std::nullopt); }
    // Load failures since the last successful load.
    int RetryAttempt() const { return m_retryAttempt; }

private:
    void OnAdLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdLoadFailed(const std::string& adUnit, const ErrorInfo& error);
    void OnAdDisplayed(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdDisplayFailed(const std::string& adUnit, const ErrorInfo& error,
                           const std::optional<AdInfo>& adInfo);
    void OnAdClicked(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdHidden(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdRevenuePaid(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    MediationWaterfallStatusData* FindEntry(const std::string& adUnit);

    AdsProviderMediation& m_adsProvider;
    std::string m_currentAdLocation;
    std::optional<MediationWaterfall> m_waterfallData;
    MediationWaterfall m_waterfallHistory;
    int m_retryAttempt = 0;
    // One retry at a time: a failure while one waits only counts.
    bool m_retryPending = false;
    // Routines still waiting hold this weakly and do nothing once the provider is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace VTAds
