#include "server/requests/Economy.h"

#include "server/requests/BaseOptions.h"
#include "server/requests/RequestQueueing.h"

namespace VTServer
{

namespace
{
Server::Request CachedGet(const char* endpoint, const BaseOptions& options, Economy::Search hitSearch,
                          Economy::Searches helperSearches)
{
    Server::Request request;
    request.method = "GET";
    request.endpoint = endpoint;
    request.cacheToDisk = true;
    request.hitCacheSearch = std::move(hitSearch);
    request.helperCacheSearch = std::move(helperSearches);
    options.UpdateArgs(request.requestData.args);
    return request;
}
} // namespace

std::string Economy::GetBank(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                             QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                             QueueCallbacks::HandlerCallback cache)
{
    Server::Request request =
        CachedGet(ENDPOINT_BANK, options, std::move(hitSearch), std::move(helperSearches));
    request.ignoreFrozenRequestsFlag = true;
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

std::string Economy::GetInventoryItems(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                                       QueueCallbacks::ErrorCallback error,
                                       QueueCallbacks::HandlerCallback finished,
                                       QueueCallbacks::HandlerCallback cache)
{
    return RequestQueueing::Queue(
        CachedGet(ENDPOINT_INVENTORY_ITEMS, options, std::move(hitSearch), std::move(helperSearches)),
        options, std::move(error), std::move(finished), std::move(cache));
}

std::string Economy::GetInventory(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                                  QueueCallbacks::ErrorCallback error,
                                  QueueCallbacks::HandlerCallback finished,
                                  QueueCallbacks::HandlerCallback cache)
{
    Server::Request request =
        CachedGet(ENDPOINT_INVENTORY, options, std::move(hitSearch), std::move(helperSearches));
    request.ignoreFrozenRequestsFlag = true;
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

std::string Economy::GetProducts(const BaseOptions& options, Search hitSearch,
                                 QueueCallbacks::ErrorCallback error,
                                 QueueCallbacks::HandlerCallback finished,
                                 QueueCallbacks::HandlerCallback cache)
{
    return RequestQueueing::Queue(CachedGet(ENDPOINT_PRODUCTS, options, std::move(hitSearch), {}), options,
                                  std::move(error), std::move(finished), std::move(cache));
}

std::string Economy::GetCurrencies(const BaseOptions& options, Search hitSearch,
                                   QueueCallbacks::ErrorCallback error,
                                   QueueCallbacks::HandlerCallback finished,
                                   QueueCallbacks::HandlerCallback cache)
{
    return RequestQueueing::Queue(CachedGet(ENDPOINT_CURRENCIES, options, std::move(hitSearch), {}), options,
                                  std::move(error), std::move(finished), std::move(cache));
}

std::string Economy::RequestPurchase(const std::string& productCode, const BaseOptions& options,
                                     QueueCallbacks::ErrorCallback error,
                                     QueueCallbacks::HandlerCallback finished)
{
    Server::Request request;
    request.method = "POST";
    request.endpoint = ENDPOINT_PRODUCTS;
    request.uriObject = productCode;
    request.action = ACTION_PURCHASE;
    request.ignoreFrozenRequestsFlag = true;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  nullptr);
}

} // namespace VTServer
