#pragma once

#include "ads/AdType.h"
#include "ads/BannerTypes.h"
#include "ads/systems/AdSystemBase.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
struct Color;
} // namespace engine

namespace VTAds
{

// Keeps one banner loaded from the provider that wins the banner waterfall, with a background
// behind it. Banners stay off until the game switches them on. A full-screen ad of another
// provider takes the banner down until it finishes. Loads are retried after a wait that starts
// at 10 seconds, doubles after every wait and returns to 10 seconds whenever a banner loads.
class AdSystemBanners : public AdSystemBase
{
public:
    using BannerPosition = VTAds::BannerPosition;
    using BannerSize = VTAds::BannerSize;

    // Gives the background's template (a prefab path; empty for none).
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetBannerBackgroundPrefab() = 0;
    };

    // Seconds of real time.
    static constexpr float AD_RELOAD_WAIT_TIME = 10.f;

    AdSystemBanners();
    ~AdSystemBanners() override;

    void Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del);
    void LoadBanner();
    void DestroyBanner();
    void StartBannerCoroutine();
    void SelectPossibleWinningAdProviderFromWaterfall();
    void ShowBannerBackground();

    void EnableBannerAds(bool enabled);
    bool AdsEnabled() const { return m_adsEnabled && m_bannerAdsEnabled; }
    bool BannerAdsEnabled() const { return m_bannerAdsEnabled; }
    void SetBannerSize(BannerSize size);
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(const engine::Color& colour);
    virtual float GetBannerHeight() { return m_maxBannersHeight; }

    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    void SetAdsEnabled(bool enabled) override;
    void ProductsStateUpdated() override { LoadBanner(); }
    const std::vector<std::string>* GetWaterfallFromAdsPlacementProvider(
        const VTGameSettings::AdPlacementProviderWaterfall& settings) override;
    void DealProviderAd() override;
    std::unique_ptr<VTAnalytics::Analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;

    bool BannerLoaded() const { return m_bannerLoaded; }
    bool BannerLoadingOrShowing() const { return m_bannerLoadingOrShowing; }
    float AdReloadTime() const { return m_adReloadTime; }
    bool ReloadWaiting() const { return static_cast<bool>(m_bannerLoadCoroutine); }
    engine::GameObject* BannerBackground() const { return m_bannerBackground.Get(); }

private:
    engine::Routine WaitLoadBanner();
    void StopBannerCoroutine();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void OnBannerClicked();
    void OnBannerScreenPresented();
    void OnBannerScreenDismissed();
    void OnFullscreenAdStarted(const std::string& providerName);
    void OnFullscreenAdFinished(AdType adType);

    IDelegate* m_delegate = nullptr;
    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_bannerLoaded = false;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    float m_maxBannersHeight = 0.f;
    engine::Ref<engine::GameObject> m_bannerBackground;
    engine::Coroutine m_bannerLoadCoroutine;
    bool m_bannerDestroyedOnAdPlayed = false;
    // The one subscription of ShowBannerBackground to the banner-loaded event, while it stands.
    engine::EventToken m_showBackgroundToken;
};

} // namespace VTAds
