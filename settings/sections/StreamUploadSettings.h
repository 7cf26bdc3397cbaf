#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// The batched analytics upload: switch, events per batch, endpoint path, debug switch.
class StreamUploadSettings : public VTServer::ServerObject<StreamUploadSettings>
{
public:
    bool enabled = false;
    std::int32_t countToSend = 0;
    std::optional<std::string> apiEndPoint;
    bool debugMode = false;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
