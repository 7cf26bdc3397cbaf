/*
 * Binds the keys of a three-level section: the root holds separate application keys and an
 * optional partner part, which in turn holds one optional AdIds for each of iOS and Android.
 */
#include "settings/sections/AdSettingsSecondary.h"

namespace VTGameSettings
{

void AdIds::AddMappings(Mapper& m)
{
    m.Map("appKey", &AdIds::appKey);
    m.Map("interstitialKey", &AdIds::interstitialKey);
    m.Map("rewardKey", &AdIds::rewardKey);
    m.Map("bannerKey", &AdIds::bannerKey);
}

void PartnerSettings::AddMappings(Mapper& m)
{
    // Both platforms share the AdIds type, so a key added there applies to each.
    m.Map("appIos", &PartnerSettings::appIos);
    m.Map("appAndroid", &PartnerSettings::appAndroid);
}

void AdSettingsSecondary::AddMappings(Mapper& m)
{
    m.Map("appKeyIos", &AdSettingsSecondary::appKeyIos);
    m.Map("appKeyAndroid", &AdSettingsSecondary::appKeyAndroid);
    m.Map("appKeyChina", &AdSettingsSecondary::appKeyChina);
    m.Map("adQuality", &AdSettingsSecondary::adQuality);
    m.Map("partnerSettings", &AdSettingsSecondary::partnerSettings);
}

} // namespace VTGameSettings
