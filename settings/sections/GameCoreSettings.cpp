/*
 * Binds three keys; the boot wait starts at 1000 ms, so it is not zero without a document.
 */
#include "settings/sections/GameCoreSettings.h"

namespace VTGameSettings
{

void GameCoreSettings::AddMappings(Mapper& m)
{
    m.Map("timeoutOnSubsequentBoots", &GameCoreSettings::timeoutOnSubsequentBoots);
    m.Map("enableBankAnalytics", &GameCoreSettings::enableBankAnalytics);
    m.Map("showNoAds", &GameCoreSettings::showNoAds);
}

} // namespace VTGameSettings
