/*
 * Binds the upload's two switches, batch size and optional endpoint to keys of the same names.
 */
#include "settings/sections/StreamUploadSettings.h"

namespace VTGameSettings
{

void StreamUploadSettings::AddMappings(Mapper& m)
{
    m.Map("enabled", &StreamUploadSettings::enabled);
    m.Map("countToSend", &StreamUploadSettings::countToSend);
    m.Map("apiEndPoint", &StreamUploadSettings::apiEndPoint);
    m.Map("debugMode", &StreamUploadSettings::debugMode);
}

} // namespace VTGameSettings
