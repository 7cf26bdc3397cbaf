/*
 * Checks when a special offer may be shown and what showing it records. Tests hand the manager a
 * list of offers, move the boot count or the clock, and then ask through the market facade for the
 * offer due at a location. Offers are considered in list order, so tests place the one that should
 * win first. Each showing changes saved state that later requests in the same test depend on,
 * namely counts, times, boots and sessions.
 */
#include "StoreFrontFixture.h"

#include "app/MarketPopUpPrefabs.h"
#include "core/facade/CoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketSpecialOffer.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpBase.h"
#include "core/web/ContentDelivery.h"
#include "engine/core/Engine.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "market/MarketAccess.h"
#include "market/MarketInterface.h"
#include "market/SpecialOfferManager.h"
#include "market/SpecialOfferPopup.h"
#include "server/documents/ProductSpecialOffer.h"
#include "support/LocalHttpServer.h"

#include <png.h>

namespace markettest
{
namespace
{

using Bucket = VTCore::BucketSpecialOffer;
using OfferPtr = std::shared_ptr<VTServer::ProductSpecialOffer>;
using Triggers = std::vector<std::pair<std::string, std::int64_t>>;
using VTMarket::Market::SpecialOfferManager;
using VTMarket::UI::SpecialOfferPopup;

// Encodes a small picture with libpng's simplified API, so the download test needs no image file.
// A size of 4 by 2 uses 4 * 2 * 4 = 32 bytes of pixel data.
std::string EncodePng(int width, int height)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 0x7F);
    png_image image{};
    // The rest of the structure must stay zeroed, and the version must be set before libpng
    // accepts it.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call writes no picture and only reports the size needed. The row
    // stride of 0 means that rows are packed without gaps.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    // The second call sets the size to the bytes it wrote, so the string is cut to exactly that.
    out.resize(size);
    return out;
}

// Builds an offer for "gems" whose title comes from its ID, which lets a test tell from the pop-up
// which offer was shown. By default it repeats without limit at any location.
OfferPtr Offer(const std::string& id, Triggers triggers, int repeatCount = -1,
               std::vector<std::string> locations = {})
{
    auto offer = std::make_shared<VTServer::ProductSpecialOffer>();
    offer->objectID = id;
    offer->productCode = "gems";
    offer->title = "Title " + id;
    offer->repeatCount = repeatCount;
    // Left unset when no locations are given, which makes the offer eligible everywhere.
    if (!locations.empty()) offer->locations = std::move(locations);
    // The list exists even without triggers, and an offer whose list is empty never becomes valid.
    offer->triggers.emplace();
    for (const auto& [type, value] : triggers)
    {
        VTServer::ProductSpecialOffer::Trigger trigger;
        trigger.conditionType = type;
        trigger.value = value;
        offer->triggers->push_back(trigger);
    }
    return offer;
}

// Adds to the storefront fixture a way to show an offer and put it away again in one call.
class SpecialOfferTest : public StoreFrontTest
{
protected:
    SpecialOfferManager& Offers() { return *market->GetSpecialOfferManager(); }

    // Shows the offer due at the location, then closes its pop-up; the title shown, or "" for none.
    std::string ShowAndClose(const std::string& location = "shop", bool allowOver = false)
    {
        // An empty string means only that no offer was shown. The other failures return texts of
        // their own, so a comparison with a title fails with a telling message.
        if (!Zirodadu::Market()->TryToShowSpecialOfferAtLocation(location, allowOver)) return "";
        SpecialOfferPopup* popup = engine::FindObjectOfType<SpecialOfferPopup>();
        if (!popup) return "no pop-up";
        // Copied before closing, because the pop-up and its text may be gone afterwards.
        const std::string title = popup->m_titleText->text();
        popup->Close(false);
        // Closing needs some time to finish, and a pop-up left open would block the next request.
        Step(120);
        return engine::FindObjectOfType<SpecialOfferPopup>() ? "still open" : title;
    }
};

TEST_F(SpecialOfferTest, RepeatCountsAllowThatManyRepeatsAndMinusOneHasNoLimit)
{
    struct Case
    {
        int repeatCount;
        int shows;
    };
    // A repeat count of 0 allows the first showing only, 2 allows 1 + 2 = 3, and -1 allows all 6
    // attempts.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{-1, 6}})
    {
        // Each case has its own offer ID. Showings are counted per ID, so one case does not use up
        // the next one's allowance.
        Offers().SetSpecialOffers(
            {Offer("offer" + std::to_string(c.repeatCount), {{"boot_count", 0}}, c.repeatCount)});
        int shows = 0;
        for (int i = 0; i < 6; ++i)
            shows += ShowAndClose().empty() ? 0 : 1;
        EXPECT_EQ(shows, c.shows) << "repeat count " << c.repeatCount;
    }

    // Cool-downs still hold back an unlimited offer.
    auto cooled = Offer("cooled", {{"boot_count", 0}}, -1);
    // Shown at boot 1, the offer is held back at boot 1 and returns at boot 3, when 3 - 1 reaches
    // the cool-down of 2.
    cooled->cooldownBoots = 2;
    Offers().SetSpecialOffers({cooled});
    SetBoots(1);
    EXPECT_EQ(ShowAndClose(), "Title cooled");
    EXPECT_EQ(ShowAndClose(), "");
    SetBoots(3);
    EXPECT_EQ(ShowAndClose(), "Title cooled");
}

TEST_F(SpecialOfferTest, TriggersAreWalkedInOrderAndAnUnknownFirstTriggerNeverPasses)
{
    // An unknown condition blocks an offer only in first place. "known-first" becomes valid once
    // its boot count is met, although an unknown trigger follows it.
    Offers().SetSpecialOffers({Offer("known-first", {{"boot_count", 3}, {"mystery", 0}}),
                               Offer("unknown-first", {{"mystery", 0}, {"boot_count", 3}}),
                               Offer("none", {})});
    // Lists the IDs of the offers that the manager currently picks. It picks one at most, so a
    // single ID is expected.
    const auto valid = [this]
    {
        std::vector<std::string> ids;
        for (const OfferPtr& offer : Offers().GetSpecialOffers())
            if (auto found = Offers().FindValidSpecialOfferAtLocation("shop"); found == offer)
                ids.push_back(offer->objectID.value_or(""));
        return ids;
    };
    SetBoots(2);
    EXPECT_EQ(Offers().FindValidSpecialOfferAtLocation("shop"), nullptr);
    SetBoots(3);
    ASSERT_NE(Offers().FindValidSpecialOfferAtLocation("shop"), nullptr);
    EXPECT_EQ(valid(), std::vector<std::string>{"known-first"});
    // Without the first offer, neither of the others is ever valid.
    Offers().SetSpecialOffers(
        {Offer("unknown-first", {{"mystery", 0}, {"boot_count", 3}}), Offer("none", {})});
    // Far above the required 3, so the boot count cannot be what holds these offers back.
    SetBoots(50);
    EXPECT_EQ(Offers().FindValidSpecialOfferAtLocation("shop"), nullptr);
}

TEST_F(SpecialOfferTest, TimeSinceTheLastOfferHoldsAnOfferBackForItsValue)
{
    // With a repeat count of 0 the first offer is spent after one showing, leaving only the timed
    // one to be considered.
    Offers().SetSpecialOffers({Offer("first", {{"boot_count", 0}}, 0),
                               Offer("later", {{"time_since_last_offer", VTCore::TimeUtils::HOUR}})});
    EXPECT_EQ(ShowAndClose(), "Title first");
    const std::int64_t opened = Zirodadu::Core()->GetLong(Bucket::LAST_OFFER_TIME, 0);
    EXPECT_EQ(ShowAndClose(), "");
    // One unit short of the hour still refuses; the exact value passes, so the limit is inclusive.
    m_clock.SetNow(opened + VTCore::TimeUtils::HOUR - 1);
    EXPECT_EQ(ShowAndClose(), "");
    m_clock.SetNow(opened + VTCore::TimeUtils::HOUR);
    EXPECT_EQ(ShowAndClose(), "Title later");
}

TEST_F(SpecialOfferTest, LocationsOtherPopupsAndTheConnectionGateTheOffer)
{
    Offers().SetSpecialOffers(
        {Offer("shop-only", {{"boot_count", 0}}, -1, {"shop"}), Offer("anywhere", {{"boot_count", 0}}, -1)});
    // Both offers qualify in the shop and the earlier one wins. In the menu only the offer without
    // locations remains.
    EXPECT_EQ(ShowAndClose("shop"), "Title shop-only");
    EXPECT_EQ(ShowAndClose("menu"), "Title anywhere");

    // The pop-up is left open on purpose: a second request is refused unless it allows showing
    // over another.
    ASSERT_TRUE(Zirodadu::Market()->TryToShowSpecialOfferAtLocation("shop", false));
    EXPECT_FALSE(Zirodadu::Market()->TryToShowSpecialOfferAtLocation("shop", false));
    EXPECT_TRUE(Zirodadu::Market()->TryToShowSpecialOfferAtLocation("shop", true));
    // Two pop-ups are open by now. Each must be destroyed immediately, or the next search would
    // find the same one again and the loop would not end.
    for (SpecialOfferPopup* popup = engine::FindObjectOfType<SpecialOfferPopup>(); popup;
         popup = engine::FindObjectOfType<SpecialOfferPopup>())
        engine::DestroyImmediate(popup->gameObject());

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(ShowAndClose("shop"), "");
    // Restored so that the refusal below can only come from the missing prefab.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    m_interface->m_prefabSpecialOffer.clear();
    EXPECT_EQ(ShowAndClose("shop"), "");
}

TEST_F(SpecialOfferTest, OpeningRecordsTheShowingForTheOfferAndAnyOffer)
{
    SetBoots(4);
    m_save->SetInt(VTCore::BucketUseStats::STATS_SESSION_COUNT, "", 7);
    Offers().SetSpecialOffers({Offer("o1", {{"boot_count", 0}})});
    ShowAndClose();
    // Read between the two showings, yet compared with what the second one records, so the test
    // relies on the clock standing still until it is set.
    const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
    ShowAndClose();
    VTCore::Zirodadu::CoreAccess* core = Zirodadu::Core();
    // The last offer time is kept once for all offers, while the values below are stored under the
    // offer's ID.
    EXPECT_EQ(core->GetLong(Bucket::LAST_OFFER_TIME, 0), now);
    // Counts both showings; the boots and sessions are those in force at the latest one.
    EXPECT_EQ(core->GetInt(Bucket::REPEAT_SHOWN_COUNT, 0, "o1"), 2);
    EXPECT_EQ(core->GetLong(Bucket::REPEAT_COOLDOWN_LAST_SHOWN_TIME, 0, "o1"), now);
    EXPECT_EQ(core->GetInt(Bucket::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, 0, "o1"), 4);
    EXPECT_EQ(core->GetInt(Bucket::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, 0, "o1"), 7);
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"player_popup", "player_popup"}));
}

TEST_F(SpecialOfferTest, AnOfferWithAPictureWaitsForItsDownload)
{
    test::LocalHttpServer server{test::LocalHttpServer::Scheme::Http};
    test::LocalHttpServer::Reply reply;
    reply.status = 200;
    // Width and height differ, so the width of 4 checked at the end cannot be the height by
    // mistake.
    reply.body = EncodePng(4, 2);
    server.Answer("GET", "/offers/pic.png", reply);
    // The picture path of the offer is relative and is resolved against this base address.
    VTCore::ContentDelivery::SetBaseUrl(server.Url("/"));
    auto pictured = Offer("pictured", {{"boot_count", 0}});
    pictured->imageURL = "offers/pic.png";
    Offers().SetSpecialOffers({pictured});
    // The offer meets its trigger already; only the picture that has not arrived keeps it from
    // being valid.
    EXPECT_EQ(Offers().FindValidSpecialOfferAtLocation("shop"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Offers().FindValidSpecialOfferAtLocation("shop") != nullptr; }));
    ASSERT_TRUE(Zirodadu::Market()->TryToShowSpecialOfferAtLocation("shop", false));
    SpecialOfferPopup* popup = engine::FindObjectOfType<SpecialOfferPopup>();
    // Both the pop-up and its sprite must exist before the texture is read.
    ASSERT_TRUE(popup && popup->m_mainImage->sprite());
    EXPECT_EQ(popup->m_mainImage->sprite()->texture()->width(), 4);
}

} // namespace
} // namespace markettest
