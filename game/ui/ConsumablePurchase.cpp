/*
 * Connects a store button to the shared purchase helpers, which handle the loading overlay and the
 * completion.
 */
#include "game/ui/ConsumablePurchase.h"

#include "engine/ui/Text.h"
#include "game/ui/PurchasePackButton.h"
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
    // A product with another id is ignored, so this button finishes just its own purchase.
    if (product.id == productId) FinishStorePurchase(product);
}

void ConsumablePurchase::ShowLoadingScreen()
{
    ShowPurchaseLoadingOrOffline();
}

void ConsumablePurchase::CloseLoadingScreen()
{
    ShowPurchaseLoadingOverlay(false);
}

} // namespace Tazzaroll
