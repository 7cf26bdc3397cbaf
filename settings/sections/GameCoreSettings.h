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

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
