/*
 * Binds the consent keys; euCountries already holds 29 country codes before any mapping.
 */
#include "settings/sections/GDPR.h"

namespace VTGameSettings
{

void GDPR::AddMappings(Mapper& m)
{
    m.Map("enabled", &GDPR::enabled);
    m.Map("euCountries", &GDPR::euCountries);
    m.Map("privacyPolicyLink", &GDPR::privacyPolicyLink);
}

} // namespace VTGameSettings
