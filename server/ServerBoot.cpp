/*
 * Creates the backend services in the order they need one another, gives the facade plain pointers
 * to them and returns their ownership to the caller.
 */
#include "server/ServerBoot.h"

#include "core/facade/Zirodadu.h"
#include "server/ServerInterface.h"

namespace VTServer
{

ServerServices InitServer(ServerInterface* serverInterface, VTCore::DeviceSettingsManager* deviceSettings)
{
    ServerServices services;
    services.abTests = std::make_unique<ClientABTestSystem>();
    services.abTests->Initialise(serverInterface);
    services.server = std::make_unique<Server>();
    services.server->Initialise(serverInterface);
    services.playerHandler = std::make_unique<PlayerHandler>();
    services.playerHandler->Initialise(services.server.get(), deviceSettings, services.abTests.get());
    // Returning the struct moves only the owning pointers, so these addresses stay valid as long
    // as the caller keeps it.
    VTCore::Zirodadu::InitialiseServerZirodadu(services.server.get(), services.abTests.get(),
                                               services.playerHandler.get());
    return services;
}

} // namespace VTServer
