/*
 * Gives the rest of the program one entry to the market without requiring that a market exists.
 * Each method checks m_marketManager and passes its arguments on unchanged; if the pointer is null
 * it calls MissingOptional with its own name instead and returns that result where one is due. No
 * state is kept or changed here, so rules about balances, products and items belong behind the
 * manager. A new method should follow the same pattern, with its own name in the text.
 */
#include "market/MarketAccess.h"

#include "market/MarketManager.h"
#include "server/documents/Product.h"

#include <utility>

namespace VTCore
{

// The result type has to be written out for MissingOptional, because its only argument is the name
// text and the compiler cannot deduce the type from that.
int Zirodadu::MarketAccess::GetBalanceForCurrency(const std::string& currencyCode) const
{
    if (m_marketManager) return m_marketManager->GetBalanceForCurrency(currencyCode);
    return MissingOptional<int>("MarketAccess::GetBalanceForCurrency");
}
// Takes a reference, so a caller holding a ProductPtr must make sure it is not null before
// dereferencing it.
bool Zirodadu::MarketAccess::CanAffordProduct(const VTServer::Product& product) const
{
    if (m_marketManager) return m_marketManager->CanAffordProduct(product);
    return MissingOptional<bool>("MarketAccess::CanAffordProduct");
}
// Can be const although it forwards a transaction, since const covers the pointer held here and
// not the manager behind it. The amount goes on with its sign.
void Zirodadu::MarketAccess::DoCurrencyTransaction(const std::string& currencyCode, int amount,
                                                   const std::string& description)
{
    if (m_marketManager)
        m_marketManager->DoCurrencyTransaction(currencyCode, amount, description);
    else
        MissingOptional("MarketAccess::DoCurrencyTransaction");
}
// The answer is asked for anew on each call; nothing is remembered here, so a change in the
// manager shows at once.
bool Zirodadu::MarketAccess::ShowIAPS() const
{
    if (m_marketManager) return m_marketManager->ShowIAPS();
    return MissingOptional<bool>("MarketAccess::ShowIAPS");
}
// Client id and code are separate keys, both plain strings, so the compiler will not notice if one
// is passed to the lookup for the other.
Zirodadu::MarketAccess::ProductPtr
Zirodadu::MarketAccess::GetProductWithClientID(const std::string& clientID) const
{
    if (m_marketManager) return m_marketManager->GetProductWithClientID(clientID);
    return MissingOptional<Zirodadu::MarketAccess::ProductPtr>("MarketAccess::GetProductWithClientID");
}
Zirodadu::MarketAccess::ProductPtr Zirodadu::MarketAccess::GetProductWithCode(const std::string& code) const
{
    if (m_marketManager) return m_marketManager->GetProductWithCode(code);
    return MissingOptional<Zirodadu::MarketAccess::ProductPtr>("MarketAccess::GetProductWithCode");
}
// The callback is moved into the manager. When there is no manager it is destroyed on return
// without having been called, so a caller must not rely on it alone to continue.
void Zirodadu::MarketAccess::BuyNoAds(PurchaseCallback callback)
{
    if (m_marketManager)
        m_marketManager->BuyNoAds(std::move(callback));
    else
        MissingOptional("MarketAccess::BuyNoAds");
}
// The product pointer is passed on as it is, null included; the callback is treated as in
// BuyNoAds.
void Zirodadu::MarketAccess::BuyProduct(const ProductPtr& product, PurchaseCallback callback)
{
    if (m_marketManager)
        m_marketManager->BuyProduct(product, std::move(callback));
    else
        MissingOptional("MarketAccess::BuyProduct");
}
// False from the manager and the result of a missing manager come back through the same bool, so
// the caller cannot tell the two apart by type.
bool Zirodadu::MarketAccess::TryToShowSpecialOfferAtLocation(const std::string& location,
                                                             bool allowOverOtherPopups)
{
    if (m_marketManager)
        return m_marketManager->TryToShowSpecialOfferAtLocation(location, allowOverOtherPopups);
    return MissingOptional<bool>("MarketAccess::TryToShowSpecialOfferAtLocation");
}
bool Zirodadu::MarketAccess::TryShowGameSubscriptionPopUp()
{
    if (m_marketManager) return m_marketManager->TryShowGameSubscriptionPopUp();
    return MissingOptional<bool>("MarketAccess::TryShowGameSubscriptionPopUp");
}
bool Zirodadu::MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp()
{
    if (m_marketManager) return m_marketManager->ShowUserRequestedSubscriptionFullScreenPopUp();
    return MissingOptional<bool>("MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp");
}
bool Zirodadu::MarketAccess::GetSubscriptionsEnabled() const
{
    if (m_marketManager) return m_marketManager->GetSubscriptionsEnabled();
    return MissingOptional<bool>("MarketAccess::GetSubscriptionsEnabled");
}
// The manager's method has the singular name OpenAppSubscription, which matters when searching for
// or renaming either one.
void Zirodadu::MarketAccess::OpenAppSubscriptions()
{
    if (m_marketManager)
        m_marketManager->OpenAppSubscription();
    else
        MissingOptional("MarketAccess::OpenAppSubscriptions");
}
// Returns the list by value, so the caller can sort or trim it without affecting the manager's own
// container; the products in it are still shared.
std::vector<Zirodadu::MarketAccess::ProductPtr>
Zirodadu::MarketAccess::GetAllShopProducts(bool includeInactive) const
{
    if (m_marketManager) return m_marketManager->GetAllShopProducts(includeInactive);
    return MissingOptional<std::vector<Zirodadu::MarketAccess::ProductPtr>>(
        "MarketAccess::GetAllShopProducts");
}
// A category needs both arguments or a real std::string: a lone string literal converts to bool
// more readily than to std::string and would pick the other overload. Both overloads report the
// same name to MissingOptional.
std::vector<Zirodadu::MarketAccess::ProductPtr>
Zirodadu::MarketAccess::GetAllShopProducts(const std::string& categoryCode, bool includeInactive) const
{
    if (m_marketManager) return m_marketManager->GetAllShopProducts(categoryCode, includeInactive);
    return MissingOptional<std::vector<Zirodadu::MarketAccess::ProductPtr>>(
        "MarketAccess::GetAllShopProducts");
}
// The callback type is LootboxManager's own, taking a product code and a success flag, so a change
// of that signature reaches the callers of this method.
void Zirodadu::MarketAccess::PurchaseLootbox(const std::string& productCode,
                                             VTMarket::Market::LootboxManager::PurchaseCallback callback)
{
    if (m_marketManager)
        m_marketManager->PurchaseLootbox(productCode, std::move(callback));
    else
        MissingOptional("MarketAccess::PurchaseLootbox");
}
// This callback's last argument is an optional list, which must be tested before it is read. As
// above, no manager means no call.
void Zirodadu::MarketAccess::ConsumeLootboxes(const std::vector<std::string>& productCodes, bool isReward,
                                              VTMarket::Market::LootboxManager::ConsumeCallback callback)
{
    if (m_marketManager)
        m_marketManager->ConsumeLootboxes(productCodes, isReward, std::move(callback));
    else
        MissingOptional("MarketAccess::ConsumeLootboxes");
}
// Returns a shared pointer, so an item obtained here stays alive for as long as the caller keeps
// it.
Zirodadu::MarketAccess::ItemPtr
Zirodadu::MarketAccess::GetInventoryItemWithClientID(const std::string& clientID) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemWithClientID(clientID);
    return MissingOptional<Zirodadu::MarketAccess::ItemPtr>("MarketAccess::GetInventoryItemWithClientID");
}
Zirodadu::MarketAccess::ItemPtr
Zirodadu::MarketAccess::GetInventoryItemWithCode(const std::string& code) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemWithCode(code);
    return MissingOptional<Zirodadu::MarketAccess::ItemPtr>("MarketAccess::GetInventoryItemWithCode");
}
// The raw pointer is neither owned nor checked here, and null is passed on; the count also goes on
// unaltered.
void Zirodadu::MarketAccess::DoInventoryTransaction(const VTServer::InventoryItem* item, int count)
{
    if (m_marketManager)
        m_marketManager->DoInventoryTransaction(item, count);
    else
        MissingOptional("MarketAccess::DoInventoryTransaction");
}
// Asks only whether the item is owned; GetPlayerInventoryQuantityOfInventoryItem is the call for
// how many.
bool Zirodadu::MarketAccess::PlayerOwnsInventoryItem(const VTServer::InventoryItem* item) const
{
    if (m_marketManager) return m_marketManager->PlayerOwnsInventoryItem(item);
    return MissingOptional<bool>("MarketAccess::PlayerOwnsInventoryItem");
}
// Expects a category code. A caller that has only the category's id can get the code from
// GetInventoryCategoryCode first.
std::vector<Zirodadu::MarketAccess::ItemPtr>
Zirodadu::MarketAccess::GetInventoryItemsByCategory(const std::string& categoryCode) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemsByCategory(categoryCode);
    return MissingOptional<std::vector<Zirodadu::MarketAccess::ItemPtr>>(
        "MarketAccess::GetInventoryItemsByCategory");
}
std::shared_ptr<VTServer::InventoryGroup>
Zirodadu::MarketAccess::GetInventoryItemGroupWithGroupID(const std::string& groupID) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemGroupWithGroupID(groupID);
    return MissingOptional<std::shared_ptr<VTServer::InventoryGroup>>(
        "MarketAccess::GetInventoryItemGroupWithGroupID");
}
// Starts from an item's client id, while the next method takes the rarity's own id; both give a
// shared document.
std::shared_ptr<VTServer::ItemRarity>
Zirodadu::MarketAccess::GetInventoryItemRarietyWithClientID(const std::string& clientID) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemRarietyWithClientID(clientID);
    return MissingOptional<std::shared_ptr<VTServer::ItemRarity>>(
        "MarketAccess::GetInventoryItemRarietyWithClientID");
}
std::shared_ptr<VTServer::ItemRarity>
Zirodadu::MarketAccess::GetInventoryItemRarietyWithID(const std::string& rarityID) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemRarietyWithID(rarityID);
    return MissingOptional<std::shared_ptr<VTServer::ItemRarity>>(
        "MarketAccess::GetInventoryItemRarietyWithID");
}
// Takes a rarity code, not the rarity id that GetInventoryItemRarietyWithID expects.
std::vector<Zirodadu::MarketAccess::ItemPtr>
Zirodadu::MarketAccess::GetInventoryItemsByRarity(const std::string& rarityCode) const
{
    if (m_marketManager) return m_marketManager->GetInventoryItemsByRarity(rarityCode);
    return MissingOptional<std::vector<Zirodadu::MarketAccess::ItemPtr>>(
        "MarketAccess::GetInventoryItemsByRarity");
}
// Goes from id to code, the opposite direction to the lookups that take a category code.
std::string Zirodadu::MarketAccess::GetInventoryCategoryCode(const std::string& categoryID) const
{
    if (m_marketManager) return m_marketManager->GetInventoryCategoryCode(categoryID);
    return MissingOptional<std::string>("MarketAccess::GetInventoryCategoryCode");
}
// A plain int cannot show whether it came from the manager or from MissingOptional, so code that
// needs to know must not judge by the number.
int Zirodadu::MarketAccess::GetPlayerInventoryQuantityOfInventoryItem(
    const VTServer::InventoryItem* item) const
{
    if (m_marketManager) return m_marketManager->GetPlayerInventoryQuantityOfInventoryItem(item);
    return MissingOptional<int>("MarketAccess::GetPlayerInventoryQuantityOfInventoryItem");
}

} // namespace VTCore
