/*
 * Shows the weekly and monthly subscription and starts the purchase of the one the player picks.
 * Start looks both products up by the client ids in the settings, keeps them and fills the labels.
 * The two subscribe handlers pass their kept product to Subscribe, whose answer arrives in
 * OnPurchasedSubscription and closes the pop-up on success. Start and OnDestroy also send the
 * opened and closed events. A small button component, which leads to the store's subscription
 * page, is implemented here too.
 */
#include "market/SubscriptionFullScreenPopUp.h"

#include "core/events/UIEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/text/CompositeFormat.h"
#include "core/ui/PopUpServices.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "market/MarketAccess.h"
#include "server/documents/Product.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "services/localisation/LocalisationAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTMarket::UI
{
namespace
{

constexpr int BUTTON_CHANNEL = 2;

// Without a localisation service the key itself is returned, so a label shows its key instead of
// staying blank.
std::string Localised(const std::string& key)
{
    VTCore::Zirodadu::LocalisationAccess* texts = VTCore::Zirodadu::Localisation();
    return texts ? texts->GetLocalisedString(key) : key;
}

void SetText(engine::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void PlayButtonPositive()
{
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        audio->PlaySFX(&audio->AudioSoundList()->ButtonPositive, 0, true, false, nullptr, BUTTON_CHANNEL,
                       1.f);
}

// Null covers three cases alike: no settings access, no settings, and settings without a
// subscription section. Callers use the pointer within one call and do not keep it.
const VTGameSettings::SubscriptionSettings* Settings()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    return settings && settings->subscriptionSettings ? &*settings->subscriptionSettings : nullptr;
}

bool Offline()
{
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

} // namespace

// Without subscription settings both products stay null and the price and trial labels keep the
// prefab's texts. The small print, the link text and the opened event do not depend on the
// settings.
void SubscriptionFullScreenPopUp::Start()
{
    CreateSchema();
    if (const VTGameSettings::SubscriptionSettings* settings = Settings())
    {
        VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
        // A product that the market does not know comes back as null, and its price label is then
        // skipped below.
        m_productWeekly =
            market ? market->GetProductWithClientID(settings->subscriptionProductClientIDWeekly.value_or(""))
                   : nullptr;
        m_productMonthly =
            market ? market->GetProductWithClientID(settings->subscriptionProductClientIDMonthly.value_or(""))
                   : nullptr;
        const std::string trial = std::to_string(settings->trialPeriodLength);
        // The order of the arguments is a contract with the translations: the weekly text gets the
        // trial length first and the price second, while the monthly text gets the price alone.
        if (m_productWeekly)
            SetText(m_priceStringWeekly,
                    VTCore::CompositeFormat(Localised("SubscriptionPopup.SmallButtonText"),
                                            {trial, m_productWeekly->localizedPrice.value_or("")}));
        if (m_productMonthly)
            SetText(m_priceStringMonthly,
                    VTCore::CompositeFormat(Localised("SubscriptionPopup.CostMonth"),
                                            {m_productMonthly->localizedPrice.value_or("")}));
        SetText(m_tryForFreeForXDays, VTCore::CompositeFormat(Localised("VIP.Tryforfree"), {trial}));
    }
    SetText(m_smallPrint, Localised("SubscriptionPopup.SmallPrintAndroid"));
    SetText(m_termsAndPrivacyLink, Localised("SubscriptionPopup.PrivacyPolicy") + ", " +
                                       Localised("SubscriptionPopup.TermsOfUse") + " >");
    VTCore::Events::UIEvents::SendSubscriptionOpenedEvent();
}

// The base class tears down first; the closed event goes out however the pop-up came to its end,
// by a purchase or otherwise.
void SubscriptionFullScreenPopUp::OnDestroy()
{
    PopUpBase::OnDestroy();
    VTCore::Events::UIEvents::SendSubscriptionClosedEvent();
}

void SubscriptionFullScreenPopUp::OnSubscribeWeeklyPressed()
{
    Subscribe(m_productWeekly, CLOSE_TYPE_WEEKLY);
}

void SubscriptionFullScreenPopUp::OnSubscribeMonthlyPressed()
{
    Subscribe(m_productMonthly, CLOSE_TYPE_MONTHLY);
}

// Both subscribe buttons run through here and differ only in the product and the close type. The
// result comes later through the callback, so the pop-up is still open when this returns.
void SubscriptionFullScreenPopUp::Subscribe(const Market::ProductManager::ProductPtr& product,
                                            const char* closeType)
{
    PlayButtonPositive();
    // Tested before the close type is set, so a press without a network leaves the schema
    // unchanged and the pop-up open for another try.
    if (Offline())
    {
        if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
        return;
    }
    if (VTCore::IPlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(closeType);
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    if (!market) return;
    // The player may close the pop-up while the store is still working, so the callback tests this
    // reference before it touches the object.
    engine::Ref<SubscriptionFullScreenPopUp> self(this);
    market->BuyProduct(product,
                       [self](const Market::ProductManager::ProductPtr& bought,
                              Market::ProductManager::PurchaseResult result)
                       {
                           if (SubscriptionFullScreenPopUp* popup = self.Get())
                               popup->OnPurchasedSubscription(bought, result);
                       });
}

void SubscriptionFullScreenPopUp::OnPrivacyAndTermsPressed()
{
    PlayButtonPositive();
    const VTGameSettings::SubscriptionSettings* settings = Settings();
    // One link serves both the privacy policy and the terms. The test for a non-empty value also
    // proves that the optional is set, which makes the dereference below valid.
    if (settings && !settings->privacyAndTermsLink.value_or("").empty())
        engine::Application::OpenURL(*settings->privacyAndTermsLink);
}

void SubscriptionFullScreenPopUp::OnPurchasedSubscription(const Market::ProductManager::ProductPtr&,
                                                          Market::ProductManager::PurchaseResult result)
{
    // A purchase that did not succeed keeps the pop-up open, with both subscriptions still on
    // offer.
    if (result == Market::ProductManager::PurchaseResult::SUCCESS) Close(true);
}

void ManageSubscriptionButton::Start()
{
    gameObject()->SetActive(true);
}

void ManageSubscriptionButton::ToggleSubscriptionButton(bool shown)
{
    gameObject()->SetActive(shown);
}

// Leaves the choice of page to the market; without a market the press does nothing.
void ManageSubscriptionButton::OnSubscriptionLinkPressed()
{
    if (VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market()) market->OpenAppSubscriptions();
}

} // namespace VTMarket::UI
