#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Base value, target and number of rounds ("spinWheelTime") of the spin wheel.
class SpinWheel : public VTServer::ServerObject<SpinWheel>
{
public:
    float spinWheelBaseValues = 0.0f;
    std::int32_t spinWheelTarget = 0;
    std::int32_t spinWheelTime = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
