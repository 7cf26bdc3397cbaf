#pragma once

#include "server/ServerInterface.h"

namespace VTGameCore
{

// The server interface of a game whose levels come from the backend: registers the level
// documents before the framework's own types.
class GameServerInterface : public VTServer::ServerInterface
{
    ENGINE_COMPONENT(GameServerInterface, "VTGameCore.GameServerInterface")
public:
    void RegisterServerObjects() override;
};

} // namespace VTGameCore
