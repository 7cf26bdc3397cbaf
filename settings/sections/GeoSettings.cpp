/*
 * Binds the location SDK switch, false by default, and an optional country list.
 */
#include "settings/sections/GeoSettings.h"

namespace VTGameSettings
{

void GeoSettings::AddMappings(Mapper& m)
{
    m.Map("initialiseGeoSDK", &GeoSettings::initialiseGeoSDK);
    m.Map("geoCountries", &GeoSettings::geoCountries);
}

} // namespace VTGameSettings
