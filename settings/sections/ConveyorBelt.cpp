/*
 * Binds two speed multipliers, both integers, so a factor such as 1.5 cannot be stored.
 */
#include "settings/sections/ConveyorBelt.h"

namespace VTGameSettings
{

void ConveyorBelt::AddMappings(Mapper& m)
{
    m.Map("baseConveyorSpeed", &ConveyorBelt::baseConveyorSpeed);
    m.Map("tapConveyorSpeed", &ConveyorBelt::tapConveyorSpeed);
}

} // namespace VTGameSettings
