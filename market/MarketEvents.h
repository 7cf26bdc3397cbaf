#pragma once

#include "engine/core/Event.h"

namespace VTServer
{
class Product;
} // namespace VTServer

namespace VTMarket::Events
{

// The store's bus: catalogue, purchases, inventory and the bank log. Handlers run
// synchronously on the raiser's thread in subscription order; add and remove are thread-safe.
// Subscribe with Add (keep the token), unsubscribe with Remove(token); raise with Send*.
class MarketEvents
{
public:
    static engine::Event<> ProductsFetched;
    static engine::Event<> ProductPurchased;
    static engine::Event<const VTServer::Product&> ProductPurchasedWithProduct;
    static engine::Event<> InventoryItemsFetched;
    static engine::Event<> InventoryFetched;
    static engine::Event<> BankFetched;
    static engine::Event<> CurrencyUpdated;

    static void SendProductsFetchedEvent();
    static void SendProductPurchasedEvent();
    static void SendProductPurchasedWithProduct(const VTServer::Product& product);
    static void SendInventoryItemsFetchedEvent();
    static void SendInventoryFetchedEvent();
    static void SendBankFetchedEvent();
    static void SendEventCurrencyUpdate();

    // Drops every subscription; run for each new engine so that no run inherits handlers.
    static void Reset();
};

} // namespace VTMarket::Events
