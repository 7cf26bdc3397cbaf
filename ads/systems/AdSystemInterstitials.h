#pragma once

#include "ads/systems/AdSystemBase.h"
#include "ads/systems/AdSystemInterstitialsDelegate.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VTAds
{

class AdBreakPopup;
class AdsCoolDownManager;
class ClearInterstitialPopUp;

// Decides, through the pacing policy, whether an interstitial may show at a placement and shows
// it through the provider that wins the interstitial waterfall, at once or after the ad-break
// pop-up. Half a second into a request with a finished handler it puts up the clear pop-up, so
// that the player can leave an ad that never comes. It may chain a second interstitial, shows
// one splash interstitial on chosen boots, and counts finished interstitials.
//
// Every request is answered once: a request made while a full-screen ad is on screen is refused
// with its own handler alone; one made while an earlier request still waits ends that one first.
class AdSystemInterstitials : public AdSystemBase
{
public:
    using IDelegate = AdSystemInterstitialsDelegate;
    using Callback = std::function<void()>;

    static constexpr const char* AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* SPLASH_INTERSTITIAL_LOCATION = "splash_interstitial";
    // Seconds of real time.
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f;
    static constexpr const char* CAUSE_ADS_NOT_ENABLED = "ADS_NOT_ENABLED";
    static constexpr const char* CAUSE_AD_SHOWING_ALREADY = "AD_SHOWING_ALREADY";
    static constexpr const char* CAUSE_NO_FILL = "NO_FILL";

    AdSystemInterstitials();
    ~AdSystemInterstitials() override;

    void Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del);
    bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    void TryToShowInterstitial(const std::string& location, Callback onFinish, bool skipCoolDown);
    void TryShowSplashAd();
    bool CanShowSplashAd();
    int GetWaterfallIndex() const;
    static bool CanShowAdBreakPopup(bool canShowAdBreakPopup, bool isProviderReady, bool isXPromoReady);
    bool TryShowXPromoAd(bool noFill, std::string& cause);

    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    const std::vector<std::string>* GetWaterfallFromAdsPlacementProvider(
        const VTGameSettings::AdPlacementProviderWaterfall& settings) override;
    void DealProviderAd() override;
    std::unique_ptr<VTAnalytics::Analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;
    void SetAdUniqueIDToSchema(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema) override;

    bool HasPendingRequest() const { return static_cast<bool>(m_adCallback); }
    bool ShowConsecutiveAd() const { return m_showConsecutiveAd; }
    AdsCoolDownManager* CoolDownManager() const { return m_adsCoolDownManager.get(); }
    AdBreakPopup* CurrentAdBreakPopup() const { return m_adBreakPopup.Get(); }
    ClearInterstitialPopUp* CurrentClearPopUp() const { return m_clearInterstitialPopUp.Get(); }

private:
    void Request(const std::string& location, Callback onFinish, bool skipCoolDown, bool consecutive);
    void ShowInterstitialAd(std::string systemCause, std::string mediatorCause, std::string xPromoCause);
    void CheckProbabilityForConsecutiveAd();
    void CallInterstitialCallback();
    void ClearInterstitialClearPopUp();
    void ClearInterstitialAd();
    void ShowAdBreakPopup(Callback showHandler);
    void ClearAdBreakPopup();
    engine::Routine ShowClearPopUpAfterDelay(std::string clearTemplate);
    static void RunHandler(const Callback& handler);

    void OnGameStarted();
    void OnAdReady();
    void OnAdFinished(bool isXPromoAd);
    void OnAdShowFailed();

    bool m_showConsecutiveAd = false;
    bool m_isGameStarted = false;
    bool m_isSplashAdShowAttempted = false;
    IDelegate* m_delegate = nullptr;
    Callback m_adCallback;
    std::unique_ptr<AdsCoolDownManager> m_adsCoolDownManager;
    engine::Coroutine m_interstitialClearPopUpCoroutine;
    engine::Ref<ClearInterstitialPopUp> m_clearInterstitialPopUp;
    engine::Ref<AdBreakPopup> m_adBreakPopup;
    // Tells a late answer of an ended request from the current one.
    unsigned m_requestNumber = 0;
};

} // namespace VTAds
