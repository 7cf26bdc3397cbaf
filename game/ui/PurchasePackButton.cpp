/*
 * Starts the store purchase of one shop pack and handles what the store reports back. A press
 * passes the connection check and goes on to the market; SetCurrencyPrice and PurchasedEvent take
 * a store product and ignore it unless its id equals productId. The overlay, logging and
 * attribution steps are free functions that need no button, so other code can finish a purchase in
 * the same way.
 */
#include "game/ui/PurchasePackButton.h"

#include "analytics/attribution/AttributionAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/ShopReachability.h"
#include "game/ui/UIManager.h"
#include "platform/iap/PurchaseService.h"

namespace Tazzaroll
{

void SendStorePurchaseToAttribution(const platform::iap::Product& product)
{
    // Without an attribution service the purchase goes unreported. A float keeps about seven
    // significant digits, so a price of 1234567.89 is sent as 1234567.875.
    if (auto* attribution = VTCore::Zirodadu::Attribution())
        attribution->SendPurchaseEvent(product.id, static_cast<float>(product.metadata.localizedPrice),
                                       product.metadata.isoCurrencyCode, false, 1, std::string());
}

void ShowPurchaseLoadingOverlay(bool show)
{
    if (UIManager* ui = UIManager::instance.Get(); ui && ui->loadingScreen)
        ui->loadingScreen->SetActive(show);
}

PurchasePackButton::~PurchasePackButton() = default;

void PurchasePackButton::OnPurchaseItemPressed()
{
    TryPurchaseProduct(productId);
}

void PurchasePackButton::TryPurchaseProduct(const std::string& name)
{
    if (!ShopReachability::InternetReachable())
    {
        ShopReachability::ShowNoConnectionPopUp();
        return;
    }
    auto* market = VTCore::Zirodadu::Market();
    if (!market) return;
    // An unknown id gives no product, whose purchase the market ignores.
    engine::Ref<PurchasePackButton> self = this;
    // The market answers through a callback that may run after this method has returned. It holds
    // a Ref and tests it before the call, so an answer that finds no button is dropped.
    market->BuyProduct(market->GetProductWithClientID(name),
                       [self](const VTCore::Zirodadu::MarketAccess::ProductPtr& product,
                              VTMarket::Market::ProductManager::PurchaseResult result)
                       {
                           if (self) self->ProductPurchased(product, result);
                       });
}

void PurchasePackButton::ProductPurchased(const VTCore::Zirodadu::MarketAccess::ProductPtr&,
                                          VTMarket::Market::ProductManager::PurchaseResult)
{
    // The grant comes from the handler bound to the store button's purchase event.
}

void PurchasePackButton::SetCurrencyPrice(const platform::iap::Product& product)
{
    if (product.id == productId && text) text->SetText(product.metadata.localizedPriceString);
}

void PurchasePackButton::PurchasedEvent(const platform::iap::Product& product)
{
    // A purchase of another product leaves the overlay, the log and the attribution untouched.
    if (product.id == productId) FinishStorePurchase(product);
}

void PurchasePackButton::ShowLoadingScreen()
{
    ShowPurchaseLoadingOrOffline();
}

void PurchasePackButton::CloseLoadingScreen()
{
    ShowPurchaseLoadingOverlay(false);
}

void PurchasePackButton::ResetPricePos()
{
    // The position is local to the text's parent, so the price stays in place on a button that has
    // moved.
    if (text) text->transform()->SetLocalPosition(resetPricePos);
}

void FinishStorePurchase(const platform::iap::Product& product)
{
    ShowPurchaseLoadingOverlay(false);
    engine::Log::Info(PurchasePackButton::PURCHASED_LOG);
    engine::Log::Info(product.id);
    SendStorePurchaseToAttribution(product);
}

void ShowPurchaseLoadingOrOffline()
{
    if (ShopReachability::InternetReachable())
        ShowPurchaseLoadingOverlay(true);
    else
        ShopReachability::ShowNoConnectionPopUp();
}

} // namespace Tazzaroll
