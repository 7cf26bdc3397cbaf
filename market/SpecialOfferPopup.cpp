/*
 * Fills the pop-up for one offer, records that it was shown and runs the purchase behind its
 * button. Initialise writes the pacing values first, then sets the texts, prices and picture.
 * OnCTAPressed later reads the offer that Initialise kept, so it buys nothing before that call.
 * The purchase answers through a callback to ProductPurchased, which closes the pop-up on success.
 */
#include "market/SpecialOfferPopup.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketSpecialOffer.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "core/ui/PopUpServices.h"
#include "engine/core/Application.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "market/MarketAccess.h"
#include "server/documents/Product.h"
#include "server/documents/ProductSpecialOffer.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace VTMarket::UI
{
namespace
{

constexpr int BUTTON_CHANNEL = 2;
constexpr const char* CLOSE_TYPE_PURCHASE = "Purchase";

// The widgets are optional: a prefab that leaves one out simply goes without that text.
void SetText(engine::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void Show(engine::Text* text, bool shown)
{
    if (text) text->gameObject()->SetActive(shown);
}

} // namespace

// A null offer returns at once, so nothing is recorded and the pop-up keeps the contents of its
// prefab.
void SpecialOfferPopup::Initialise(std::shared_ptr<VTServer::ProductSpecialOffer> offer,
                                   std::shared_ptr<engine::Texture2D> picture)
{
    using Bucket = VTCore::BucketSpecialOffer;
    if (!offer) return;
    const std::string id = offer->objectID.value_or("");
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core())
    {
        const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
        const VTCore::UseStatsManager* stats = core->GetUseStats();
        // Saved without an id, so this time is shared by all offers and feeds the
        // time-since-last-offer trigger. The values below are saved per offer id.
        core->SetLong(Bucket::LAST_OFFER_TIME, now);
        core->SetInt(Bucket::REPEAT_SHOWN_COUNT, core->GetInt(Bucket::REPEAT_SHOWN_COUNT, 0, id) + 1, id);
        core->SetLong(Bucket::REPEAT_COOLDOWN_LAST_SHOWN_TIME, now, id);
        // The current totals are stored, not a countdown: SpecialOfferManager::IsValid subtracts
        // them from later totals. A showing saved at boot 12 with cooldownBoots 3 lets the offer
        // return at boot 15.
        core->SetInt(Bucket::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, stats ? stats->GetNumberOfBoots() : 0, id);
        core->SetInt(Bucket::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, stats ? stats->GetNumberOfSessions() : 0,
                     id);
    }
    CreateSchema();

    m_specialOffer = offer;
    SetText(m_titleText, offer->title.value_or(""));
    SetText(m_subtitleText, offer->subtitle.value_or(""));
    SetText(m_bodyText, offer->body.value_or(""));

    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    const std::string oldCode = offer->oldProductCode.value_or("");
    // Without an old product code there is no earlier price to compare with, so both labels are
    // hidden. If a code is given but its product is not found, the labels keep what the prefab
    // holds.
    if (oldCode.empty())
    {
        Show(m_offerText, false);
        Show(m_offerDescriptorText, false);
    }
    else if (const auto old = market ? market->GetProductWithCode(oldCode) : nullptr)
    {
        SetText(m_offerText, old->localizedPrice.value_or(""));
        SetText(m_offerDescriptorText, offer->previousPricingDescriptor.value_or(""));
    }
    // The button text joins the descriptor and the localised price with a space. If the product is
    // not found the text is left as it is.
    if (const auto product = market ? market->GetProductWithCode(offer->productCode.value_or("")) : nullptr)
        SetText(m_cbaButtonText,
                offer->currentPricingDescriptor.value_or("") + " " + product->localizedPrice.value_or(""));
    // The sprite's rectangle spans the whole texture, so the picture is shown uncropped. Without a
    // picture the prefab's image stays.
    if (picture && m_mainImage)
        m_mainImage->SetSprite(
            engine::Sprite::Create(picture, engine::Rect(0.f, 0.f, static_cast<float>(picture->width()),
                                                         static_cast<float>(picture->height()))));
}

void SpecialOfferPopup::OnCTAPressed()
{
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        audio->PlaySFX(&audio->AudioSoundList()->ButtonNegative, 0, true, false, nullptr, BUTTON_CHANNEL,
                       1.f);
    if (VTCore::IPlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(CLOSE_TYPE_PURCHASE);
    // Offline the player gets the information pop-up and this one stays open, so the button can be
    // pressed again once the network is back.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    {
        if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
        return;
    }
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    if (!market || !m_specialOffer) return;
    // The purchase can outlast the pop-up, so the callback holds a reference that it tests before
    // use instead of a plain pointer.
    engine::Ref<SpecialOfferPopup> self(this);
    market->BuyProduct(market->GetProductWithCode(m_specialOffer->productCode.value_or("")),
                       [self](const Market::ProductManager::ProductPtr& product,
                              Market::ProductManager::PurchaseResult result)
                       {
                           if (SpecialOfferPopup* popup = self.Get())
                               popup->ProductPurchased(product, result);
                       });
}

void SpecialOfferPopup::ProductPurchased(const Market::ProductManager::ProductPtr&,
                                         Market::ProductManager::PurchaseResult result)
{
    // Any other result leaves the pop-up open, and the player can try again or close it.
    if (result == Market::ProductManager::PurchaseResult::SUCCESS) Close(true);
}

} // namespace VTMarket::UI
