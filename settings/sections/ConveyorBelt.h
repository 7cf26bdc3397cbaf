#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Belt speeds: "baseConveyorSpeed" multiplies the belt-speed skill's base value at start,
// "tapConveyorSpeed" is the tap-and-hold speed multiplier.
class ConveyorBelt : public VTServer::ServerObject<ConveyorBelt>
{
public:
    std::int32_t baseConveyorSpeed = 0;
    std::int32_t tapConveyorSpeed = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
