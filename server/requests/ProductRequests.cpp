/*
 * Builds the catalogue GET, attaches the caller's cache searches and queues it with the options'
 * group and time-out.
 */
#include "server/requests/ProductRequests.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer
{

std::string
ProductRequests::GetProducts(const GetProductsOptions& options,
                             std::shared_ptr<const CacheSearchCriteria> hitSearch,
                             std::vector<std::shared_ptr<const CacheSearchCriteria>> helperSearches,
                             QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                             QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "GET";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = true;
    // Both searches are moved out of by-value parameters, which spares a reference count change
    // and a vector copy; a null hitSearch or an empty helper list is passed on unchanged.
    request.hitCacheSearch = std::move(hitSearch);
    request.helperCacheSearch = std::move(helperSearches);
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

} // namespace VTServer
