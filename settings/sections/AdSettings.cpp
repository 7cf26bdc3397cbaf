/*
 * Binds document keys to the tree of ad settings, from the nested sections up to the root
 * AdSettings. Single sections sit in their parent as optionals, and repeated ones, such as
 * interstitial locations, score coefficients and ad units, are optional vectors of their own
 * mapped type. An ad unit is thus reached through waterfallDataSettings, then ios or android, then
 * a format, then a list element. Plain numbers and switches are not optional, so a reader cannot
 * tell a value that was never set from one sent equal to its default.
 */
#include "settings/sections/AdSettings.h"

namespace VTGameSettings
{

void AdBreakPopupSettings::AddMappings(Mapper& m)
{
    m.Map("minRewardAmountInt", &AdBreakPopupSettings::minRewardAmountInt);
    m.Map("minRewardAmountRV", &AdBreakPopupSettings::minRewardAmountRV);
    m.Map("backgroundTransparency", &AdBreakPopupSettings::backgroundTransparency);
    m.Map("rewardPercentageInt", &AdBreakPopupSettings::rewardPercentageInt);
    m.Map("rewardPercentageRV", &AdBreakPopupSettings::rewardPercentageRV);
    m.Map("enableRVOption", &AdBreakPopupSettings::enableRVOption);
    m.Map("noRewardOffered", &AdBreakPopupSettings::noRewardOffered);
    m.Map("autoplayIntAfterMs", &AdBreakPopupSettings::autoplayIntAfterMs);
    m.Map("delayUntilNoThanksMs", &AdBreakPopupSettings::delayUntilNoThanksMs);
    m.Map("enableCollectButton", &AdBreakPopupSettings::enableCollectButton);
    m.Map("backgroundColorHexCode", &AdBreakPopupSettings::backgroundColorHexCode);
}

void SplashInterstitialSettings::AddMappings(Mapper& m)
{
    m.Map("startShowingAfterBoots", &SplashInterstitialSettings::startShowingAfterBoots);
    // Starts at 0 in a new object, so code that divides a boot count by it has to rule out 0
    // first.
    m.Map("showEveryXBoots", &SplashInterstitialSettings::showEveryXBoots);
}

void InterstitialLocation::AddMappings(Mapper& m)
{
    m.Map("location", &InterstitialLocation::location);
    m.Map("canShow", &InterstitialLocation::canShow);
    m.Map("cooldown", &InterstitialLocation::cooldown);
    m.Map("probability", &InterstitialLocation::probability);
    m.Map("enableAdBreakPopup", &InterstitialLocation::enableAdBreakPopup);
    // Absent and empty are different states for both threshold lists, and indexing into one needs
    // a check of its length first.
    m.Map("impressionsThreshold", &InterstitialLocation::impressionsThreshold);
    m.Map("noFillImpressionsThreshold", &InterstitialLocation::noFillImpressionsThreshold);
}

void Coefficient::AddMappings(Mapper& m)
{
    m.Map("metric", &Coefficient::metric);
    m.Map("weight", &Coefficient::weight);
    m.Map("relativeWeight", &Coefficient::relativeWeight);
    m.Map("timeIntervalMs", &Coefficient::timeIntervalMs);
}

void PlayerAdScore::AddMappings(Mapper& m)
{
    m.Map("maxAdTimeCompensationMs", &PlayerAdScore::maxAdTimeCompensationMs);
    m.Map("noFillThresholdScaleFactor", &PlayerAdScore::noFillThresholdScaleFactor);
    // Each element carries its own metric, weights and window, so two terms can name the same
    // metric over different windows, say 3600000 ms (one hour) and 86400000 ms (one day).
    m.Map("coefficients", &PlayerAdScore::coefficients);
}

void RewardAdBlockerSettings::AddMappings(Mapper& m)
{
    // The section itself is optional in AdSettings, so the guard can be missing altogether as well
    // as present with this switch false.
    m.Map("enabled", &RewardAdBlockerSettings::enabled);
    m.Map("duration", &RewardAdBlockerSettings::duration);
    m.Map("overtimeToKill", &RewardAdBlockerSettings::overtimeToKill);
    m.Map("retryInterval", &RewardAdBlockerSettings::retryInterval);
}

void Waterfall::AddMappings(Mapper& m)
{
    m.Map("ad_unit", &Waterfall::adUnit);
    m.Map("enable", &Waterfall::enable);
}

// Covers three formats, whereas AdPlacementProviderWaterfall also lists playable and native.
void AdTypes::AddMappings(Mapper& m)
{
    m.Map("interstitial", &AdTypes::interstitial);
    m.Map("reward", &AdTypes::reward);
    m.Map("banner", &AdTypes::banner);
}

void WaterfallDataSettings::AddMappings(Mapper& m)
{
    m.Map("ios", &WaterfallDataSettings::ios);
    m.Map("android", &WaterfallDataSettings::android);
    m.Map("enableMultipleWaterfalls", &WaterfallDataSettings::enableMultipleWaterfalls);
    m.Map("enableWaterfallsShuffle", &WaterfallDataSettings::enableWaterfallsShuffle);
}

void AdSettings::AddMappings(Mapper& m)
{
    m.Map("adBreakPopupSettings", &AdSettings::adBreakPopupSettings);
    m.Map("splashInterstitialSettings", &AdSettings::splashInterstitialSettings);
    m.Map("bannerCountUpTime", &AdSettings::bannerCountUpTime);
    m.Map("enableDoubleIntSystem", &AdSettings::enableDoubleIntSystem);
    m.Map("enableMetricAdaptiveAdSystem", &AdSettings::enableMetricAdaptiveAdSystem);
    m.Map("firstTimeInterstitialStartDelay", &AdSettings::firstTimeInterstitialStartDelay);
    m.Map("interstitialGlobalCoolDown", &AdSettings::interstitialGlobalCoolDown);
    // The placement name is an optional field of each element, so the vector itself does not keep
    // names unique, and an element may have none.
    m.Map("interstitialLocationSettings", &AdSettings::interstitialLocationSettings);
    m.Map("interstitialStartDelay", &AdSettings::interstitialStartDelay);
    m.Map("playerAdScore", &AdSettings::playerAdScore);
    m.Map("rectangularBannersEnabled", &AdSettings::rectangularBannersEnabled);
    // The one switch in this class that starts as true: a newly constructed AdSettings has regular
    // banners on and rectangular ones off.
    m.Map("regularBannersEnabled", &AdSettings::regularBannersEnabled);
    m.Map("rewardAdBlockerSettings", &AdSettings::rewardAdBlockerSettings);
    m.Map("rewardAdInterstitialCooldown", &AdSettings::rewardAdInterstitialCooldown);
    m.Map("useMainWaterfallOnly", &AdSettings::useMainWaterfallOnly);
    m.Map("waterfallDataSettings", &AdSettings::waterfallDataSettings);
    m.Map("interstitialNoFillCooldownTimeMs", &AdSettings::interstitialNoFillCooldownTimeMs);
    m.Map("mediatorJsonMaxCount", &AdSettings::mediatorJsonMaxCount);
}

} // namespace VTGameSettings
