#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// For each ad format, the names of the ad providers in priority order.
class AdPlacementProviderWaterfall : public VTServer::ServerObject<AdPlacementProviderWaterfall>
{
public:
    std::optional<std::vector<std::string>> interstitial;
    std::optional<std::vector<std::string>> playable;
    std::optional<std::vector<std::string>> reward;
    std::optional<std::vector<std::string>> banner;
    std::optional<std::vector<std::string>> native;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
