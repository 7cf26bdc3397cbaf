#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// Application ids and banner timings of the publisher's own ad system, which the game does not
// carry.
class AdSettingsSorvia : public VTServer::ServerObject<AdSettingsSorvia>
{
public:
    std::optional<std::string> appIdAndroid;
    std::optional<std::string> appIdiOS;
    std::int64_t bannerRefreshTimeInMS = 0;
    std::int64_t retryBannerAdsRequestTimeAfterLostBid = 0;

    // Truncated to whole seconds.
    std::int64_t GetBannerRefreshTimeInSeconds() const { return bannerRefreshTimeInMS / 1000; }
    const std::optional<std::string>& GetAppKey() const { return appIdAndroid; }

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
