#pragma once

#include "engine/core/Application.h"

namespace VTCore::Network
{

// What the connection gate asks of the platform's network.
class NetworkSettings
{
public:
    virtual ~NetworkSettings() = default;
    // No internet reachability at all, neither by carrier data nor by local network.
    virtual bool IsAirplaneMode() const
    {
        return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    }
};

} // namespace VTCore::Network
