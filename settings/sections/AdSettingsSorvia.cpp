/*
 * Binds two application ids and two banner times, which are stored in ms.
 */
#include "settings/sections/AdSettingsSorvia.h"

namespace VTGameSettings
{

void AdSettingsSorvia::AddMappings(Mapper& m)
{
    m.Map("appIdAndroid", &AdSettingsSorvia::appIdAndroid);
    m.Map("appIdiOS", &AdSettingsSorvia::appIdiOS);
    // GetBannerRefreshTimeInSeconds divides this by 1000: 45500 becomes 45, and 1 to 999 become 0.
    m.Map("bannerRefreshTimeInMS", &AdSettingsSorvia::bannerRefreshTimeInMS);
    m.Map("retryBannerAdsRequestTimeAfterLostBid", &AdSettingsSorvia::retryBannerAdsRequestTimeAfterLostBid);
}

} // namespace VTGameSettings
