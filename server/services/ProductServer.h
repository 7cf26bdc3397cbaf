#pragma once

#include "server/requests/BaseServer.h"

#include <cstdint>

namespace VTServer
{

class ResponseObjectHandler;

// The store's product catalogue request.
class ProductServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.ProductServer";

    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void GetProductsCacheSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetProductsSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetProductsFail() = 0;
    };

    explicit ProductServer(IDelegate* del) : BaseServer(CLASS_NAME), m_delegate(del) {}

    // GET "products" with the products as hits and their categories and special offers as helpers.
    void GetProducts(std::int32_t cacheTime);

private:
    IDelegate* m_delegate;
};

} // namespace VTServer
