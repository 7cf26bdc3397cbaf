#pragma once

#include "ads/mediation/MediationFullscreenProvider.h"

#include <optional>
#include <string>
#include <vector>

namespace VTAds
{

// The interstitial ad units of the settings: all load at once, the loaded one that pays the
// most is shown, and failed loads are retried with a growing delay in game time.
class MediationInterstitialsProvider : public MediationFullscreenProvider
{
public:
    explicit MediationInterstitialsProvider(AdsProviderMediation& adsProvider);
    ~MediationInterstitialsProvider() override;

    void ShowAd(const std::string& placement);
    // Ends the attempt of the unit (of the current impression when none): its ad no longer counts.
    void AdAttemptCompleted(const std::optional<std::string>& adUnitId);
    void ClearWaterfallIndex(const std::string& adUnitId);
    void ClearCurrentAd() { AdAttemptCompleted(std::nullopt); }

protected:
    const std::vector<VTGameSettings::Waterfall>*
    WaterfallRows(const VTGameSettings::AdTypes& units) const override;
    int SingleWaterfallCount(const VTGameSettings::AdSettings& adSettings) const override;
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
    void OnAdHidden(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdRevenuePaid(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
};

} // namespace VTAds
