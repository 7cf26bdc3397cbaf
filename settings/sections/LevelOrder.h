#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The level pack number.
class LevelOrder : public VTServer::ServerObject<LevelOrder>
{
public:
    std::int32_t levelPack = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
