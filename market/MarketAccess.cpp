#include "market/MarketAccess.h"

namespace VTCore
{

// The market manager does not exist yet.

int Zirodadu::MarketAccess::GetBalanceForCurrency(const std::string&) const
{
    return Missing<int>("MarketAccess::GetBalanceForCurrency");
}
void Zirodadu::MarketAccess::DoCurrencyTransaction(const std::string&, int, const std::string&)
{
    Missing("MarketAccess::DoCurrencyTransaction");
}
bool Zirodadu::MarketAccess::ShowIAPS() const
{
    return Missing<bool>("MarketAccess::ShowIAPS");
}
bool Zirodadu::MarketAccess::TryToShowSpecialOfferAtLocation(const std::string&, bool)
{
    return Missing<bool>("MarketAccess::TryToShowSpecialOfferAtLocation");
}
bool Zirodadu::MarketAccess::TryShowGameSubscriptionPopUp()
{
    return Missing<bool>("MarketAccess::TryShowGameSubscriptionPopUp");
}
bool Zirodadu::MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp()
{
    return Missing<bool>("MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp");
}
bool Zirodadu::MarketAccess::GetSubscriptionsEnabled() const
{
    return Missing<bool>("MarketAccess::GetSubscriptionsEnabled");
}
void Zirodadu::MarketAccess::OpenAppSubscriptions()
{
    Missing("MarketAccess::OpenAppSubscriptions");
}
void Zirodadu::MarketAccess::PurchaseLootbox(const std::string&,
                                             std::function<void(const std::string&, bool)>)
{
    Missing("MarketAccess::PurchaseLootbox");
}
std::string Zirodadu::MarketAccess::GetInventoryCategoryCode(const std::string&) const
{
    return Missing<std::string>("MarketAccess::GetInventoryCategoryCode");
}

} // namespace VTCore
