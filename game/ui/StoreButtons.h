#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"
#include "market/MarketAccess.h"

#include <string>

namespace engine
{
class Animator;
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The purchase button of one catalogue product: its price, the purchase with the loading overlay,
// the scene's success and failure events and, for a product that can be owned, the owned look.
class PurchaseItemTazzarollAppImplementation : public engine::Behaviour
{
    ENGINE_COMPONENT(PurchaseItemTazzarollAppImplementation,
                     "Tazzaroll.PurchaseItemTazzarollAppImplementation")
public:
    static constexpr const char* OWNED_PARAMETER = "Owned";

    // The catalogue product's code.
    std::string productID;
    engine::UIEvent<> purchaseSuccessEvent{"PurchaseItemTazzarollAppImplementation.purchaseSuccessEvent"};
    engine::UIEvent<> purchaseFailEvent{"PurchaseItemTazzarollAppImplementation.purchaseFailEvent"};
    engine::UIEvent<> onSetOwnedEvent{"PurchaseItemTazzarollAppImplementation.onSetOwnedEvent"};
    bool canBeOwned = false;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::Text> price;
    VTCore::Zirodadu::MarketAccess::ProductPtr product;
    bool alreadyPurchased = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeButton();
    void SetCurrencyPrice();
    void SetAlreadyPurchased();
    void OnPurchaseItemPressed();
    void TryPurchaseProduct();
    void ProductPurchased(const VTCore::Zirodadu::MarketAccess::ProductPtr& purchased,
                          VTMarket::Market::ProductManager::PurchaseResult result);
    void ShowLoadingScreen();
    void CloseLoadingScreen();
    void SimulatePurchaseSuccess();
    void SimulatePurchaseFail();

private:
    VTCore::Zirodadu::MarketAccess::ProductPtr Lookup() const;
};

// A higher reference price beside a store price, on the text of its own object.
class SetPriceBasedOnIAP : public engine::Behaviour
{
    ENGINE_COMPONENT(SetPriceBasedOnIAP, "Tazzaroll.SetPriceBasedOnIAP")
public:
    // The catalogue product's client id.
    std::string productID;

    void SetFakePrice();
};

// The banner's close (X) button: it offers the no-ads product instead of closing, and is shown
// only while the catalogue holds that product.
class TryCloseBannerPopUp : public engine::Behaviour
{
    ENGINE_COMPONENT(TryCloseBannerPopUp, "Tazzaroll.TryCloseBannerPopUp")
public:
    static constexpr const char* POPUP_TYPE = "no_ads";

    engine::Ref<engine::GameObject> m_closeButton;
    engine::Ref<engine::GameObject> m_closeButtonBackground;

    void Awake() override;
    void OnEnable() override;

    void OnTryCloseBanner();
    void SendNoAdsClickedAnalyticsEvent();
    void BuyNoAdsFromBannerCloseButton();
    bool CanShowBannerCloseButton() const;
    void SetBannerXButtonEnabled(bool shown);
    void NoAdsFinished(const VTCore::Zirodadu::MarketAccess::ProductPtr& purchased,
                       VTMarket::Market::ProductManager::PurchaseResult result);
};

// Marks a scene without purchase offers.
class NoIAPS : public engine::Behaviour
{
    ENGINE_COMPONENT(NoIAPS, "Tazzaroll.NoIAPS")
};

} // namespace Tazzaroll
