#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "market/MarketAccess.h"

#include <string>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace platform::iap
{
struct Product;
} // namespace platform::iap

namespace Tazzaroll
{

// The store purchase button of a shop pack. A press starts the store purchase; the pack itself
// is granted by the handler the scene binds to the store button's purchase event, not here.
class PurchasePackButton : public engine::Behaviour
{
    ENGINE_COMPONENT(PurchasePackButton, "Tazzaroll.PurchasePackButton")
public:
    static constexpr const char* PURCHASED_LOG = "Purchased event";

    engine::Ref<engine::Image> buttonBase;
    engine::Ref<engine::Text> text;
    engine::Vector3 resetPricePos;
    // The store product id, also the catalogue product's client id.
    std::string productId;
    engine::Ref<engine::Button> button;

    ~PurchasePackButton() override;

    void OnPurchaseItemPressed();
    void TryPurchaseProduct(const std::string& name);
    void ProductPurchased(const VTCore::Zirodadu::MarketAccess::ProductPtr& product,
                          VTMarket::Market::ProductManager::PurchaseResult result);
    void SetCurrencyPrice(const platform::iap::Product& product);
    void PurchasedEvent(const platform::iap::Product& product);
    void ShowLoadingScreen();
    void CloseLoadingScreen();
    void ResetPricePos();
};

// Reports a completed store purchase to the attribution service: the product id, the localized
// price, its currency, not restored, quantity 1, no category.
void SendStorePurchaseToAttribution(const platform::iap::Product& product);
// The purchase loading overlay of the central interface.
void ShowPurchaseLoadingOverlay(bool show);
// A store button's completed purchase: the overlay goes, the purchase is logged and attributed.
void FinishStorePurchase(const platform::iap::Product& product);
// The loading overlay while the store works, or the no-connection popup when offline.
void ShowPurchaseLoadingOrOffline();

} // namespace Tazzaroll
