#include "market/MarketAccess.h"

#include "market/MarketManager.h"

namespace VTCore
{

// The boot does not start the market manager yet; the no-ads operations forward to it once
// it is installed.

int Zirodadu::MarketAccess::GetBalanceForCurrency(const std::string&) const
{
    return MissingOptional<int>("MarketAccess::GetBalanceForCurrency");
}
void Zirodadu::MarketAccess::DoCurrencyTransaction(const std::string&, int, const std::string&)
{
    MissingOptional("MarketAccess::DoCurrencyTransaction");
}
bool Zirodadu::MarketAccess::ShowIAPS() const
{
    if (m_marketManager) return m_marketManager->ShowIAPS();
    return MissingOptional<bool>("MarketAccess::ShowIAPS");
}
VTMarket::Market::ProductManager::ProductPtr
Zirodadu::MarketAccess::GetProductWithCode(const std::string& code) const
{
    if (m_marketManager) return m_marketManager->GetProductWithCode(code);
    return MissingOptional<VTMarket::Market::ProductManager::ProductPtr>("MarketAccess::GetProductWithCode");
}
void Zirodadu::MarketAccess::BuyNoAds(VTMarket::Market::ProductManager::PurchaseCallback callback)
{
    if (m_marketManager)
        m_marketManager->BuyNoAds(std::move(callback));
    else
        MissingOptional("MarketAccess::BuyNoAds");
}
bool Zirodadu::MarketAccess::TryToShowSpecialOfferAtLocation(const std::string&, bool)
{
    return MissingOptional<bool>("MarketAccess::TryToShowSpecialOfferAtLocation");
}
bool Zirodadu::MarketAccess::TryShowGameSubscriptionPopUp()
{
    return MissingOptional<bool>("MarketAccess::TryShowGameSubscriptionPopUp");
}
bool Zirodadu::MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp()
{
    return MissingOptional<bool>("MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp");
}
bool Zirodadu::MarketAccess::GetSubscriptionsEnabled() const
{
    return MissingOptional<bool>("MarketAccess::GetSubscriptionsEnabled");
}
void Zirodadu::MarketAccess::OpenAppSubscriptions()
{
    MissingOptional("MarketAccess::OpenAppSubscriptions");
}
void Zirodadu::MarketAccess::PurchaseLootbox(const std::string&,
                                             std::function<void(const std::string&, bool)>)
{
    MissingOptional("MarketAccess::PurchaseLootbox");
}
std::string Zirodadu::MarketAccess::GetInventoryCategoryCode(const std::string&) const
{
    return MissingOptional<std::string>("MarketAccess::GetInventoryCategoryCode");
}
Zirodadu::MarketAccess::ProductPtr Zirodadu::MarketAccess::GetProductWithClientID(const std::string&) const
{
    return MissingOptional<ProductPtr>("MarketAccess::GetProductWithClientID");
}
void Zirodadu::MarketAccess::BuyProduct(const ProductPtr&, PurchaseCallback)
{
    MissingOptional("MarketAccess::BuyProduct");
}

} // namespace VTCore
