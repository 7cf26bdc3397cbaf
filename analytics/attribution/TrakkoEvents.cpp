/*
 * Passes the name and parameters of an attribution event on to the subscribers, who are all
 * dropped when the engine resets.
 */
#include "analytics/attribution/TrakkoEvents.h"

#include "engine/core/Engine.h"

namespace VTAttribution::Attribution
{

engine::Event<const std::string&, const std::map<std::string, std::string>&>
    TrakkoEvents::TrakkoRegisteredEvent;

namespace
{
// The comma operator gives the call a value, so that it runs during static initialisation.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { TrakkoEvents::TrakkoRegisteredEvent.Clear(); }), true);
} // namespace

void TrakkoEvents::SendTrakkoRegisteredEvent(const std::string& eventName,
                                             const std::map<std::string, std::string>& parameters)
{
    (void)s_resetRegistered;
    TrakkoRegisteredEvent.Raise(eventName, parameters);
}

} // namespace VTAttribution::Attribution
