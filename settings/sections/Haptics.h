#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Haptic feedback switches for placing a cup, the spin wheel and unlocking a station.
class Haptics : public VTServer::ServerObject<Haptics>
{
public:
    bool placeCup = false;
    bool spinWheel = false;
    bool stationUnlock = false;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
