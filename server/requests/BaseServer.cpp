#include "server/requests/BaseServer.h"

#include "engine/core/Engine.h"

namespace VTServer
{

std::int32_t BaseServer::s_instanceId = 0;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&BaseServer::ResetStaticState), true);
} // namespace

BaseServer::BaseServer(std::string_view className)
    : m_requestGroupId(std::string(className) + std::to_string(s_instanceId))
{
    (void)s_resetRegistered;
    ++s_instanceId;
}

void BaseServer::ResetStaticState()
{
    s_instanceId = 0;
}

} // namespace VTServer
