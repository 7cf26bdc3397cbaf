#pragma once

#include "ads/impressions/MediationImpressionDataWrapper.h"
#include "ads/mediation/MediationAdProviderUtils.h"
#include "ads/providers/AdsProviderBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VTAds
{

class MediationInterstitialsProvider;
class MediationRewardVideosProvider;
class MediationBannersProvider;

// The program's ad provider over the ad-mediation SDK: it starts the SDK, runs one ad-unit
// waterfall per format it was dealt once the SDK is initialised, builds the neutral impression
// records and reports every impression as "ad_impression_unified". It serves no native ads.
class AdsProviderMediation : public AdsProviderBase
{
public:
    static constexpr const char* PROVIDER_NAME = "MEDIATION";
    static constexpr std::int64_t JSON_MAX_CHARACTER_COUNT = 4000;
    static constexpr int BANNER_HEIGHT_DP = 60;
    static constexpr int BANNER_HEIGHT_IPAD_DP = 90;
    // Inches of screen diagonal from which a device counts as a tablet.
    static constexpr float TABLET_DIAGONAL_SCREEN_SIZE = 6.5f;
    // The environment setting that holds the SDK key issued for the application; when it is set,
    // it alone counts.
    static constexpr const char* SDK_KEY_VARIABLE = "TAZZAROLL_MEDIATION_SDK_KEY";
    // Otherwise the key comes from the packaged build settings of the SDK, under "sdkKey".
    static constexpr const char* SDK_SETTINGS_RESOURCE = "Configs/MediationSdk.json";
    static constexpr const char* SDK_SETTINGS_KEY = "sdkKey";
    static constexpr std::size_t SDK_KEY_LENGTH = 86;

    AdsProviderMediation();
    ~AdsProviderMediation() override;

    void Init(engine::GameObject* parentObject) override;
    int GetWaterfallIndex() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& location, Callback adShowCalledCallback) override;
    bool IsRewardedVideoAvailable(const std::string& location) override;
    void ShowRewardedVideo(const std::string& location, Callback adShowCalledCallback) override;
    void OnApplicationPause(bool isPaused) override;
    void LoadBanner() override;
    void SetBannerPosition(BannerPosition pos) override;
    void SetBannerBackgroundColor(const engine::Color& colour) override;
    void DestroyBanner() override;
    void SetConsent(bool consented) override;
    VTCore::VariantTable GetWaterfallStatusData() override;
    void SetBannersVisible(bool visible) override;
    std::string GetProviderName() const override { return PROVIDER_NAME; }
    float GetBannerHeight() override;
    void ClearInterstitial() override;
    std::optional<CoreMediatorImpressionData> GetCoreInterstitialImpressionData() override;
    std::optional<CoreMediatorImpressionData> GetCoreRewardImpressionData() override;
    std::optional<CoreMediatorImpressionData> GetCoreBannerImpressionData() override;
    std::optional<CoreMediatorImpressionData> GetCoreNativeImpressionData() override { return std::nullopt; }
    void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& competitorData) override;
    void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& competitorData) override;
    void SetCompetitorDataBanner(const CoreCompetitorImpressionData& competitorData) override;
    void SetCompetitorDataNative(const CoreCompetitorImpressionData&) override {}

    void CanUseProvider(const std::function<void(bool)>& callback);
    static bool IsTabletOrIpad();
    // "interstitial", "reward", "banner" or none; case-sensitive.
    static std::optional<std::string> GetAdFormatStandard(const std::string& adFormat);
    static std::int64_t GetMediatorJsonMaxCount();
    std::string ReturnAllCompetitorsAuctionResultJson(MediationImpressionDataWrapper& impressionData);
    static VTCore::VariantTable GetWaterfallTable(const MediationWaterfallStatusData& entry);
    static VTCore::VariantTable WaterFallStatusFromListToHashTable(const MediationWaterfall& waterfall);
    // Reports the impression as "ad_impression_unified"; nothing for a wrapper without ad info.
    void SendCustomImpressionData(MediationImpressionDataWrapper& impressionData, const std::string& type,
                                  bool sendInstantly);

    std::shared_ptr<MediationImpressionDataWrapper> CurrentBannerImpressionData() const;
    std::shared_ptr<MediationImpressionDataWrapper> CurrentIntImpressionData() const;
    std::shared_ptr<MediationImpressionDataWrapper> CurrentRVImpressionData() const;
    std::shared_ptr<MediationImpressionDataWrapper> PendingIntImpressionData() const;
    std::shared_ptr<MediationImpressionDataWrapper> PendingRVImpressionData() const;

    MediationInterstitialsProvider* InterstitialsProvider() const { return m_interstitialsProvider.get(); }
    MediationRewardVideosProvider* RewardVideosProvider() const { return m_rewardVideosProvider.get(); }
    MediationBannersProvider* BannersProvider() const { return m_bannersProvider.get(); }

    // The key of the environment setting, or else of the packaged settings, when it has the form
    // the mediation service issues.
    static std::optional<std::string> SdkKey();

private:
    void OnSdkInitialized();
    std::optional<CoreMediatorImpressionData>
    BuildRecord(const std::shared_ptr<MediationImpressionDataWrapper>& wrapper, AdFormat format) const;

    bool m_initialised = false;
    std::unique_ptr<MediationInterstitialsProvider> m_interstitialsProvider;
    std::unique_ptr<MediationRewardVideosProvider> m_rewardVideosProvider;
    std::unique_ptr<MediationBannersProvider> m_bannersProvider;
    bool m_missingKeyReported = false;
};

} // namespace VTAds
