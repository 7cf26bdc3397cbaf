/*
 * Binds two optional no-ads ids to their keys.
 */
#include "settings/sections/MarketSettings.h"

namespace VTGameSettings
{

void MarketSettings::AddMappings(Mapper& m)
{
    m.Map("noAdsClientID", &MarketSettings::noAdsClientID);
    // This key is not the member's name.
    m.Map("noAdsIDForBannerClose", &MarketSettings::noAdsCloseBannerClientID);
}

} // namespace VTGameSettings
