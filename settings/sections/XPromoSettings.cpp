/*
 * Binds the cross-promotion switches, device values, test-ad probabilities and cooldown to
 * settings keys equal to the member names.
 */
#include "settings/sections/XPromoSettings.h"

namespace VTGameSettings
{

void XPromoSettings::AddMappings(Mapper& m)
{
    m.Map("privacyURL", &XPromoSettings::privacyURL);
    m.Map("testingAdsResetTime", &XPromoSettings::testingAdsResetTime);
    m.Map("systemMemorySize", &XPromoSettings::systemMemorySize);
    m.Map("systemVersion", &XPromoSettings::systemVersion);
    m.Map("appstoreWebsiteUserAgent", &XPromoSettings::appstoreWebsiteUserAgent);
    // Interstitial and rewarded ads have separate no-fill switches, and onlyNoFillMode is a third,
    // independent value; nothing here ties the three together.
    m.Map("interstitialNoFillAllowed", &XPromoSettings::interstitialNoFillAllowed);
    m.Map("rewardNoFillAllowed", &XPromoSettings::rewardNoFillAllowed);
    m.Map("onlyNoFillMode", &XPromoSettings::onlyNoFillMode);
    m.Map("simulationMode", &XPromoSettings::simulationMode);
    m.Map("enableXPromo", &XPromoSettings::enableXPromo);
    m.Map("enableLowEndDeviceSupportTest", &XPromoSettings::enableLowEndDeviceSupportTest);
    m.Map("testingAdProbabilityMargin", &XPromoSettings::testingAdProbabilityMargin);
    m.Map("testingAdExclusiveProbability", &XPromoSettings::testingAdExclusiveProbability);
    m.Map("useAdExclusiveFlag", &XPromoSettings::useAdExclusiveFlag);
    // Bound to a 64-bit member, whereas testingAdsResetTime above goes to a 32-bit one.
    m.Map("xPromoNoFillCooldown", &XPromoSettings::xPromoNoFillCooldown);
}

} // namespace VTGameSettings
