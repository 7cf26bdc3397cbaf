#pragma once

#include "ads/AdType.h"
#include "ads/BannerTypes.h"
#include "ads/mediation/MediationAdProviderUtils.h"
#include "platform/ads/MediationSdk.h"

#include <memory>
#include <optional>
#include <string>

namespace engine
{
struct Color;
} // namespace engine

namespace VTAds
{

class AdsProviderMediation;

// The banner ad units of the settings: one banner view per unit, each loading on its own; the
// view of the loaded unit that pays the most is the one shown, never while a full-screen ad is
// on screen.
class MediationBannersProvider
{
public:
    using AdInfo = platform::ads::MediationSdk::AdInfo;
    using ErrorInfo = platform::ads::MediationSdk::ErrorInfo;
    using SdkPosition = platform::ads::MediationSdk::BannerPosition;

    explicit MediationBannersProvider(AdsProviderMediation& adsProvider);
    ~MediationBannersProvider();
    MediationBannersProvider(const MediationBannersProvider&) = delete;
    MediationBannersProvider& operator=(const MediationBannersProvider&) = delete;

    int BestWaterfallIndex = -1;
    // The most recently loaded or paid banner; none once the banner was destroyed.
    std::shared_ptr<MediationImpressionDataWrapper> CurrentImpressionData;

    void UpdateWaterfallData();
    void UpdateBestWaterfallIndex();
    // Creates the views of the units that are neither loaded nor loading.
    void InitialiseBanners();
    void ShowAds();
    // Destroys the current view; the next ShowAds creates it again.
    void StopAds();
    void SetBannersVisible(bool visible);
    void SetBannerPosition(BannerPosition position);
    void SetBackgroundColor(const engine::Color& colour);
    MediationWaterfall GetWaterfallStatus() const;
    const MediationWaterfall& GetWaterfallHistory() const { return m_waterfallHistory; }
    void HandleFullScreenAdStartedEvent(const std::string& providerName);
    void HandleFullScreenAdFinishedEvent(AdType adType);
    void OnGameSettingsUpdated();

    // The unit whose view is the current one, or none.
    std::optional<std::string> CurrentAdUnit() const;

private:
    void OnAdLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdLoadFailed(const std::string& adUnit, const ErrorInfo& error);
    void OnAdClicked(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void OnAdRevenuePaid(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    void CreateView(const std::string& adUnit);
    MediationWaterfallStatusData* FindEntry(const std::string& adUnit);

    AdsProviderMediation& m_adsProvider;
    std::optional<MediationWaterfall> m_waterfallData;
    MediationWaterfall m_waterfallHistory;
    SdkPosition m_bannerPosition = SdkPosition::BottomCenter;
    int m_currentWaterfall = -1;
    bool m_bannerHasBeenDestroyed = false;
    bool m_isFullScreenAdShowing = false;
};

} // namespace VTAds
