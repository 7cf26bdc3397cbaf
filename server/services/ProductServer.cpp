/*
 * Requests the product catalogue and passes the answer's handler to the delegate unchanged, with
 * separate calls for a fresh answer, a cached one and a failure.
 */
#include "server/services/ProductServer.h"

#include "server/documents/Product.h"
#include "server/documents/ProductCategory.h"
#include "server/documents/ProductSpecialOffer.h"
#include "server/requests/ProductRequests.h"

#include <memory>

namespace VTServer
{

void ProductServer::GetProducts(std::int32_t cacheTime)
{
    ProductRequests::GetProductsOptions options;
    options.cacheTimeOut = cacheTime;
    options.requestGroupId = m_requestGroupId;
    // The callbacks capture this copy, so they do not depend on the server's lifetime, but the
    // delegate must still exist when they run.
    IDelegate* del = m_delegate;
    // The first search finds the hits and the list after it the helpers; swapping them would make
    // categories and offers the hits.
    ProductRequests::GetProducts(
        options, std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<Product>()),
        {std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<ProductCategory>()),
         std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<ProductSpecialOffer>())},
        [del](const VTCore::Variant::Table&)
        {
            if (del) del->GetProductsFail();
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->GetProductsSuccess(handler);
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->GetProductsCacheSuccess(handler);
        });
}

} // namespace VTServer
