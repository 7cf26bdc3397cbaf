#pragma once

#include "ads/BannerTypes.h"
#include "ads/VideoResult.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
struct Color;
} // namespace engine

namespace VTAds
{

class AdsInterface;
class AdsProviderBase;
class AdsProviderChecker;
class AdSystemBanners;
class AdSystemBase;
class AdSystemInterstitials;
class AdSystemNative;
class AdSystemRewardVideos;

// The entry point of the ad layer: one ad system per format, the providers the remote
// waterfalls name (taken into use once each), started at priority 3 of the start-up pop-up
// queue; it forwards consent, pause, enabling and the frame tick to the providers in use.
// The game reaches it through the facade's ads access. Main thread only.
class AdsManager : public engine::Behaviour
{
    ENGINE_COMPONENT(AdsManager, "VTAds.AdsManager")
public:
    static constexpr int ADS_QUEUE_PRIORITY = 3;
    static constexpr const char* QUEUE_OPERATION = "InitialiseAdSystems";

    AdsManager();
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    void Initialise(AdsInterface* adsInterface);
    void CreateAdSystems();
    // Run once by the start-up pop-up queue.
    void InitialiseAdSystems();
    std::vector<AdsProviderBase*> GetAdSystemProviders(AdSystemBase& adSystem);
    void SetAvailableProviders(AdSystemBase& adSystem, const std::vector<AdsProviderBase*>& providers);
    void AddProvidersToUse(AdsProviderBase* provider);
    bool CheckIfProviderNamesMatch(const std::string& providerName) const;
    const std::vector<AdsProviderBase*>& GetProvidersInProject() const { return m_providersToUse; }
    void SendActiveMediatorsAnalyticsEvent();
    void CoreInitialisationCompleted();
    // The no-ads switch.
    void SetAdsEnabled(bool enabled);
    void ConfigureAdsEnabled();
    void HandleProductsStateUpdated();
    // A provider's fault does not keep consent from the others.
    void SetConsent(bool canTrack);
    void DoOnApplicationPause(bool isPaused);

    bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish,
                               bool skipCoolDown);
    void ShowRewardAdAd(const std::string& location, std::function<void(VideoResult)> onFinish);
    void ShowNativeAd(const std::string& location, const std::any& view,
                      std::function<void()> onAdShowCompleted);
    // Dropped while a full-screen ad is showing; the banner-status event is raised either way.
    void EnableBannerAds(bool enabled);
    bool GetBannerAdsEnabled() const;
    float GetBannersHeight() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(const engine::Color& colour);

    AdSystemInterstitials* Interstitials() const { return m_intsSystem.get(); }
    AdSystemRewardVideos* RewardVideos() const { return m_rvsSystem.get(); }
    AdSystemBanners* Banners() const { return m_bannersSystem.get(); }
    AdSystemNative* Native() const { return m_nativeSystem.get(); }
    bool AdSystemsInitialised() const { return m_adSystemsInitialised; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<AdsProviderBase*> m_providersToUse;
    AdsInterface* m_adsInterface = nullptr;
    std::unique_ptr<AdSystemInterstitials> m_intsSystem;
    std::unique_ptr<AdSystemRewardVideos> m_rvsSystem;
    std::unique_ptr<AdSystemBanners> m_bannersSystem;
    std::vector<AdSystemBase*> m_adSystems;
    std::unique_ptr<AdSystemNative> m_nativeSystem;
    std::unique_ptr<AdsProviderChecker> m_providerChecker;
    bool m_adSystemsInitialised = false;
};

} // namespace VTAds
