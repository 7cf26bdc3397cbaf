#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ads
{

// The stand-in of the ad-mediation SDK. Nothing reaches a real ad network: every call is
// recorded, and what each ad unit does (how its loads end and after how long, what happens
// once it is shown, when a banner impression is paid) is scripted. Callbacks arrive later, on
// the main thread at the start of a frame, after their delay in real time. Main thread only;
// every new engine starts with nothing scripted or recorded and no handlers.
class MediationSdk
{
public:
    // What the SDK reports about one ad.
    struct AdInfo
    {
        std::string adUnitIdentifier;
        // "INTER", "REWARDED", "BANNER", "LEADER" ...
        std::string adFormat;
        std::string networkName;
        std::string networkPlacement;
        std::string placement;
        std::string creativeIdentifier;
        double revenue = 0.0;
        std::string revenuePrecision;
    };
    struct ErrorInfo
    {
        int code = 0;
        std::string message;
    };
    struct SdkConfiguration
    {
        std::string countryCode;
    };
    enum class BannerPosition
    {
        TopCenter,
        BottomCenter,
    };

    // How one load request of a unit ends. A banner view loads once per creation.
    struct LoadOutcome
    {
        double delaySeconds = 0.0;
        // False: the load never answers and the unit stays loading.
        bool answers = true;
        // A fill; without one, the load fails with `error`.
        std::optional<AdInfo> ad;
        ErrorInfo error;

        static LoadOutcome Fill(AdInfo ad, double delaySeconds = 0.0);
        static LoadOutcome Fail(int code, std::string message, double delaySeconds = 0.0);
        static LoadOutcome Never();
    };
    // One callback of a shown full-screen ad, at its time after the show request.
    struct ShowStep
    {
        enum class Kind
        {
            Displayed,
            DisplayFailed,
            Clicked,
            RevenuePaid,
            Hidden,
            RewardReceived,
        };
        Kind kind = Kind::Displayed;
        double atSeconds = 0.0;
        ErrorInfo error;
    };
    // The error code of a show request for a unit that holds no loaded ad.
    static constexpr int AD_NOT_READY_CODE = -1;
    // The error code of an unscripted show that the run's defaults make fail.
    static constexpr int STAND_IN_DISPLAY_FAILED_CODE = -23;
    // How an unscripted show of a loaded ad ends.
    enum class ShowOutcome
    {
        Finished,
        Skipped,
        Failed,
    };
    // "finished", "skipped", "failed"; none for any other text.
    static std::optional<ShowOutcome> ParseShowOutcome(std::string_view text);

    // One call that reached the SDK: its name, the ad unit (when it takes one) and its other
    // arguments as text.
    struct Call
    {
        std::string name;
        std::string adUnit;
        std::string detail;
    };
    struct BannerView
    {
        BannerPosition position = BannerPosition::BottomCenter;
        engine::Color background;
        bool visible = false;
        bool loaded = false;
        int creations = 0;
    };

    // Calls of the application.
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static void SetHasUserConsent(bool consented);
    static SdkConfiguration GetSdkConfiguration();
    // Pixels per density-independent unit.
    static float GetScreenDensity();
    static bool IsInterstitialReady(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void LoadInterstitial(const std::string& adUnit);
    static void LoadRewardedAd(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                 const std::optional<std::string>& customData);
    static void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                               const std::optional<std::string>& customData);
    static void CreateBanner(const std::string& adUnit, BannerPosition position);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);
    static void DestroyBanner(const std::string& adUnit);
    static void UpdateBannerPosition(const std::string& adUnit, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnit, const engine::Color& colour);

    // Callbacks. An ad info may be absent.
    using AdInfoArg = const std::optional<AdInfo>&;
    static engine::Event<const SdkConfiguration&> OnSdkInitializedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnInterstitialLoadedEvent;
    static engine::Event<const std::string&, const ErrorInfo&> OnInterstitialLoadFailedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnInterstitialDisplayedEvent;
    static engine::Event<const std::string&, const ErrorInfo&, AdInfoArg>
        OnInterstitialAdFailedToDisplayEvent;
    static engine::Event<const std::string&, AdInfoArg> OnInterstitialClickedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnInterstitialHiddenEvent;
    static engine::Event<const std::string&, AdInfoArg> OnInterstitialRevenuePaidEvent;
    static engine::Event<const std::string&, AdInfoArg> OnRewardedAdLoadedEvent;
    static engine::Event<const std::string&, const ErrorInfo&> OnRewardedAdLoadFailedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnRewardedAdDisplayedEvent;
    static engine::Event<const std::string&, const ErrorInfo&, AdInfoArg> OnRewardedAdFailedToDisplayEvent;
    static engine::Event<const std::string&, AdInfoArg> OnRewardedAdClickedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnRewardedAdHiddenEvent;
    static engine::Event<const std::string&, AdInfoArg> OnRewardedAdRevenuePaidEvent;
    // Ad unit, reward label, reward amount, ad info.
    static engine::Event<const std::string&, const std::string&, int, AdInfoArg>
        OnRewardedAdReceivedRewardEvent;
    static engine::Event<const std::string&, AdInfoArg> OnBannerLoadedEvent;
    static engine::Event<const std::string&, const ErrorInfo&> OnBannerLoadFailedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnBannerClickedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnBannerRevenuePaidEvent;
    static engine::Event<const std::string&, AdInfoArg> OnBannerExpandedEvent;
    static engine::Event<const std::string&, AdInfoArg> OnBannerCollapsedEvent;

    // The script. Initialisation answers after the delay; none: it never answers.
    static void SetInitialisationDelay(std::optional<double> delaySeconds);
    static void SetCountryCode(std::string countryCode);
    static void SetScreenDensity(float density);
    // The next load requests of the unit take these outcomes in order; then the default.
    static void ScriptLoads(const std::string& adUnit, std::vector<LoadOutcome> outcomes);
    // For loads with nothing scripted; at first none: such loads never answer.
    static void SetDefaultLoad(std::optional<LoadOutcome> outcome);
    // Defaults for the whole run, kept across engine restarts: with `fill`, a load with nothing
    // scripted fills one second after it is asked, paying 0.01 USD; without, it fails then with
    // NO_FILL_CODE, as a network with no ad to give does; `show` ends unscripted shows.
    static void SetRunDefaults(bool fill, ShowOutcome show);
    // No run defaults again from the next engine on: loads with nothing scripted never answer,
    // unscripted shows finish.
    static void ClearRunDefaults();
    // The error code of a load that found no ad to fill it.
    static constexpr int NO_FILL_CODE = 204;
    // The next show of the unit. Unscripted shows display at once, pay, reward (rewarded ads)
    // and close after one second; a run's default may skip (close without reward) or fail them.
    static void ScriptShow(const std::string& adUnit, std::vector<ShowStep> steps);
    // A paid impression or a click of the unit's loaded banner view, after the delay.
    static void PayBannerImpression(const std::string& adUnit, double delaySeconds = 0.0);
    static void ClickBanner(const std::string& adUnit, double delaySeconds = 0.0);

    // The record.
    static const std::vector<Call>& Calls();
    static std::vector<Call> CallsNamed(const std::string& name);
    static void ClearCalls();
    static bool Initialised();
    static std::optional<bool> Consent();
    static std::optional<BannerView> View(const std::string& adUnit);
    // The units whose banner views are visible.
    static std::vector<std::string> VisibleBanners();
    // Callbacks still to come.
    static std::size_t PendingCallbacks();

    // Delivers the callbacks that are due (the engine does it every frame).
    static void DeliverDue();
    static void Reset();
};

} // namespace platform::ads
