#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// A product code for the locale of the iOS store.
class OrvexSettings : public VTServer::ServerObject<OrvexSettings>
{
public:
    std::optional<std::string> productCodeForLocaleIOS;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
