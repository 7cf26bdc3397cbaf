/*
 * Gives game code a path to the ads manager that tolerates its absence. Each forwarding call
 * fetches the manager afresh through Manager(), because the reference may go empty between calls,
 * and falls back to a neutral answer or an immediate callback. A second fallback of the same shape
 * sits in AdsManager, for a manager whose ad systems have not been created. IsAdShowing alone
 * bypasses the manager.
 */
#include "ads/AdsAccess.h"

#include "ads/AdsManager.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/systems/AdSystemBase.h"

namespace VTCore
{

Zirodadu::AdsAccess::AdsAccess(VTAds::AdsManager* adsManager) : m_adsManager(adsManager) {}

bool Zirodadu::AdsAccess::IsAdShowing() const
{
    return VTAds::AdSystemBase::IsAdShowing();
}

bool Zirodadu::AdsAccess::CanShowInterstitialAd(const std::string& location) const
{
    VTAds::AdsManager* manager = Manager();
    // The false keeps the cool-down in force: callers of this facade cannot skip it, here or in
    // ShowInterstitialAd.
    return manager && manager->CanShowInterstitial(location, false);
}

void Zirodadu::AdsAccess::ShowInterstitialAd(const std::string& location,
                                             std::function<void()> interstitialFinished)
{
    // Only the branch taken moves the callback, so the else branch still holds it and can test and
    // run it.
    if (VTAds::AdsManager* manager = Manager())
        manager->TryToShowInterstitial(location, std::move(interstitialFinished), false);
    else if (interstitialFinished)
        interstitialFinished();
}

void Zirodadu::AdsAccess::ShowRewardAd(const std::string& location,
                                       std::function<void(VTAds::VideoResult)> rewardAdFinished)
{
    if (VTAds::AdsManager* manager = Manager())
        manager->ShowRewardAdAd(location, std::move(rewardAdFinished));
    else if (rewardAdFinished)
        rewardAdFinished(VTAds::VideoResult::Failed);
}

void Zirodadu::AdsAccess::SetBannerAdsEnabled(bool enabled)
{
    if (VTAds::AdsManager* manager = Manager()) manager->EnableBannerAds(enabled);
}

bool Zirodadu::AdsAccess::GetBannerAdsEnabled() const
{
    VTAds::AdsManager* manager = Manager();
    return manager && manager->GetBannerAdsEnabled();
}

float Zirodadu::AdsAccess::GetBannersHeight() const
{
    VTAds::AdsManager* manager = Manager();
    return manager ? manager->GetBannersHeight() : 0.f;
}

void Zirodadu::AdsAccess::SetBannerSizeToRegular()
{
    if (VTAds::AdsManager* manager = Manager()) manager->SetBannerSizeToRegular();
}

void Zirodadu::AdsAccess::SetBannerSizeToRectangular()
{
    if (VTAds::AdsManager* manager = Manager()) manager->SetBannerSizeToRectangular();
}

void Zirodadu::AdsAccess::SetBannerBackgroundColor(const engine::Color& colour)
{
    if (VTAds::AdsManager* manager = Manager()) manager->SetBannerBackgroundColor(colour);
}

void Zirodadu::AdsAccess::ShowNativeAd(const std::string& location, const std::any& view,
                                       std::function<void()> onAdShowCompleted)
{
    if (VTAds::AdsManager* manager = Manager())
        manager->ShowNativeAd(location, view, std::move(onAdShowCompleted));
    else if (onAdShowCompleted)
        onAdShowCompleted();
}

std::optional<VariantTable> Zirodadu::AdsAccess::GetProvidersWaterfallStatus() const
{
    VTAds::AdsManager* manager = Manager();
    if (!manager) return VariantTable{};
    VariantTable status;
    for (VTAds::AdsProviderBase* provider : manager->GetProvidersInProject())
    {
        VariantTable data = provider->GetWaterfallStatusData();
        // Emptiness is tested before the move. With provider A reporting one entry and provider B
        // an empty table, the result holds the key A alone.
        if (!data.Empty()) status.Set(provider->GetProviderName(), Variant(std::move(data)));
    }
    if (status.Empty()) return std::nullopt;
    return status;
}

} // namespace VTCore
