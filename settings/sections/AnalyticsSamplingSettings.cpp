/*
 * Binds the mandatory event names and a vector of nested List objects, each pairing providers with
 * events.
 */
#include "settings/sections/AnalyticsSamplingSettings.h"

namespace VTGameSettings
{

void AnalyticsSamplingSettings::List::AddMappings(Mapper& m)
{
    // Starts false, so a newly constructed List is a black list.
    m.Map("isWhiteList", &List::isWhiteList);
    m.Map("providers", &List::providers);
    m.Map("events", &List::events);
}

void AnalyticsSamplingSettings::AddMappings(Mapper& m)
{
    m.Map("orvexMandatoryEvents", &AnalyticsSamplingSettings::orvexMandatoryEvents);
    m.Map("samplingLists", &AnalyticsSamplingSettings::samplingLists);
}

} // namespace VTGameSettings
