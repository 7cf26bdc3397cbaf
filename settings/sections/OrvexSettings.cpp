/*
 * Binds one optional product code string to its key.
 */
#include "settings/sections/OrvexSettings.h"

namespace VTGameSettings
{

void OrvexSettings::AddMappings(Mapper& m)
{
    m.Map("productCodeForLocaleIOS", &OrvexSettings::productCodeForLocaleIOS);
}

} // namespace VTGameSettings
