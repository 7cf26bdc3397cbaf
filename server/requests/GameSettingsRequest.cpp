#include "server/requests/GameSettingsRequest.h"

#include "core/facade/Zirodadu.h"
#include "server/ServerAccess.h"
#include "server/requests/BaseOptions.h"

#include <utility>

namespace VTServer
{

namespace
{
// The queue waits for the answer as long as it takes.
constexpr float NO_RESPONSE_TIMEOUT = -1.f;
} // namespace

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, QueueCallbacks::ErrorCallback error,
                                              QueueCallbacks::HandlerCallback finished,
                                              QueueCallbacks::HandlerCallback cache)
{
    VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    if (!server) return;
    Server::Request request;
    request.method = "GET";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = true;
    request.cacheObjectIDs = {SETTINGS_OBJECT_ID};
    options.UpdateArgs(request.requestData.args);
    server->AddRequest(std::move(request), options.requestGroupId.value_or(""), std::move(error),
                       std::move(finished), std::move(cache), options.cacheTimeOut, NO_RESPONSE_TIMEOUT);
}

} // namespace VTServer
