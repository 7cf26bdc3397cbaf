/*
 * Binds the wheel's float base value and its two integers to their keys.
 */
#include "settings/sections/SpinWheel.h"

namespace VTGameSettings
{

void SpinWheel::AddMappings(Mapper& m)
{
    m.Map("spinWheelBaseValues", &SpinWheel::spinWheelBaseValues);
    m.Map("spinWheelTarget", &SpinWheel::spinWheelTarget);
    m.Map("spinWheelTime", &SpinWheel::spinWheelTime);
}

} // namespace VTGameSettings
