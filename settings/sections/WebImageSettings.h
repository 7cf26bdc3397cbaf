#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The time-out of the web-image cache.
class WebImageSettings : public VTServer::ServerObject<WebImageSettings>
{
public:
    std::int64_t imageCacheTimeout = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
