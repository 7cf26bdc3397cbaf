#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace VTAttribution::Attribution
{

// Raised after every event sent to the attribution service; subscribing is safe from any thread.
class TrakkoEvents
{
public:
    static engine::Event<const std::string&, const std::map<std::string, std::string>&> TrakkoRegisteredEvent;

    static void SendTrakkoRegisteredEvent(const std::string& eventName,
                                          const std::map<std::string, std::string>& parameters);
};

} // namespace VTAttribution::Attribution
