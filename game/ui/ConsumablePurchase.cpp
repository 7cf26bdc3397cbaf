#include "game/ui/ConsumablePurchase.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/PurchasePackButton.h"
#include "game/ui/ShopReachability.h"
#include "platform/iap/PurchaseService.h"

namespace Tazzaroll
{

ConsumablePurchase::~ConsumablePurchase() = default;

void ConsumablePurchase::SetCurrencyPrice(const platform::iap::Product& product)
{
    if (priceText) priceText->SetText(product.metadata.localizedPriceString);
}

void ConsumablePurchase::PurchasedEvent(const platform::iap::Product& product)
{
    if (product.id != productId) return;
    engine::Log::Info(PurchasePackButton::PURCHASED_LOG);
    engine::Log::Info(product.id);
    ShowPurchaseLoadingOverlay(false);
    SendStorePurchaseToAttribution(product);
}

void ConsumablePurchase::ShowLoadingScreen()
{
    if (ShopReachability::InternetReachable())
        ShowPurchaseLoadingOverlay(true);
    else
        ShopReachability::ShowNoConnectionPopUp();
}

void ConsumablePurchase::CloseLoadingScreen()
{
    ShowPurchaseLoadingOverlay(false);
}

} // namespace Tazzaroll
