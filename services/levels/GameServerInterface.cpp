/*
 * Forwards the server interface's registration hook to the function in GameRequests.
 */
#include "services/levels/GameServerInterface.h"

#include "services/levels/GameRequests.h"

namespace VTGameCore
{

void GameServerInterface::RegisterServerObjects()
{
    GameRequests::RegisterServerObjects();
}

} // namespace VTGameCore
