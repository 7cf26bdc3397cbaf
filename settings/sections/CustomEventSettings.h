#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// One custom attribution event, its switch and the values at which it is sent.
class CustomEventSettings : public VTServer::ServerObject<CustomEventSettings>
{
public:
    std::optional<std::string> eventName;
    bool enabled = false;
    std::optional<std::vector<std::int32_t>> eventValues;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
