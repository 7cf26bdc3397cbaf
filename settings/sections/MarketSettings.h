#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// The no-ads product and the no-ads id used by the banner's close button.
class MarketSettings : public VTServer::ServerObject<MarketSettings>
{
public:
    std::optional<std::string> noAdsClientID;
    std::optional<std::string> noAdsCloseBannerClientID;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
