/*
 * Gives ad providers their default behaviour and a common channel for reporting. A concrete
 * provider replaces the defaults it supports and calls the On... methods, which pass their
 * arguments unchanged to static events. Those events are shared by all providers, so listeners
 * subscribe once, whichever provider serves the ad. The engine's reset hook empties them, while
 * the m_providing flags belong to one provider and are not touched by it.
 */
#include "ads/providers/AdsProviderBase.h"

#include "engine/core/Engine.h"

namespace VTAds
{

// Static, so a handler added here hears whichever provider raises the event. An event without
// arguments does not tell which one that was.
engine::Event<> AdsProviderBase::OnInterstitialAdReadyEvent;
engine::Event<> AdsProviderBase::OnInterstitialAdLoadEvent;
engine::Event<const std::string&> AdsProviderBase::OnInterstitialAdLoadFailedEvent;
engine::Event<> AdsProviderBase::OnInterstitialAdShowSucceededEvent;
engine::Event<const std::string&> AdsProviderBase::OnInterstitialAdShowFailedEvent;
engine::Event<const std::string&> AdsProviderBase::OnInterstitialAdClickedEvent;
engine::Event<const CoreAdImpressionData&> AdsProviderBase::OnInterstitialAdStartedEvent;
engine::Event<const std::string&> AdsProviderBase::OnInterstitialAdFinishedEvent;
engine::Event<> AdsProviderBase::OnBannerAdLoadedEvent;
engine::Event<const std::string&> AdsProviderBase::OnBannerAdLoadFailedEvent;
engine::Event<> AdsProviderBase::OnBannerAdClickedEvent;
engine::Event<> AdsProviderBase::OnBannerAdScreenPresentedEvent;
engine::Event<> AdsProviderBase::OnBannerAdScreenDismissedEvent;
engine::Event<> AdsProviderBase::OnBannerAdLeftApplicationEvent;
engine::Event<> AdsProviderBase::OnRewardedAdLoadEvent;
engine::Event<> AdsProviderBase::OnRewardedVideoAdLoadedEvent;
engine::Event<const CoreAdImpressionData&> AdsProviderBase::OnRewardedVideoAdStartedEvent;
engine::Event<> AdsProviderBase::OnRewardedVideoAdRewardedEvent;
engine::Event<int, const std::string&> AdsProviderBase::OnRewardedVideoAdShowFailedEvent;
engine::Event<const std::string&> AdsProviderBase::OnRewardedVideoAdClickedEvent;
engine::Event<> AdsProviderBase::OnRewardedVideoAdSkippedEvent;
engine::Event<> AdsProviderBase::OnNativeAdLoadedEvent;
engine::Event<const std::string&> AdsProviderBase::OnNativeAdLoadFailedEvent;
engine::Event<> AdsProviderBase::OnNativeAdShowSucceededEvent;
engine::Event<> AdsProviderBase::OnNativeAdClickedEvent;
engine::Event<> AdsProviderBase::OnNativeAdStartedEvent;
engine::Event<const std::string&> AdsProviderBase::OnNativeAdFinishedEvent;

namespace
{
// Defined after the events on purpose: within one source file statics are initialised in order, so
// the events exist before the hook that clears them is registered.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AdsProviderBase::ResetEvents), true);
} // namespace

// Empty defaults let a provider implement just the steps its network needs.
void AdsProviderBase::Init(engine::GameObject*) {}
void AdsProviderBase::OnEnable() {}
void AdsProviderBase::OnDisable() {}
int AdsProviderBase::GetWaterfallIndex()
{
    // A provider without a place reports -1, which cannot be mistaken for an index counted from 0.
    return -1;
}
bool AdsProviderBase::IsInterstitialReady()
{
    // Ready unless a provider says otherwise, while native ads below default to not ready. A
    // provider that loads interstitials in advance has to answer for itself.
    return true;
}
bool AdsProviderBase::IsNativeReady()
{
    return false;
}
void AdsProviderBase::DealInterstial()
{
    // Marks this provider as serving the format. Calling it again changes nothing, and the other
    // three formats keep flags of their own.
    m_providingInt = true;
}
void AdsProviderBase::DealRewards()
{
    m_providingRV = true;
}
void AdsProviderBase::DealBanners()
{
    m_providingBanner = true;
}
void AdsProviderBase::DealNatives()
{
    m_providingNative = true;
}
// The default shows nothing and drops the callback without running it, so a provider that serves
// interstitials must bring its own version and run the callback there.
void AdsProviderBase::ShowInterstitial(const std::string&, Callback) {}
bool AdsProviderBase::IsInterstitialPlacementCapped(const std::string&)
{
    // No placement is capped by default, so a cap takes effect only where a provider reports one.
    return false;
}
bool AdsProviderBase::IsRewardedVideoAvailable(const std::string&)
{
    // Available by default for any placement name, as with interstitials. A provider with real
    // stock must check it here.
    return true;
}
// As with ShowInterstitial, the callback is not run by this default.
void AdsProviderBase::ShowRewardedVideo(const std::string&, Callback) {}
void AdsProviderBase::OnApplicationPause(bool) {}
void AdsProviderBase::Update(float) {}
void AdsProviderBase::LoadBanner() {}
void AdsProviderBase::SetBannerPosition(BannerPosition) {}
void AdsProviderBase::SetBannerSize(BannerSize) {}
void AdsProviderBase::SetBannerBackgroundColor(const engine::Color&) {}
void AdsProviderBase::DestroyBanner() {}
// The value is not stored here. A provider that has to pass consent on must take it in its own
// version.
void AdsProviderBase::SetConsent(bool) {}
void AdsProviderBase::LoadNativeAd() {}
void AdsProviderBase::ShowNativeAd(const std::string&, const std::any&, Callback) {}
void AdsProviderBase::DestroyNative() {}
bool AdsProviderBase::IsNativeAdAvailable(const std::string&)
{
    // Native ads are opt-in: a provider that supports them must replace this as well as
    // IsNativeReady.
    return false;
}
VTCore::VariantTable AdsProviderBase::GetWaterfallStatusData()
{
    // An empty table, so callers can read or merge the result without a special case.
    return VTCore::VariantTable();
}

// Compares by name and not by address, so two instances that report the same name match. Two null
// providers also match, while null against a provider does not, even if that provider's name is
// empty, because a missing value differs from an empty string.
bool AdsProviderBase::DoProvidersNamesMatch(const AdsProviderBase* firstProvider,
                                            const AdsProviderBase* secondProvider)
{
    const std::optional<std::string> first =
        firstProvider ? std::optional<std::string>(firstProvider->GetProviderName()) : std::nullopt;
    const std::optional<std::string> second =
        secondProvider ? std::optional<std::string>(secondProvider->GetProviderName()) : std::nullopt;
    return first == second;
}

void AdsProviderBase::OnInterstitialAdReady()
{
    OnInterstitialAdReadyEvent.Raise();
}
// Raises a different event from OnInterstitialAdReady. The two names are close, and a mix-up would
// compile because neither takes an argument.
void AdsProviderBase::OnInterstitialAdLoad()
{
    OnInterstitialAdLoadEvent.Raise();
}
void AdsProviderBase::OnInterstitialAdLoadFailed(const std::string& value)
{
    OnInterstitialAdLoadFailedEvent.Raise(value);
}
void AdsProviderBase::OnInterstitialAdShowSucceeded()
{
    OnInterstitialAdShowSucceededEvent.Raise();
}
void AdsProviderBase::OnInterstitialAdShowFailed(const std::string& value)
{
    OnInterstitialAdShowFailedEvent.Raise(value);
}
void AdsProviderBase::OnInterstitialAdClicked(const std::string& value)
{
    OnInterstitialAdClickedEvent.Raise(value);
}
// The data travels by reference, so a handler that needs it after the call should keep a copy.
void AdsProviderBase::OnInterstitialAdStarted(const CoreAdImpressionData& value)
{
    OnInterstitialAdStartedEvent.Raise(value);
}
void AdsProviderBase::OnInterstitialAdFinished(const std::string& value)
{
    OnInterstitialAdFinishedEvent.Raise(value);
}
void AdsProviderBase::OnBannerAdLoaded()
{
    OnBannerAdLoadedEvent.Raise();
}
void AdsProviderBase::OnBannerAdLoadFailed(const std::string& value)
{
    OnBannerAdLoadFailedEvent.Raise(value);
}
void AdsProviderBase::OnBannerAdClicked()
{
    OnBannerAdClickedEvent.Raise();
}
void AdsProviderBase::OnBannerAdScreenPresented()
{
    OnBannerAdScreenPresentedEvent.Raise();
}
void AdsProviderBase::OnBannerAdScreenDismissed()
{
    OnBannerAdScreenDismissedEvent.Raise();
}
void AdsProviderBase::OnBannerAdLeftApplication()
{
    OnBannerAdLeftApplicationEvent.Raise();
}
// Separate from OnRewardedVideoAdLoaded, with its own event and its own listeners.
void AdsProviderBase::OnRewardedAdLoad()
{
    OnRewardedAdLoadEvent.Raise();
}
void AdsProviderBase::OnRewardedVideoAdLoaded()
{
    OnRewardedVideoAdLoadedEvent.Raise();
}
void AdsProviderBase::OnRewardedVideoAdStarted(const CoreAdImpressionData& value)
{
    OnRewardedVideoAdStartedEvent.Raise(value);
}
// Carries no data, so a listener that needs the impression must remember it from
// OnRewardedVideoAdStarted.
void AdsProviderBase::OnRewardedVideoAdRewarded()
{
    OnRewardedVideoAdRewardedEvent.Raise();
}
// The only report with two values: the code goes first, then the text, and handlers must take them
// in that order.
void AdsProviderBase::OnRewardedVideoAdShowFailed(int errorCode, const std::string& error)
{
    OnRewardedVideoAdShowFailedEvent.Raise(errorCode, error);
}
void AdsProviderBase::OnRewardedVideoAdClicked(const std::string& value)
{
    OnRewardedVideoAdClickedEvent.Raise(value);
}
void AdsProviderBase::OnRewardedVideoAdSkipped()
{
    OnRewardedVideoAdSkippedEvent.Raise();
}
void AdsProviderBase::OnNativeAdLoaded()
{
    OnNativeAdLoadedEvent.Raise();
}
void AdsProviderBase::OnNativeAdLoadFailed(const std::string& value)
{
    OnNativeAdLoadFailedEvent.Raise(value);
}
void AdsProviderBase::OnNativeAdShowSucceeded()
{
    OnNativeAdShowSucceededEvent.Raise();
}
void AdsProviderBase::OnNativeAdClicked()
{
    OnNativeAdClickedEvent.Raise();
}
// Unlike the interstitial and rewarded versions, this carries no impression data.
void AdsProviderBase::OnNativeAdStarted()
{
    OnNativeAdStartedEvent.Raise();
}
void AdsProviderBase::OnNativeAdFinished(const std::string& value)
{
    OnNativeAdFinishedEvent.Raise(value);
}

// Drops the listeners of all the events defined above, so that handlers from a finished engine are
// not called in the next one. A new event needs a line here as well, or its old listeners would
// survive the reset. Code that subscribes must do so again after a reset.
void AdsProviderBase::ResetEvents()
{
    (void)s_resetRegistered;
    OnInterstitialAdReadyEvent.Clear();
    OnInterstitialAdLoadEvent.Clear();
    OnInterstitialAdLoadFailedEvent.Clear();
    OnInterstitialAdShowSucceededEvent.Clear();
    OnInterstitialAdShowFailedEvent.Clear();
    OnInterstitialAdClickedEvent.Clear();
    OnInterstitialAdStartedEvent.Clear();
    OnInterstitialAdFinishedEvent.Clear();
    OnBannerAdLoadedEvent.Clear();
    OnBannerAdLoadFailedEvent.Clear();
    OnBannerAdClickedEvent.Clear();
    OnBannerAdScreenPresentedEvent.Clear();
    OnBannerAdScreenDismissedEvent.Clear();
    OnBannerAdLeftApplicationEvent.Clear();
    OnRewardedAdLoadEvent.Clear();
    OnRewardedVideoAdLoadedEvent.Clear();
    OnRewardedVideoAdStartedEvent.Clear();
    OnRewardedVideoAdRewardedEvent.Clear();
    OnRewardedVideoAdShowFailedEvent.Clear();
    OnRewardedVideoAdClickedEvent.Clear();
    OnRewardedVideoAdSkippedEvent.Clear();
    OnNativeAdLoadedEvent.Clear();
    OnNativeAdLoadFailedEvent.Clear();
    OnNativeAdShowSucceededEvent.Clear();
    OnNativeAdClickedEvent.Clear();
    OnNativeAdStartedEvent.Clear();
    OnNativeAdFinishedEvent.Clear();
}

} // namespace VTAds
