/*
 * Makes the level documents known to the object factory under their type names and builds the
 * queued request that fetches them.
 */
#include "services/levels/GameRequests.h"

#include "server/requests/BaseOptions.h"
#include "server/requests/RequestQueueing.h"
#include "settings/model/ServerObjectFactory.h"

namespace GameRequests
{

void RegisterServerObjects()
{
    VTServer::ServerObjectFactory::RegisterType<Level>(Level::OBJECT_TYPE);
    VTServer::ServerObjectFactory::RegisterType<LevelOrder>(LevelOrder::OBJECT_TYPE);
}

std::string LevelRequest::GetLevels(
    const VTServer::BaseOptions& options, std::shared_ptr<const VTServer::CacheSearchCriteria> hitSearch,
    std::vector<std::shared_ptr<const VTServer::CacheSearchCriteria>> helperSearches,
    VTServer::QueueCallbacks::ErrorCallback error, VTServer::QueueCallbacks::HandlerCallback success,
    VTServer::QueueCallbacks::HandlerCallback cache)
{
    VTServer::Server::Request request;
    request.cacheToDisk = true;
    request.method = "GET";
    request.endpoint = LEVELS_ENDPOINT;
    request.hitCacheSearch = std::move(hitSearch);
    request.helperCacheSearch = std::move(helperSearches);
    // The options are used twice: here they add their arguments to the request, and below they go
    // to the queue themselves.
    options.UpdateArgs(request.requestData.args);
    // The request is moved away, so every field must be filled before this line. The caller gets
    // the queue's string back unchanged.
    return VTServer::RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(success),
                                            std::move(cache));
}

} // namespace GameRequests
