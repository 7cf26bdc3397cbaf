#include "market/MarketAccess.h"

namespace VTCore
{

// The market manager does not exist yet.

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
    return MissingOptional<bool>("MarketAccess::ShowIAPS");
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
