/*
 * Defines the store's event objects and the thin senders that raise them. Handlers live as long as
 * one engine: static initialisation registers Reset with the engine, which empties the events
 * again.
 */
#include "market/MarketEvents.h"

#include "engine/core/Engine.h"

namespace VTMarket::Events
{

engine::Event<> MarketEvents::ProductsFetched;
engine::Event<> MarketEvents::ProductPurchased;
engine::Event<const VTServer::Product&> MarketEvents::ProductPurchasedWithProduct;
engine::Event<> MarketEvents::InventoryItemsFetched;
engine::Event<> MarketEvents::InventoryFetched;
engine::Event<> MarketEvents::BankFetched;
engine::Event<> MarketEvents::CurrencyUpdated;

namespace
{
// The comma expression registers the hook and yields true, so initialising this constant does the
// work. It stands below the events because statics of one source file initialise in order.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&MarketEvents::Reset), true);
} // namespace

void MarketEvents::SendProductsFetchedEvent()
{
    ProductsFetched.Raise();
}
void MarketEvents::SendProductPurchasedEvent()
{
    ProductPurchased.Raise();
}
// The product travels by reference, so a handler that needs it after returning must keep its own
// copy.
void MarketEvents::SendProductPurchasedWithProduct(const VTServer::Product& product)
{
    ProductPurchasedWithProduct.Raise(product);
}
void MarketEvents::SendInventoryItemsFetchedEvent()
{
    InventoryItemsFetched.Raise();
}
void MarketEvents::SendInventoryFetchedEvent()
{
    InventoryFetched.Raise();
}
void MarketEvents::SendBankFetchedEvent()
{
    BankFetched.Raise();
}
void MarketEvents::SendEventCurrencyUpdate()
{
    CurrencyUpdated.Raise();
}

// Clears event by event; a newly added event needs its own line here, or its handlers survive into
// the next engine.
void MarketEvents::Reset()
{
    (void)s_resetRegistered;
    ProductsFetched.Clear();
    ProductPurchased.Clear();
    ProductPurchasedWithProduct.Clear();
    InventoryItemsFetched.Clear();
    InventoryFetched.Clear();
    BankFetched.Clear();
    CurrencyUpdated.Clear();
}

} // namespace VTMarket::Events
