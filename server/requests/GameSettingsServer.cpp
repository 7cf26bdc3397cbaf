/*
 * Turns a settings request into delegate calls: each of the three callbacks forwards to one
 * delegate method.
 */
#include "server/requests/GameSettingsServer.h"

#include "server/requests/BaseOptions.h"
#include "server/requests/GameSettingsRequest.h"

namespace VTServer
{

GameSettingsServer::GameSettingsServer(IDelegate& del) : BaseServer(CLASS_NAME), m_delegate(&del) {}

void GameSettingsServer::GetGameSettings(std::int32_t cacheTimeOut)
{
    BaseOptions options;
    options.cacheTimeOut = cacheTimeOut;
    // The callbacks capture the delegate pointer instead of this, so they do not touch the server
    // object; the delegate must live until the last of them has run.
    IDelegate* del = m_delegate;
    GameSettingsRequest::RequestGameSettings(
        options, [del](const VTCore::Variant::Table&) { del->GetGameSettingsFail(); },
        [del](ResponseObjectHandler* handler) { del->GetGameSettingsSuccess(handler); },
        [del](ResponseObjectHandler* handler) { del->GetGameSettingsCache(handler); });
}

} // namespace VTServer
