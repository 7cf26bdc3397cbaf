/*
 * Binds the five ad-format keys to optional lists, so a format with no list stays distinguishable
 * from one whose provider list is empty.
 */
#include "settings/sections/AdPlacementProviderWaterfall.h"

namespace VTGameSettings
{

void AdPlacementProviderWaterfall::AddMappings(Mapper& m)
{
    m.Map("interstitial", &AdPlacementProviderWaterfall::interstitial);
    m.Map("playable", &AdPlacementProviderWaterfall::playable);
    m.Map("reward", &AdPlacementProviderWaterfall::reward);
    m.Map("banner", &AdPlacementProviderWaterfall::banner);
    m.Map("native", &AdPlacementProviderWaterfall::native);
}

} // namespace VTGameSettings
