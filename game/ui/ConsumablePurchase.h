#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace platform::iap
{
struct Product;
} // namespace platform::iap

namespace Tazzaroll
{

// The store purchase button of a consumable pack: it shows the store's price and reports the
// completed purchase; the grant is the bound handler's.
class ConsumablePurchase : public engine::Behaviour
{
    ENGINE_COMPONENT(ConsumablePurchase, "Tazzaroll.ConsumablePurchase")
public:
    std::string productId;
    engine::Ref<engine::Text> priceText;

    ~ConsumablePurchase() override;

    // Every product the store names reaches this button's price text.
    void SetCurrencyPrice(const platform::iap::Product& product);
    void PurchasedEvent(const platform::iap::Product& product);
    void ShowLoadingScreen();
    void CloseLoadingScreen();
};

} // namespace Tazzaroll
