#pragma once

#include "server/QueueCallbacks.h"
#include "server/cache/CacheSearchCriteria.h"

#include <memory>
#include <string>
#include <vector>

namespace VTServer
{

class BaseOptions;

// The request builders of the bank, inventory, product and currency endpoints.
class Economy
{
public:
    using Search = std::shared_ptr<const CacheSearchCriteria>;
    using Searches = std::vector<Search>;

    static constexpr const char* ENDPOINT_BANK = "bank";
    static constexpr const char* ENDPOINT_INVENTORY_ITEMS = "inventory-items";
    static constexpr const char* ENDPOINT_INVENTORY = "inventory";
    static constexpr const char* ENDPOINT_PRODUCTS = "products";
    static constexpr const char* ENDPOINT_CURRENCIES = "currencies";
    static constexpr const char* ACTION_PURCHASE = "purchase";

    // GET "bank", sent even in frozen mode, kept on disk.
    static std::string GetBank(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                               QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                               QueueCallbacks::HandlerCallback cache);
    // GET "inventory-items", kept on disk.
    static std::string GetInventoryItems(const BaseOptions& options, Search hitSearch,
                                         Searches helperSearches, QueueCallbacks::ErrorCallback error,
                                         QueueCallbacks::HandlerCallback finished,
                                         QueueCallbacks::HandlerCallback cache);
    // GET "inventory", sent even in frozen mode, kept on disk.
    static std::string GetInventory(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                                    QueueCallbacks::ErrorCallback error,
                                    QueueCallbacks::HandlerCallback finished,
                                    QueueCallbacks::HandlerCallback cache);
    // GET "products", kept on disk.
    static std::string GetProducts(const BaseOptions& options, Search hitSearch,
                                   QueueCallbacks::ErrorCallback error,
                                   QueueCallbacks::HandlerCallback finished,
                                   QueueCallbacks::HandlerCallback cache);
    // GET "currencies", kept on disk.
    static std::string GetCurrencies(const BaseOptions& options, Search hitSearch,
                                     QueueCallbacks::ErrorCallback error,
                                     QueueCallbacks::HandlerCallback finished,
                                     QueueCallbacks::HandlerCallback cache);
    // POST "products"/code/"purchase", sent even in frozen mode.
    static std::string RequestPurchase(const std::string& productCode, const BaseOptions& options,
                                       QueueCallbacks::ErrorCallback error,
                                       QueueCallbacks::HandlerCallback finished);
};

} // namespace VTServer
