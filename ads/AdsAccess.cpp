#include "ads/AdsAccess.h"

#include "ads/systems/AdSystemBase.h"

namespace VTCore
{

bool Zirodadu::AdsAccess::IsAdShowing() const
{
    return VTAds::AdSystemBase::IsAdShowing();
}

// The ads manager does not exist yet.

bool Zirodadu::AdsAccess::CanShowInterstitialAd(const std::string&) const
{
    return false;
}
void Zirodadu::AdsAccess::ShowInterstitialAd(const std::string&, std::function<void()> interstitialFinished)
{
    if (interstitialFinished) interstitialFinished();
}
void Zirodadu::AdsAccess::ShowRewardAd(const std::string&,
                                       std::function<void(VTAds::VideoResult)> rewardAdFinished)
{
    if (rewardAdFinished) rewardAdFinished(VTAds::VideoResult::Failed);
}
void Zirodadu::AdsAccess::SetBannerAdsEnabled(bool) {}
bool Zirodadu::AdsAccess::GetBannerAdsEnabled() const
{
    return false;
}
float Zirodadu::AdsAccess::GetBannersHeight() const
{
    return 0.f;
}
void Zirodadu::AdsAccess::SetBannerSizeToRegular() {}
void Zirodadu::AdsAccess::SetBannerSizeToRectangular() {}
void Zirodadu::AdsAccess::SetBannerBackgroundColor(const engine::Color&) {}
std::optional<VariantTable> Zirodadu::AdsAccess::GetProvidersWaterfallStatus() const
{
    return VariantTable{};
}

} // namespace VTCore
