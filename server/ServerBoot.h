#pragma once

#include "server/Server.h"
#include "server/abtests/ClientABTestSystem.h"
#include "server/player/PlayerHandler.h"

#include <memory>

namespace VTCore
{
class DeviceSettingsManager;
}

namespace VTServer
{

class ServerInterface;

// The backend client as the boot object owns it.
struct ServerServices
{
    std::unique_ptr<ClientABTestSystem> abTests;
    std::unique_ptr<Server> server;
    std::unique_ptr<PlayerHandler> playerHandler;
};

// The boot's backend step, in order: the client A/B tests from the interface, the server core
// (which starts the queue), the player handler (whose create-or-get is the first request), then the
// facade's server access. serverInterface may be null (no test definitions, no popup, no game types).
ServerServices InitServer(ServerInterface* serverInterface, VTCore::DeviceSettingsManager* deviceSettings);

} // namespace VTServer
