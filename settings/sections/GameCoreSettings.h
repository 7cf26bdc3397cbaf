#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The settings wait of later boots (ms) and the bank-analytics and no-ads switches read by the
// bank and the ads.
class GameCoreSettings : public VTServer::ServerObject<GameCoreSettings>
{
public:
    std::int64_t timeoutOnSubsequentBoots = 1000;
    bool enableBankAnalytics = false;
    bool showNoAds = false;

    static void AddMappings(Mapper& m)
    {
        m.Map("timeoutOnSubsequentBoots", &GameCoreSettings::timeoutOnSubsequentBoots);
        m.Map("enableBankAnalytics", &GameCoreSettings::enableBankAnalytics);
        m.Map("showNoAds", &GameCoreSettings::showNoAds);
    }
};

} // namespace VTGameSettings
