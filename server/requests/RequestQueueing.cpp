/*
 * Forwards built requests to the facade's server access with no response time-out. The overload
 * taking BaseOptions unpacks group id and cache time-out and calls the other, so the access is
 * looked up in one place and anew for each request.
 */
#include "server/requests/RequestQueueing.h"

#include "core/facade/Zirodadu.h"
#include "server/ServerAccess.h"
#include "server/requests/BaseOptions.h"

#include <utility>

namespace VTServer
{

std::string RequestQueueing::Queue(Server::Request request, const std::optional<std::string>& groupId,
                                   QueueCallbacks::ErrorCallback error,
                                   QueueCallbacks::HandlerCallback finished,
                                   QueueCallbacks::HandlerCallback cache, std::int64_t cacheTimeout)
{
    VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    // The request and callbacks were taken by value, so returning here destroys them along with
    // whatever the callbacks captured.
    if (!server) return {};
    // A missing group and an empty one look the same from here on.
    return server->AddRequest(std::move(request), groupId.value_or(""), std::move(error), std::move(finished),
                              std::move(cache), cacheTimeout, NO_RESPONSE_TIMEOUT);
}

std::string RequestQueueing::Queue(Server::Request request, const BaseOptions& options,
                                   QueueCallbacks::ErrorCallback error,
                                   QueueCallbacks::HandlerCallback finished,
                                   QueueCallbacks::HandlerCallback cache)
{
    return Queue(std::move(request), options.requestGroupId, std::move(error), std::move(finished),
                 std::move(cache), options.cacheTimeOut);
}

} // namespace VTServer
