#pragma once

#include "ads/BannerTypes.h"
#include "ads/impressions/CoreAdImpressionData.h"
#include "ads/impressions/CoreCompetitorImpressionData.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "core/variant/Variant.h"
#include "engine/core/Event.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
struct Color;
} // namespace engine

namespace VTAds
{

// The contract between the ad layer and one ad-mediation provider. Every operation has a
// neutral default, so a provider overrides only the formats it serves. Providers answer
// asynchronously through the static events below, on the main thread.
class AdsProviderBase
{
public:
    using Callback = std::function<void()>;

    virtual ~AdsProviderBase() = default;

    // May run several times on one instance: once per format that names the provider, plus once.
    virtual void Init(engine::GameObject* parentObject);
    virtual void OnEnable();
    virtual void OnDisable();
    virtual int GetWaterfallIndex();
    virtual bool IsInterstitialReady();
    virtual bool IsNativeReady();
    virtual void DealInterstial();
    virtual void DealRewards();
    virtual void DealBanners();
    virtual void DealNatives();
    // The callback runs only when an ad was really asked to show.
    virtual void ShowInterstitial(const std::string& location, Callback adShowCalledCallback);
    virtual bool IsInterstitialPlacementCapped(const std::string& location);
    virtual bool IsRewardedVideoAvailable(const std::string& location);
    virtual void ShowRewardedVideo(const std::string& location, Callback adShowCalledCallback);
    virtual void OnApplicationPause(bool isPaused);
    // Seconds since the previous frame, unscaled.
    virtual void Update(float time);
    virtual void LoadBanner();
    virtual void SetBannerPosition(BannerPosition pos);
    virtual void SetBannerSize(BannerSize size);
    virtual void SetBannerBackgroundColor(const engine::Color& colour);
    virtual void DestroyBanner();
    virtual void SetConsent(bool consented);
    virtual void LoadNativeAd();
    virtual void ShowNativeAd(const std::string& location, const std::any& nativeAdView,
                              Callback adShowCalledCallback);
    virtual void DestroyNative();
    virtual bool IsNativeAdAvailable(const std::string& location);
    virtual VTCore::VariantTable GetWaterfallStatusData();
    virtual void SetBannersVisible(bool visible) = 0;
    // Constant for a provider; the settings name providers by it.
    virtual std::string GetProviderName() const = 0;
    virtual float GetBannerHeight() = 0;
    virtual void ClearInterstitial() = 0;
    // A record only while the provider holds a loaded ad of that format.
    virtual std::optional<CoreMediatorImpressionData> GetCoreInterstitialImpressionData() = 0;
    virtual std::optional<CoreMediatorImpressionData> GetCoreRewardImpressionData() = 0;
    virtual std::optional<CoreMediatorImpressionData> GetCoreBannerImpressionData() = 0;
    virtual std::optional<CoreMediatorImpressionData> GetCoreNativeImpressionData() = 0;
    virtual void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& competitorData) = 0;
    virtual void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& competitorData) = 0;
    virtual void SetCompetitorDataBanner(const CoreCompetitorImpressionData& competitorData) = 0;
    virtual void SetCompetitorDataNative(const CoreCompetitorImpressionData& competitorData) = 0;

    bool IsProvidingInterstitials() const { return m_providingInt; }
    bool IsProvidingRewardVideo() const { return m_providingRV; }
    bool IsProvidingBanner() const { return m_providingBanner; }
    bool IsProvidingNative() const { return m_providingNative; }

    // By name; an absent provider has no name, so two absent providers match.
    static bool DoProvidersNamesMatch(const AdsProviderBase* firstProvider,
                                      const AdsProviderBase* secondProvider);
    // One new instance of every concrete provider of the program, in declaration order.
    static std::vector<std::unique_ptr<AdsProviderBase>> GetAllProjectProviders();

    static engine::Event<> OnInterstitialAdReadyEvent;
    static engine::Event<> OnInterstitialAdLoadEvent;
    static engine::Event<const std::string&> OnInterstitialAdLoadFailedEvent;
    static engine::Event<> OnInterstitialAdShowSucceededEvent;
    static engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    // The ad location.
    static engine::Event<const std::string&> OnInterstitialAdClickedEvent;
    static engine::Event<const CoreAdImpressionData&> OnInterstitialAdStartedEvent;
    // The ad unit.
    static engine::Event<const std::string&> OnInterstitialAdFinishedEvent;
    static engine::Event<> OnBannerAdLoadedEvent;
    static engine::Event<const std::string&> OnBannerAdLoadFailedEvent;
    static engine::Event<> OnBannerAdClickedEvent;
    static engine::Event<> OnBannerAdScreenPresentedEvent;
    static engine::Event<> OnBannerAdScreenDismissedEvent;
    static engine::Event<> OnBannerAdLeftApplicationEvent;
    static engine::Event<> OnRewardedAdLoadEvent;
    static engine::Event<> OnRewardedVideoAdLoadedEvent;
    static engine::Event<const CoreAdImpressionData&> OnRewardedVideoAdStartedEvent;
    static engine::Event<> OnRewardedVideoAdRewardedEvent;
    // The error code and message.
    static engine::Event<int, const std::string&> OnRewardedVideoAdShowFailedEvent;
    static engine::Event<const std::string&> OnRewardedVideoAdClickedEvent;
    static engine::Event<> OnRewardedVideoAdSkippedEvent;
    static engine::Event<> OnNativeAdLoadedEvent;
    static engine::Event<const std::string&> OnNativeAdLoadFailedEvent;
    static engine::Event<> OnNativeAdShowSucceededEvent;
    static engine::Event<> OnNativeAdClickedEvent;
    static engine::Event<> OnNativeAdStartedEvent;
    static engine::Event<const std::string&> OnNativeAdFinishedEvent;

    static void OnInterstitialAdReady();
    static void OnInterstitialAdLoad();
    static void OnInterstitialAdLoadFailed(const std::string& error);
    static void OnInterstitialAdShowSucceeded();
    static void OnInterstitialAdShowFailed(const std::string& error);
    static void OnInterstitialAdClicked(const std::string& location);
    static void OnInterstitialAdStarted(const CoreAdImpressionData& impressionData);
    static void OnInterstitialAdFinished(const std::string& adUnitIdentifier);
    static void OnBannerAdLoaded();
    static void OnBannerAdLoadFailed(const std::string& error);
    static void OnBannerAdClicked();
    static void OnBannerAdScreenPresented();
    static void OnBannerAdScreenDismissed();
    static void OnBannerAdLeftApplication();
    static void OnRewardedAdLoad();
    static void OnRewardedVideoAdLoaded();
    static void OnRewardedVideoAdStarted(const CoreAdImpressionData& impressionData);
    static void OnRewardedVideoAdRewarded();
    static void OnRewardedVideoAdShowFailed(int errorCode, const std::string& error);
    static void OnRewardedVideoAdClicked(const std::string& location);
    static void OnRewardedVideoAdSkipped();
    static void OnNativeAdLoaded();
    static void OnNativeAdLoadFailed(const std::string& error);
    static void OnNativeAdShowSucceeded();
    static void OnNativeAdClicked();
    static void OnNativeAdStarted();
    static void OnNativeAdFinished(const std::string& adUnitIdentifier);

    // Drops every subscription; run for each new engine.
    static void ResetEvents();

private:
    // Set by dealing a format, never cleared.
    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
    bool m_providingNative = false;
};

} // namespace VTAds
