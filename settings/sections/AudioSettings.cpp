/*
 * Binds two independent switches, so music and sound effects can be set separately.
 */
#include "settings/sections/AudioSettings.h"

namespace VTGameSettings
{

void AudioSettings::AddMappings(Mapper& m)
{
    m.Map("enableMusic", &AudioSettings::enableMusic);
    m.Map("enableSFX", &AudioSettings::enableSFX);
}

} // namespace VTGameSettings
