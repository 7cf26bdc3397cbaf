/*
 * Binds the 64-bit image cache time-out to its key.
 */
#include "settings/sections/WebImageSettings.h"

namespace VTGameSettings
{

void WebImageSettings::AddMappings(Mapper& m)
{
    m.Map("imageCacheTimeout", &WebImageSettings::imageCacheTimeout);
}

} // namespace VTGameSettings
