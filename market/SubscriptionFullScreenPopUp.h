#pragma once

#include "core/ui/PopUpBase.h"
#include "market/ProductManager.h"

namespace engine
{
class Text;
} // namespace engine

namespace VTMarket::UI
{

// The weekly and the monthly subscription with their prices and trial length; the player buys
// one of them here. Its texts are set when it starts.
class SubscriptionFullScreenPopUp : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(SubscriptionFullScreenPopUp, "VTMarket.UI.SubscriptionFullScreenPopUp")
public:
    static constexpr const char* CLOSE_TYPE_WEEKLY = "Subscribe Weekly";
    static constexpr const char* CLOSE_TYPE_MONTHLY = "Subscribe Monthly";

    engine::Text* m_priceStringWeekly = nullptr;
    engine::Text* m_priceStringMonthly = nullptr;
    engine::Text* m_smallPrint = nullptr;
    engine::Text* m_termsAndPrivacyLink = nullptr;
    engine::Text* m_tryForFreeForXDays = nullptr;
    Market::ProductManager::ProductPtr m_productWeekly;
    Market::ProductManager::ProductPtr m_productMonthly;

    void Start() override;
    void OnSubscribeWeeklyPressed();
    void OnSubscribeMonthlyPressed();
    void OnPrivacyAndTermsPressed();
    void OnPurchasedSubscription(const Market::ProductManager::ProductPtr& product,
                                 Market::ProductManager::PurchaseResult result);

protected:
    void OnDestroy() override;

private:
    void Subscribe(const Market::ProductManager::ProductPtr& product, const char* closeType);
};

// Opens the store's subscription-management page; shown at start.
class ManageSubscriptionButton : public engine::Behaviour
{
    ENGINE_COMPONENT(ManageSubscriptionButton, "VTMarket.UI.ManageSubscriptionButton")
public:
    void Start() override;
    void ToggleSubscriptionButton(bool shown);
    void OnSubscriptionLinkPressed();
};

} // namespace VTMarket::UI
