#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// Whether to start the location-data SDK, and in which countries.
class GeoSettings : public VTServer::ServerObject<GeoSettings>
{
public:
    bool initialiseGeoSDK = false;
    std::optional<std::vector<std::string>> geoCountries;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
