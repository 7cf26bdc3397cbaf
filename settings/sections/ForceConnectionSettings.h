#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Whether the no-connection window may block play, and after how many boots, sessions and games.
class ForceConnectionSettings : public VTServer::ServerObject<ForceConnectionSettings>
{
public:
    std::int32_t showAfterXBoots = 0;
    std::int32_t showAfterXSessions = 0;
    std::int32_t showAfterXGames = 0;
    bool enabled = false;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
