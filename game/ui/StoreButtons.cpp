/*
 * Ties store buttons to the market catalogue: it finds products, writes their prices into texts,
 * starts purchases and turns the answers into scene events. A press is first checked for a
 * connection, then the product is looked up and handed to BuyProduct, whose callback leads back
 * into the button that asked. The purchase button waits behind a loading overlay, while the
 * banner's close button buys without one. Lookups give null both for a missing market and for an
 * unknown product, so each caller has a single case to handle.
 */
#include "game/ui/StoreButtons.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/PurchasePackButton.h"
#include "game/ui/SetFakePriceText.h"
#include "market/MarketEvents.h"
#include "server/documents/Product.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace Tazzaroll
{
namespace
{

using Result = VTMarket::Market::ProductManager::PurchaseResult;
using ProductPtr = VTCore::Zirodadu::MarketAccess::ProductPtr;

bool Offline()
{
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

void ShowInfoPopUp()
{
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
}

// The catalogue product named by the settings' banner close-button client id.
ProductPtr CloseBannerProduct()
{
    // The id comes through several optional steps: the settings access, the settings, their market
    // section and the id itself. A gap in any of them ends as null, the same answer as for an id
    // the catalogue does not know.
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->marketSettings) return nullptr;
    const std::string clientID = settings->marketSettings->noAdsCloseBannerClientID.value_or("");
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    return clientID.empty() || !market ? nullptr : market->GetProductWithClientID(clientID);
}

} // namespace

void PurchaseItemTazzarollAppImplementation::Awake()
{
    // The callback captures the raw this pointer, so it is registered with this object as owner
    // and OnDestroy removes it by that owner.
    VTMarket::Events::MarketEvents::ProductsFetched.Add([this] { InitializeButton(); }, this);
}

void PurchaseItemTazzarollAppImplementation::OnDestroy()
{
    VTMarket::Events::MarketEvents::ProductsFetched.RemoveOwner(this);
}

void PurchaseItemTazzarollAppImplementation::Start()
{
    // The catalogue may not be there yet; the lookup then gives null and ProductsFetched repeats
    // it through InitializeButton.
    product = Lookup();
    SetCurrencyPrice();
}

ProductPtr PurchaseItemTazzarollAppImplementation::Lookup() const
{
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    // Here productID is matched against the product's code, not its client id.
    return market ? market->GetProductWithCode(productID) : nullptr;
}

void PurchaseItemTazzarollAppImplementation::InitializeButton()
{
    SetCurrencyPrice();
}

void PurchaseItemTazzarollAppImplementation::SetCurrencyPrice()
{
    // A product found once is kept, so later calls only rewrite the label from it.
    if (!product) product = Lookup();
    if (!product) return;
    // A label that is empty stays empty; only one that already shows some text is given the price.
    if (engine::Text* text = price.Get(); text && !text->text().empty())
        text->SetText(product->localizedPrice.value_or(""));
}

void PurchaseItemTazzarollAppImplementation::SetAlreadyPurchased()
{
    // A product that cannot be owned leaves here before alreadyPurchased is set, so its button can
    // start another purchase.
    if (!canBeOwned) return;
    if (engine::Animator* animator = buttonAnim.Get()) animator->SetBool(OWNED_PARAMETER, true);
    onSetOwnedEvent.Invoke();
    alreadyPurchased = true;
}

void PurchaseItemTazzarollAppImplementation::OnPurchaseItemPressed()
{
    TryPurchaseProduct();
}

void PurchaseItemTazzarollAppImplementation::TryPurchaseProduct()
{
    // The owned and offline checks come before the overlay goes up, as neither path would take it
    // down again.
    if (alreadyPurchased) return;
    if (Offline())
    {
        ShowInfoPopUp();
        return;
    }
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    const ProductPtr wanted = Lookup();
    // A product the catalogue does not hold is never bought, and nothing would close the overlay.
    if (!market || !wanted) return;
    // Up before the purchase starts: a purchase that answers at once closes it again.
    ShowLoadingScreen();
    // The answer can arrive after this button is gone. The callback therefore holds a Ref and asks
    // it for the object, instead of capturing this.
    engine::Ref<PurchaseItemTazzarollAppImplementation> self(this);
    market->BuyProduct(wanted,
                       [self](const ProductPtr& purchased, Result result)
                       {
                           if (auto* button = self.Get()) button->ProductPurchased(purchased, result);
                       });
}

void PurchaseItemTazzarollAppImplementation::ProductPurchased(const ProductPtr& purchased, Result result)
{
    // An answer without a product, or for another code, changes nothing: no event is raised and
    // the overlay is not touched.
    if (!purchased || purchased->code.value_or("") != productID) return;
    switch (result)
    {
    case Result::NONE:
    case Result::CANNOT_AFFORD:
    case Result::ERROR:
        purchaseFailEvent.Invoke();
        break;
    case Result::SUCCESS:
        purchaseSuccessEvent.Invoke();
        // A product that can be owned hears the owned event from SetAlreadyPurchased; once.
        if (!canBeOwned) onSetOwnedEvent.Invoke();
        // On success the success event comes first and the owned event second. For a product that
        // can be owned, the animator's flag is set between the two.
        SetAlreadyPurchased();
        break;
    // Other results raise no event, and the return skips CloseLoadingScreen, so the overlay stays
    // as it is.
    default:
        return;
    }
    CloseLoadingScreen();
}

void PurchaseItemTazzarollAppImplementation::ShowLoadingScreen()
{
    ShowPurchaseLoadingOverlay(true);
}

void PurchaseItemTazzarollAppImplementation::CloseLoadingScreen()
{
    ShowPurchaseLoadingOverlay(false);
}

void PurchaseItemTazzarollAppImplementation::SimulatePurchaseSuccess()
{
    // Takes the same path as a real answer, events and overlay included, without asking the market
    // to buy. With no matching product in the catalogue it has no effect.
    ProductPurchased(Lookup(), Result::SUCCESS);
}

void PurchaseItemTazzarollAppImplementation::SimulatePurchaseFail()
{
    ProductPurchased(Lookup(), Result::NONE);
}

void SetPriceBasedOnIAP::SetFakePrice()
{
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    // In this class productID holds the client id, unlike the field of the same name on the
    // purchase button, which holds the code.
    const ProductPtr found = market ? market->GetProductWithClientID(productID) : nullptr;
    if (!found) return;
    if (engine::Text* text = gameObject()->GetComponent<engine::Text>())
        text->SetText(SetFakePriceText::FakePriceLabel(found->price, found->currencyCode.value_or("")));
}

void TryCloseBannerPopUp::Awake()
{
    // A close button inside another object (the banner's background) lives and goes with it;
    // marking it would mark the whole tree it sits in.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

void TryCloseBannerPopUp::OnEnable()
{
    // Decided anew on each enabling, from the catalogue as it stands at that moment.
    SetBannerXButtonEnabled(CanShowBannerCloseButton());
}

bool TryCloseBannerPopUp::CanShowBannerCloseButton() const
{
    return CloseBannerProduct() != nullptr;
}

void TryCloseBannerPopUp::SetBannerXButtonEnabled(bool shown)
{
    engine::GameObject* button = m_closeButton.Get();
    engine::GameObject* background = m_closeButtonBackground.Get();
    // The button and its background change together; if either is missing, neither is touched.
    if (!button || !background) return;
    button->SetActive(shown);
    background->SetActive(shown);
}

void TryCloseBannerPopUp::OnTryCloseBanner()
{
    // The connection is checked first, so an offline press sends no analytics event and starts no
    // purchase.
    if (Offline())
    {
        ShowInfoPopUp();
        return;
    }
    SendNoAdsClickedAnalyticsEvent();
    BuyNoAdsFromBannerCloseButton();
}

void TryCloseBannerPopUp::SendNoAdsClickedAnalyticsEvent()
{
    VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics();
    if (!analytics) return;
    VTAnalytics::Analytics::PlayerPopupSchema schema(POPUP_TYPE);
    schema.SetAppActionID(std::string(TypeName()));
    // The event is opened and closed at once, since it records a click and not a span of time.
    const int key = analytics->AddEventWithKey(schema);
    analytics->CloseEventWithKey<VTAnalytics::Analytics::PlayerPopupSchema>(key);
}

void TryCloseBannerPopUp::BuyNoAdsFromBannerCloseButton()
{
    const ProductPtr noAds = CloseBannerProduct();
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    if (!noAds || !market) return;
    engine::Ref<TryCloseBannerPopUp> self(this);
    market->BuyProduct(noAds,
                       [self](const ProductPtr& purchased, Result result)
                       {
                           if (auto* button = self.Get()) button->NoAdsFinished(purchased, result);
                       });
}

void TryCloseBannerPopUp::NoAdsFinished(const ProductPtr&, Result result)
{
    // Only a success removes the banner button's object. After any other result it stays and can
    // be pressed again.
    if (result == Result::SUCCESS) engine::Destroy(gameObject());
}

} // namespace Tazzaroll
