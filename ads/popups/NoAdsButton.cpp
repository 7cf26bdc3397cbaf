/*
 * Keeps the no-ads button in step with settings and store. ConfigButton decides visibility and
 * price, and runs at start, on both market events and after a purchase attempt. A press without a
 * connection only shows the info pop-up.
 */
#include "ads/popups/NoAdsButton.h"

#include "core/facade/CoreAccess.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "market/MarketAccess.h"
#include "market/MarketEvents.h"
#include "server/documents/Product.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

// Subscribed here and not on enabling, because ConfigButton may deactivate this object and a later
// event must still be able to show it again.
void NoAdsButton::Awake()
{
    VTMarket::Events::MarketEvents::ProductsFetched.Add([this] { HandleProductsFetched(); }, this);
    VTMarket::Events::MarketEvents::ProductPurchased.Add([this] { HandlePurchased(); }, this);
}

void NoAdsButton::OnDestroy()
{
    BaseBehaviour::OnDestroy();
    // The handlers capture a raw pointer to this button, so they must be removed before it is
    // gone.
    VTMarket::Events::MarketEvents::ProductsFetched.RemoveOwner(this);
    VTMarket::Events::MarketEvents::ProductPurchased.RemoveOwner(this);
}

void NoAdsButton::ConfigButton()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    auto* market = VTCore::Zirodadu::Market();
    if (!settings || !settings->gameCoreSettings || !market || !market->ShowIAPS())
    {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(settings->gameCoreSettings->showNoAds);
    const std::string code =
        settings->marketSettings ? settings->marketSettings->noAdsClientID.value_or("") : "";
    // An unknown product leaves the old price text in place.
    if (const auto product = market->GetProductWithCode(code))
        UpdatePriceText(product->localizedPrice.value_or(""));
}

void NoAdsButton::UpdatePriceText(const std::string& text)
{
    // The plain label wins when both are set.
    if (engine::Text* label = m_productCost.Get())
        label->SetText(text);
    else if (engine::Text* rich = m_productCostRich.Get())
        rich->SetText(text);
}

void NoAdsButton::OnNoAdsPurchasePress()
{
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    {
        if (auto* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo({});
        return;
    }
    auto* market = VTCore::Zirodadu::Market();
    if (!market) return;
    // The purchase can finish after the button is destroyed, so the callback holds a Ref. It
    // ignores the result and simply reads the state again.
    engine::Ref<NoAdsButton> self(this);
    market->BuyNoAds(
        [self](const VTMarket::Market::ProductManager::ProductPtr&,
               VTMarket::Market::ProductManager::PurchaseResult)
        {
            if (NoAdsButton* button = self.Get()) button->ConfigButton();
        });
}

} // namespace VTAds
