#include "services/levels/GameRequests.h"

#include "settings/model/ServerObjectFactory.h"

namespace GameRequests
{

void RegisterServerObjects()
{
    VTServer::ServerObjectFactory::RegisterType<Level>(Level::OBJECT_TYPE);
    VTServer::ServerObjectFactory::RegisterType<LevelOrder>(LevelOrder::OBJECT_TYPE);
}

} // namespace GameRequests
