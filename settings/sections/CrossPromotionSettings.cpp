/*
 * Binds three 64-bit times and one switch of the cross-promotion section.
 */
#include "settings/sections/CrossPromotionSettings.h"

namespace VTGameSettings
{

void CrossPromotionSettings::AddMappings(Mapper& m)
{
    m.Map("maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime);
    // Key and member name differ here: the key has no "ambient" prefix, so renaming the member
    // must leave the key text alone.
    m.Map("imageBackupDisplayTime", &CrossPromotionSettings::ambientImageBackupDisplayTime);
    m.Map("noAdsGivesBootAds", &CrossPromotionSettings::noAdsGivesBootAds);
    m.Map("videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime);
}

} // namespace VTGameSettings
