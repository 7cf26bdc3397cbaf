/*
 * Declares the builder that queues a GET for the product catalogue, with cache search criteria
 * supplied by the caller. The criteria are shared pointers to const, so the request can keep them
 * alive but not change them through these pointers.
 */
#pragma once

#include "server/QueueCallbacks.h"
#include "server/cache/CacheSearchCriteria.h"
#include "server/requests/BaseOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace VTServer
{

// The request builder of the product catalogue.
class ProductRequests
{
public:
    static constexpr const char* ENDPOINT = "products";

    // Adds nothing to BaseOptions, so the inherited UpdateArgs supplies the arguments.
    class GetProductsOptions : public BaseOptions
    {
    };

    // GET "products", kept on disk.
    static std::string GetProducts(const GetProductsOptions& options,
                                   std::shared_ptr<const CacheSearchCriteria> hitSearch,
                                   std::vector<std::shared_ptr<const CacheSearchCriteria>> helperSearches,
                                   QueueCallbacks::ErrorCallback error,
                                   QueueCallbacks::HandlerCallback finished,
                                   QueueCallbacks::HandlerCallback cache);
};

} // namespace VTServer
