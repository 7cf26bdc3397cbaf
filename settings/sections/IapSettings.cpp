/*
 * Binds an optional nested section, whose own class in turn binds its single switch.
 */
#include "settings/sections/IapSettings.h"

namespace VTGameSettings
{

void BaristaPackAB1::AddMappings(Mapper& m)
{
    m.Map("newPricePointShown", &BaristaPackAB1::newPricePointShown);
}

void IapSettings::AddMappings(Mapper& m)
{
    m.Map("baristaPackAB1", &IapSettings::baristaPackAB1);
}

} // namespace VTGameSettings
