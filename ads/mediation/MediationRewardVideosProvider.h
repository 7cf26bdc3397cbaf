#pragma once

#include "ads/mediation/MediationFullscreenProvider.h"
#include "engine/routines/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace VTAds
{

// The rewarded-video ad units of the settings, run like the interstitial ones. A video ends
// rewarded when the SDK reports the reward before, or within a short wait after, the video is
// closed, and skipped otherwise.
class MediationRewardVideosProvider : public MediationFullscreenProvider
{
public:
    // Seconds of game time a closed video waits for a late reward.
    static constexpr float AD_REWARD_MAX_WAIT_TIME = 0.5f;

    explicit MediationRewardVideosProvider(AdsProviderMediation& adsProvider);
    ~MediationRewardVideosProvider() override;

    void ShowAd(const std::string& placement);
    void AdAttemptCompleted();
    void RewardWatchedAd();
    void ClearAdFlags();
    // The skip timer.
    void WaitBeforeSkippingAd();

protected:
    const std::vector<VTGameSettings::Waterfall>*
    WaterfallRows(const VTGameSettings::AdTypes& units) const override;
    bool IsUnitReady(const std::string& adUnit) const override;
    void LoadUnit(const std::string& adUnit) override;
    void NotifyLoadStarted() override;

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

    bool m_isAdRewarded = false;
    bool m_isAdClosed = false;
    engine::Coroutine m_skipTimer;
};

} // namespace VTAds
