/*
 * Keeps a list of special offers, downloads their pictures and decides which offer may open at a
 * location. SetSpecialOffers replaces the list and requests the pictures, and each finished
 * download lands in a texture map keyed by offer id. TryShowSpecialOfferAtLocation takes the first
 * offer that passes IsValid and hands it to the pop-up with its picture. IsValid reads saved
 * counts and times that SpecialOfferPopup::Initialise writes, so both must use the same bucket
 * keys and ids. Initialise comes before any showing, as the delegate supplies the prefab.
 */
#include "market/SpecialOfferManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketSpecialOffer.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "core/ui/PopUpBase.h"
#include "core/web/ContentDelivery.h"
#include "core/web/WebImage.h"
#include "engine/core/Application.h"
#include "market/MarketAccess.h"
#include "market/SpecialOfferPopup.h"
#include "server/documents/ProductSpecialOffer.h"

#include <algorithm>

namespace VTMarket::Market
{

using Bucket = VTCore::BucketSpecialOffer;

SpecialOfferManager::~SpecialOfferManager()
{
    // A download finishing later must not reach a destroyed manager.
    VTCore::WebImage::CancelRequest(IMAGE_CANCEL_KEY);
}

void SpecialOfferManager::Initialise(ProductManager* productManager, MarketManager::IDelegate* del)
{
    m_productManager = productManager;
    m_delegate = del;
}

// Pictures already downloaded stay in the texture map, so an offer that returns under the same id
// can be shown before its new download ends.
void SpecialOfferManager::SetSpecialOffers(std::vector<OfferPtr> offers)
{
    m_specialOffers = std::move(offers);
    LoadImages();
}

void SpecialOfferManager::LoadImages()
{
    for (const OfferPtr& offer : m_specialOffers)
        if (offer && !offer->imageURL.value_or("").empty()) LoadImage(offer);
}

// The id is copied into the callback because the answer can come after the list has been replaced.
// A failed download stores nothing, so IsValid goes on holding back an offer that has an image URL
// but no picture.
void SpecialOfferManager::LoadImage(const OfferPtr& offer)
{
    const std::string id = offer->objectID.value_or("");
    VTCore::WebImage::Request(
        VTCore::ContentDelivery::BaseUrl() + offer->imageURL.value_or(""),
        [this, id](const VTCore::WebImage::ServerImage& image) { AddImageForID(id, image.texture); },
        [](const std::string&) {}, nullptr, IMAGE_CANCEL_KEY, -1.f);
}

void SpecialOfferManager::AddImageForID(const std::string& id, TexturePtr picture)
{
    m_specialOfferTextures[id] = std::move(picture);
}

// Walks the list in its stored order and returns the first match, so the order of the offers is
// their priority. Without a network the result is null whatever the offers say.
SpecialOfferManager::OfferPtr
SpecialOfferManager::FindValidSpecialOfferAtLocation(const std::string& location) const
{
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return nullptr;
    for (const OfferPtr& offer : m_specialOffers)
        if (offer && IsValid(*offer, location)) return offer;
    return nullptr;
}

bool SpecialOfferManager::IsValid(const VTServer::ProductSpecialOffer& offer,
                                  const std::string& location) const
{
    // A missing or empty location list means that the offer suits every location.
    if (offer.locations && !offer.locations->empty() &&
        std::find(offer.locations->begin(), offer.locations->end(), location) == offer.locations->end())
        return false;
    const std::string id = offer.objectID.value_or("");
    if (!offer.imageURL.value_or("").empty() && !m_specialOfferTextures.contains(id)) return false;

    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (!core) return false;
    const int shown = core->GetInt(Bucket::REPEAT_SHOWN_COUNT, 0, id);
    // The count is of past showings, so repeatCount is the number of repeats after the first: with
    // 2, counts 0, 1 and 2 pass and 3 fails, which makes three showings in all. -1 lifts the
    // limit.
    if (offer.repeatCount != -1 && shown > offer.repeatCount) return false;
    // Cool-downs apply only after a first showing, and all three must have passed. With
    // cooldownBoots 3 and a last showing at boot 12, boots 13 and 14 fail and boot 15 passes.
    if (shown > 0)
    {
        const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
        if (now - core->GetLong(Bucket::REPEAT_COOLDOWN_LAST_SHOWN_TIME, 0, id) < offer.cooldownTimer)
            return false;
        const VTCore::UseStatsManager* stats = core->GetUseStats();
        const int boots = stats ? stats->GetNumberOfBoots() : 0;
        const int sessions = stats ? stats->GetNumberOfSessions() : 0;
        if (boots - core->GetInt(Bucket::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, 0, id) < offer.cooldownBoots)
            return false;
        if (sessions - core->GetInt(Bucket::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, 0, id) <
            offer.cooldownSessions)
            return false;
    }

    // An offer without triggers is never valid. Otherwise each trigger of a known type has to
    // reach its value, and the first that falls short ends the check.
    if (!offer.triggers || offer.triggers->empty()) return false;
    bool valid = false;
    for (const VTServer::ProductSpecialOffer::Trigger& trigger : *offer.triggers)
    {
        // An unknown type leaves the flag as it is, so as the first trigger it fails the offer.
        bool known = false;
        const std::int64_t measured = Measure(trigger.conditionType.value_or(""), known);
        if (known) valid = measured >= trigger.value;
        if (!valid) return false;
    }
    return valid;
}

std::int64_t SpecialOfferManager::Measure(const std::string& type, bool& known) const
{
    known = true;
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    if (type == TRIGGER_TYPE_BOOT_COUNT) return stats ? stats->GetNumberOfBoots() : 0;
    if (type == TRIGGER_TYPE_SESSION_COUNT) return stats ? stats->GetNumberOfSessions() : 0;
    if (type == TRIGGER_TYPE_TIME_SINCE_INSTALL) return stats ? stats->GetTimeSinceInstallTime() : 0;
    // With no offer recorded yet the saved time is 0, so the difference is the whole time since
    // the epoch and any ordinary threshold is met.
    if (type == TRIGGER_TYPE_TIME_SINCE_LAST_OFFER)
        return VTCore::TimeUtils::GetEpochTimeMills() -
               (core ? core->GetLong(Bucket::LAST_OFFER_TIME, 0) : 0);
    if (type == TRIGGER_TYPE_TIME_SINCE_SESSION_START)
        return stats ? stats->GetTimeSinceSessionStartTime() : 0;
    if (type == TRIGGER_INTERSTITIALS_WATCHED) return stats ? stats->GetInterstitialsWatched() : 0;
    known = false;
    return 0;
}

bool SpecialOfferManager::TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup)
{
    // A missing market does not stop the offer; only a market whose ShowIAPS is false does.
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    if (market && !market->ShowIAPS()) return false;
    if (VTCore::PopUpBase::IsTherePopupActive() && !allowOverOtherPopup) return false;
    if (!m_delegate) return false;
    const std::string prefab = m_delegate->GetSpecialOfferPrefab();
    if (prefab.empty()) return false;
    const OfferPtr offer = FindValidSpecialOfferAtLocation(location);
    if (!offer) return false;
    // An offer with an image URL has passed IsValid only because its picture is in the map. One
    // without a URL goes on with a null picture, which the pop-up accepts.
    TexturePtr picture;
    if (!offer->imageURL.value_or("").empty())
        if (const auto found = m_specialOfferTextures.find(offer->objectID.value_or(""));
            found != m_specialOfferTextures.end())
            picture = found->second;
    auto* popup = VTCore::PopUpBase::ShowPopup<UI::SpecialOfferPopup>(prefab, [this] { PopupClosed(); });
    if (!popup) return false;
    popup->Initialise(offer, picture);
    return true;
}

} // namespace VTMarket::Market
