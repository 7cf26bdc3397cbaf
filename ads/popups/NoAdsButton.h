#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace VTAds
{

// The no-ads purchase button: shown only when the settings offer no-ads, with the product's
// store price, and reconfigured whenever the catalogue arrives or a product is bought.
class NoAdsButton : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(NoAdsButton, "VTAds.NoAdsButton")
public:
    // Editor values; either label may be absent.
    engine::Ref<engine::Text> m_productCost;
    engine::Ref<engine::Text> m_productCostRich;

    void ConfigButton();
    void UpdatePriceText(const std::string& text);
    void OnNoAdsPurchasePress();
    void HandleProductsFetched() { ConfigButton(); }
    void HandlePurchased() { ConfigButton(); }

    void Awake() override;
    void Start() override { ConfigButton(); }

protected:
    void OnDestroy() override;
};

} // namespace VTAds
