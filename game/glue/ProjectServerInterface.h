#pragma once

#include "server/ServerInterface.h"

namespace Tazzaroll
{

// The game's server interface: the game registers no backend document types of its own.
class ProjectServerInterface : public VTServer::ServerInterface
{
    ENGINE_COMPONENT(ProjectServerInterface, "Tazzaroll.ProjectServerInterface")
public:
    void RegisterServerObjects() override {}
};

} // namespace Tazzaroll
