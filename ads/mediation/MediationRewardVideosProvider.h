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

// The rewarded-video ad units of the settings, run like the interstitial ones. A video ends
// rewarded when the SDK reports the reward before, or within a short wait after, the video is
// closed, and skipped otherwise.
class MediationRewardVideosProvider
{
public:
    using AdInfo = platform::ads::MediationSdk::AdInfo;
    using ErrorInfo = platform::ads::MediationSdk::ErrorInfo;

    // Seconds of game time a closed video waits for a late reward.
    static constexpr float AD_REWARD_MAX_WAIT_TIME = 0.5f;
    static constexpr int MAX_RETRY_EXPONENT = 6;

    explicit MediationRewardVideosProvider(AdsProviderMediation& adsProvider);
    ~MediationRewardVideosProvider();
    MediationRewardVideosProvider(const MediationRewardVideosProvider&) = delete;
    MediationRewardVideosProvider& operator=(const MediationRewardVideosProvider&) = delete;

    int BestWaterfallIndex = -1;
    std::shared_ptr<MediationImpressionDataWrapper> CurrentImpressionData;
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
    engine::Coroutine WaitAndDo(float time, std::function<void()> action);
    void AdAttemptCompleted();
    void RewardWatchedAd();
    void ClearAdFlags();
    // The skip timer.
    void WaitBeforeSkippingAd();
    int RetryAttempt() const { return m_retryAttempt; }

private:
    void OnAdLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdLoadFailed(const std::string& adUnit, const ErrorInfo& error);
    void OnAdDisplayed(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdDisplayFailed(const std::string& adUnit, const ErrorInfo& error,
                           const std::optional<AdInfo>& adInfo);
    void OnAdClicked(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdRevenuePaid(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdHidden(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdReceivedReward(const std::string& adUnit, const std::string& label, int amount,
                            const std::optional<AdInfo>& adInfo);
    MediationWaterfallStatusData* FindEntry(const std::string& adUnit);

    AdsProviderMediation& m_adsProvider;
    std::optional<MediationWaterfall> m_waterfallData;
    MediationWaterfall m_waterfallHistory;
    int m_retryAttempt = 0;
    bool m_isAdRewarded = false;
    bool m_isAdClosed = false;
    engine::Coroutine m_skipTimer;
    std::string m_currentAdLocation;
    bool m_retryPending = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace VTAds
