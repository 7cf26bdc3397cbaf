/*
 * Checks the cross promotion code from its backend documents up to the ads built from them. A JSON
 * fixture is parsed through the object registry, and the extension functions turn its texts into
 * enum values and its objects into tables. XPromoAd then joins a creative with a sorted list of
 * campaigns, and its rotation is followed through displays, a controlled clock, the save and a
 * restart. The closing tests send impression records over the event buses and try the display
 * driver and the facade.
 */
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketAds.h"
#include "core/time/TimeUtils.h"
#include "engine/scene/GameObject.h"
#include "server/documents/FrameworkObjectTypes.h"
#include "server/json/JSON.h"
#include "services/ServiceFixture.h"
#include "services/crosspromotion/CrossPromotionAccess.h"
#include "services/crosspromotion/XPromoAd.h"
#include "services/crosspromotion/XPromoAdInfo.h"
#include "services/crosspromotion/XPromoEvents.h"
#include "services/crosspromotion/display/DisplayDriverManager.h"
#include "services/crosspromotion/documents/XPromoCampaignExtensions.h"
#include "services/crosspromotion/documents/XPromoCreativeExtensions.h"
#include "services/crosspromotion/documents/XPromoPredict.h"
#include "services/crosspromotion/documents/XPromoPredictExtensions.h"
#include "services/crosspromotion/documents/XPromoStruct.h"
#include "services/crosspromotion/legacy/CrossPromotionAmbient.h"
#include "settings/model/ServerObjectFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace VTCrossPromotion;
using VTCore::Variant;
using VTCore::VariantTable;
using CampaignType = XPromoCampaignExtensions::CampaignType;
using AdType = XPromoCreativeExtensions::AdType;

// The fixture's documents, each made by the registry from its "object_type" and parsed as the
// backend client parses a hit.
std::vector<std::unique_ptr<VTServer::ServerObjectDocument>> FixtureDocuments()
{
    // The registry has to know the framework's types before CreateInstance can turn an
    // "object_type" into a document.
    VTServer::FrameworkObjectTypes::Register();
    std::ifstream file(std::string(TAZZAROLL_TEST_DATA_DIR) + "/xpromo_documents.json", std::ios::binary);
    EXPECT_TRUE(file.is_open());
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    bool parsed = false;
    const Variant json = VTServer::JSON::JsonDecode(text, parsed);
    EXPECT_TRUE(parsed && json.IsList());
    std::vector<std::unique_ptr<VTServer::ServerObjectDocument>> documents;
    for (const Variant& entry : json.AsList())
    {
        auto document = VTServer::ServerObjectFactory::CreateInstance(entry["object_type"].AsString());
        EXPECT_NE(document, nullptr) << entry["object_type"].AsString();
        // A missing type has already failed the expectation; skipping it lets the other documents
        // be checked instead of ending in a null access.
        if (!document) continue;
        document->ParseResponse(entry.AsTable(), true);
        documents.push_back(std::move(document));
    }
    return documents;
}

// Finds the first document of the wanted class. The reference leads into the caller's vector,
// which must stay alive as long as it is used. Having no null to return, it throws when there is
// no match, and that fails the test.
template <typename T>
const T& Document(const std::vector<std::unique_ptr<VTServer::ServerObjectDocument>>& all)
{
    for (const auto& document : all)
        if (const T* typed = dynamic_cast<const T*>(document.get())) return *typed;
    throw std::runtime_error("fixture lacks the document");
}

// The defaults suit tests that look at order and type alone; the probability and bid are passed
// where their values are checked.
XPromoCampaign Campaign(const std::string& id, int impressionIndex, const char* type,
                        float probability = 0.5f, float maxBid = 1.0f)
{
    XPromoCampaign campaign;
    campaign.campaignID = id;
    campaign.impressionIndex = impressionIndex;
    campaign.type = type;
    campaign.probability = probability;
    campaign.maxBid = maxBid;
    return campaign;
}

XPromoCreative Creative(const char* adType = "int")
{
    XPromoCreative creative;
    creative.objectID = "cr-1";
    creative.targetGameID = "game-42";
    creative.adType = adType;
    return creative;
}

// Lists the ids in the order the ad holds them, with "?" for a missing id so that the position
// still shows.
std::vector<std::string> CampaignIds(const XPromoAd& ad)
{
    std::vector<std::string> ids;
    for (const XPromoCampaign& campaign : ad.campaigns())
        ids.push_back(campaign.campaignID.value_or("?"));
    return ids;
}

TEST(CrossPromotionDocuments, ParseFromTheBackendsJson)
{
    const auto documents = FixtureDocuments();
    ASSERT_EQ(documents.size(), 3u);

    const auto& plan = Document<XPromoStruct>(documents);
    EXPECT_EQ(plan.objectID, "plan-7");
    EXPECT_EQ(plan.updatedOn, 1700000005000);
    EXPECT_FLOAT_EQ(plan.currentLtv, 2.5f);
    EXPECT_EQ(plan.maxImpressionsPerSession, 3);
    EXPECT_EQ(plan.cooldownCount, 2);
    EXPECT_EQ(plan.cooldownMs, 60000);
    // Both lists are optional, so their presence is asserted before they are read; an expectation
    // alone would carry on into an empty optional.
    ASSERT_TRUE(plan.orderedCampaigns && plan.weightedCampaigns);
    ASSERT_EQ(plan.orderedCampaigns->size(), 3u);
    const XPromoCampaign& first = (*plan.orderedCampaigns)[0];
    EXPECT_EQ(first.objectID, "c-3");
    EXPECT_EQ(first.creativeID, "cr-1");
    EXPECT_EQ(first.campaignID, "camp-c");
    EXPECT_EQ(first.type, "testing");
    EXPECT_EQ(first.clickUrl, "https://example.invalid/c");
    EXPECT_EQ(first.cohortCampaignName, "cohort-c");
    // The document keeps the order of the wire: the first campaign has index 3 and the third has
    // index 2. Sorting is left to XPromoAd.
    EXPECT_EQ(first.impressionIndex, 3);
    EXPECT_FLOAT_EQ(first.probability, 0.5f);
    EXPECT_FLOAT_EQ(first.minLtv, 0.1f);
    EXPECT_FLOAT_EQ(first.maxBid, 4.25f);
    EXPECT_FLOAT_EQ(first.minBid, 1.5f);
    // Numbers sent as text or in another numeric kind still land in their fields.
    EXPECT_FLOAT_EQ((*plan.orderedCampaigns)[1].probability, 0.25f);
    EXPECT_FLOAT_EQ((*plan.orderedCampaigns)[1].maxBid, 3.0f);
    EXPECT_EQ((*plan.orderedCampaigns)[2].impressionIndex, 2);
    EXPECT_EQ((*plan.weightedCampaigns)[0].campaignID, "camp-w");
    EXPECT_EQ(XPromoCampaignExtensions::GetCampaignType((*plan.weightedCampaigns)[0]), CampaignType::ML);

    const auto& creative = Document<XPromoCreative>(documents);
    EXPECT_EQ(creative.name, "Harbour Tiles");
    EXPECT_EQ(creative.targetGameID, "game-42");
    EXPECT_EQ(XPromoCreativeExtensions::GetAdType(creative), AdType::REWARD);
    EXPECT_EQ(XPromoCreativeExtensions::GetAnalyticsAdType(creative), "reward");
    EXPECT_EQ(XPromoCreativeExtensions::GetOrientation(creative),
              XPromoCreativeExtensions::Orientation::LANDSCAPE);
    ASSERT_TRUE(creative.stages);
    ASSERT_EQ(creative.stages->size(), 2u);
    const auto& intro = (*creative.stages)[0];
    EXPECT_EQ(intro.url, "https://cdn.example.invalid/cr-1/intro.mp4");
    EXPECT_EQ(XPromoCreativeExtensions::GetAssetType(intro), XPromoCreativeExtensions::AssetType::MP4);
    using Timer = XPromoCreativeExtensions::TimerType;
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(intro, Timer::CLOSE), 5);
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(intro, Timer::SKIP), 3)
        << "the first skip timer counts";
    // -1 stands for a timer the stage does not have, which keeps it apart from a timer of 0
    // seconds.
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(intro, Timer::DURATION), -1);
    const auto& end = (*creative.stages)[1];
    EXPECT_EQ(XPromoCreativeExtensions::GetAssetType(end), XPromoCreativeExtensions::AssetType::HTML5);
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(end, Timer::SKIP), -1);
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(end, Timer::DURATION), 12);

    const auto& predict = Document<XPromoPredict>(documents);
    EXPECT_EQ(predict.campaignId, "camp-a");
    EXPECT_EQ(predict.creativeTargetGameId, "game-42");
    EXPECT_FLOAT_EQ(predict.bid, 1.25f);
    EXPECT_FLOAT_EQ(predict.model_bid, 1.5f);
    EXPECT_FLOAT_EQ(predict.ltv, 7.75f);
    EXPECT_EQ(predict.adUnit, "unit-9");
    EXPECT_EQ(XPromoPredictExtensions::GetAdType(predict), AdType::BIG_BANNER);

    // The registry answers the reverse lookup, so a locally made document is stamped.
    XPromoCreative local;
    local.Initialise("temp-1");
    EXPECT_EQ(local.objectType, "xpromo_creative");
}

TEST(CrossPromotionDocuments, FormatTextsMapToTheirMembersAndUnknownTextsToTheDefault)
{
    // One row follows a text through each mapping: to the ad type, on to the ad layer's number and
    // the analytics name, and from the type back to the text used in predictions.
    struct AdCase
    {
        std::optional<std::string> text;
        AdType type;
        int adLayerType; // UNKNOWN 0, INTERSTITIAL 1, REWARD 2, BANNER 3
        const char* analytics;
        const char* predictText;
    };
    // Texts are matched with their case, so "RV" is as unknown as "video". Both fall back to
    // BANNER, yet analytics reports "unknown", as it judges the text and not the type derived from
    // it. BIG_BANNER shares the layer number and analytics name of BANNER but keeps its own
    // prediction text.
    const AdCase adCases[] = {
        {"int", AdType::INTERSTITIAL, 1, "interstitial", "int"},
        {"rv", AdType::REWARD, 2, "reward", "rv"},
        {"ban", AdType::BANNER, 3, "banner", "ban"},
        {"bigban", AdType::BIG_BANNER, 3, "banner", "bigban"},
        {"video", AdType::BANNER, 3, "unknown", "ban"},
        {"RV", AdType::BANNER, 3, "unknown", "ban"},
        {std::nullopt, AdType::BANNER, 3, "unknown", "ban"},
    };
    for (const AdCase& c : adCases)
    {
        const std::string label = c.text.value_or("<null>");
        XPromoCreative creative;
        creative.adType = c.text;
        XPromoPredict predict;
        predict.adType = c.text;
        EXPECT_EQ(XPromoCreativeExtensions::GetAdType(creative), c.type) << label;
        EXPECT_EQ(XPromoPredictExtensions::GetAdType(predict), c.type) << label;
        EXPECT_EQ(static_cast<int>(XPromoCreativeExtensions::GetAdType(c.type)), c.adLayerType) << label;
        EXPECT_EQ(XPromoCreativeExtensions::GetAnalyticsAdType(creative), c.analytics) << label;
        EXPECT_STREQ(XPromoPredictExtensions::GetAdType(c.type), c.predictText) << label;
    }
    // A value outside the enumeration takes the defaults of the two switches, and these differ:
    // UNKNOWN for the ad layer, but the banner text for predictions.
    EXPECT_EQ(static_cast<int>(XPromoCreativeExtensions::GetAdType(static_cast<AdType>(9))), 0);
    EXPECT_STREQ(XPromoPredictExtensions::GetAdType(static_cast<AdType>(9)), "ban");

    // Here an unknown text, one in other case such as "Testing" and an empty one all give
    // DISABLED, so a campaign the client cannot classify is not taken for a running kind.
    const std::pair<const char*, CampaignType> campaignCases[] = {
        {"ml", CampaignType::ML},       {"testing", CampaignType::TESTING},
        {"boost", CampaignType::BOOST}, {"Testing", CampaignType::DISABLED},
        {"", CampaignType::DISABLED},
    };
    for (const auto& [text, type] : campaignCases)
        EXPECT_EQ(XPromoCampaignExtensions::GetCampaignType(Campaign("c", 0, text)), type) << text;
    // A campaign whose type was never set gives the same result as one with an unknown text.
    EXPECT_EQ(XPromoCampaignExtensions::GetCampaignType(XPromoCampaign{}), CampaignType::DISABLED);

    using Asset = XPromoCreativeExtensions::AssetType;
    // "webm" stands for the formats that are not known and falls back to HTML5.
    const std::pair<const char*, Asset> assetCases[] = {
        {"html5", Asset::HTML5}, {"gif", Asset::GIF}, {"jpg", Asset::JPG},
        {"mp4", Asset::MP4},     {"png", Asset::PNG}, {"webm", Asset::HTML5},
    };
    for (const auto& [text, asset] : assetCases)
    {
        XPromoCreative::Stage stage;
        stage.assetType = text;
        EXPECT_EQ(XPromoCreativeExtensions::GetAssetType(stage), asset) << text;
    }
    XPromoCreative portrait;
    // An unknown orientation falls back to PORTRAIT, and the fixture's creative covers the
    // LANDSCAPE side.
    portrait.orientation = "sideways";
    EXPECT_EQ(XPromoCreativeExtensions::GetOrientation(portrait),
              XPromoCreativeExtensions::Orientation::PORTRAIT);
}

TEST(CrossPromotionDocuments, HashtablesNameThePublicFields)
{
    const auto documents = FixtureDocuments();
    const auto campaignTable =
        XPromoCampaignExtensions::GetHashtable((*Document<XPromoStruct>(documents).orderedCampaigns)[0]);
    ASSERT_TRUE(campaignTable);
    const Variant campaign(*campaignTable);
    EXPECT_EQ(campaign["objectID"].AsString(), "c-3");
    EXPECT_EQ(campaign["campaignID"].AsString(), "camp-c");
    EXPECT_EQ(campaign["impressionIndex"].AsInt(), 3);
    EXPECT_DOUBLE_EQ(campaign["maxBid"].AsDouble(), 4.25);
    EXPECT_TRUE(campaign["objectType"].IsNull()) << "a nested campaign carries no type of its own";
    // Find returns null for a key that is absent, so this shows that the wire's spelling was not
    // added beside the field's name.
    EXPECT_EQ(campaignTable->Find("max_bid"), nullptr) << "field names, not wire keys";

    const auto creativeTable = XPromoCreativeExtensions::GetHashtable(Document<XPromoCreative>(documents));
    ASSERT_TRUE(creativeTable);
    const Variant creative(*creativeTable);
    EXPECT_EQ(creative["adType"].AsString(), "rv");
    EXPECT_EQ(creative["objectType"].AsString(), "xpromo_creative");
    const Variant& stages = creative["stages"];
    ASSERT_TRUE(stages.IsList());
    ASSERT_EQ(stages.Size(), 2u);
    // Nested stages and their timers are converted as well, down to plain lists and tables, so
    // that the whole creative can be read without its classes.
    EXPECT_EQ(stages.AsList()[0]["assetType"].AsString(), "mp4");
    EXPECT_EQ(stages.AsList()[0]["timers"].AsList()[1]["key"].AsString(), "skip");
    EXPECT_EQ(stages.AsList()[1]["timers"].AsList()[0]["value"].AsInt(), 12);
    // A creative without stages gives a null entry and not an empty list, so a reader has to check
    // before treating it as one.
    EXPECT_TRUE(Variant(*XPromoCreativeExtensions::GetHashtable(XPromoCreative{}))["stages"].IsNull());
}

using CrossPromotionAdTest = servicetest::ServiceTest<>;

TEST_F(CrossPromotionAdTest, CampaignsTakeImpressionOrderAndTheAdTakesTheFirstCampaign)
{
    // Passed out of order on purpose. Sorting by impression index 3, 1, 2 puts camp-a first, and
    // the ad takes its id and type from there, not from the first campaign passed in.
    const XPromoAd ad(Creative("rv"), {Campaign("camp-c", 3, "ml"), Campaign("camp-a", 1, "testing"),
                                       Campaign("camp-b", 2, "ml")});
    EXPECT_EQ(CampaignIds(ad), (std::vector<std::string>{"camp-a", "camp-b", "camp-c"}));
    EXPECT_EQ(ad.campaignID(), "camp-a");
    EXPECT_EQ(ad.CampaignType(), CampaignType::TESTING);
    EXPECT_TRUE(ad.IsTestingAd());
    EXPECT_EQ(ad.AdType(), AdType::REWARD);

    // The first campaign after sorting decides whether the ad counts as testing: "boost" counts
    // like "testing", while a testing campaign behind an "ml" one changes nothing.
    const XPromoAd boost(Creative(), {Campaign("b", 0, "boost")});
    const XPromoAd ml(Creative(), {Campaign("m", 0, "ml"), Campaign("t", 1, "testing")});
    const XPromoAd empty(Creative(), {});
    EXPECT_TRUE(boost.IsTestingAd());
    EXPECT_FALSE(ml.IsTestingAd());
    EXPECT_FALSE(empty.IsTestingAd());
    // An ad without campaigns is allowed. It has no current campaign and a probability of 0, so
    // callers must check Campaign() before using it.
    EXPECT_EQ(empty.Campaign(), nullptr);
    EXPECT_EQ(empty.GetProbability(), 0.0f);
}

TEST_F(CrossPromotionAdTest, ATestingAdsRotationSurvivesARestart)
{
    // Both processes build the ad from the same data, so a difference in its rotation can come
    // from the save alone.
    const auto makeAd = []
    {
        return XPromoAd(Creative(),
                        {Campaign("camp-c", 3, "ml", 0.3f), Campaign("camp-a", 1, "testing", 0.1f),
                         Campaign("camp-b", 2, "ml", 0.2f)});
    };
    // Read once before the first display. The clock is advanced by the test, so the stored seconds
    // can be compared exactly.
    const std::int64_t firstShown = VTCore::TimeUtils::GetEpochTimeSeconds();
    {
        XPromoAd ad = makeAd();
        EXPECT_EQ(ad.campaignIndex(), 0);
        EXPECT_FLOAT_EQ(ad.GetProbability(), 0.1f);
        // Two displays, 30 seconds apart, move the index from 0 over 1 to 2 and stamp the
        // campaigns at 0 and 1. The one at 2 has not been displayed.
        ad.CampaignDisplayed();
        m_clock.Advance(30.0);
        ad.CampaignDisplayed();
        EXPECT_EQ(ad.campaignIndex(), 2);
        EXPECT_EQ(ad.Campaign()->campaignID, "camp-c");
    }
    // The rotation is kept in a bucket the store creates and saves.
    for (const char* key : {VTCore::BucketAds::CAMPAIGN_INDEX, VTCore::BucketAds::CAMPAIGN_INDEX_TIMESTAMP})
    {
        const VTCore::BucketBase* bucket = m_save->GetBucketForKey(key);
        EXPECT_EQ(bucket ? bucket->GetBucketKey() : "none", "BUCKET_ADS") << key;
    }

    // The first ad has left its scope by now, so nothing in memory can carry the rotation over.
    RestartProcess();
    auto* core = VTCore::Zirodadu::Core();
    // The index is stored under the first campaign's id, and each timestamp under that id with the
    // position added, as in "camp-a_1". The default of -1 would give away a missing entry.
    EXPECT_EQ(core->GetInt(VTCore::BucketAds::CAMPAIGN_INDEX, -1, "camp-a"), 2);
    EXPECT_EQ(core->GetLong(VTCore::BucketAds::CAMPAIGN_INDEX_TIMESTAMP, -1, "camp-a_0"), firstShown);
    EXPECT_EQ(core->GetLong(VTCore::BucketAds::CAMPAIGN_INDEX_TIMESTAMP, -1, "camp-a_1"), firstShown + 30);

    XPromoAd ad = makeAd();
    EXPECT_EQ(ad.campaignIndex(), 2);
    EXPECT_EQ(ad.GetCampaignIndexTimestamp(0), firstShown);
    EXPECT_EQ(ad.GetCampaignIndexTimestamp(1), firstShown + 30);
    EXPECT_EQ(ad.GetCampaignIndexTimestamp(2), 0);
    // Position 2 is camp-c with 0.3. Its timestamp is 0, so no earlier display holds its
    // probability back.
    EXPECT_FLOAT_EQ(ad.GetProbability(), 0.3f);

    // At the last campaign a display wraps to the first, and the store holds 0.
    ad.CampaignDisplayed();
    EXPECT_EQ(ad.campaignIndex(), 0);
    EXPECT_EQ(core->GetInt(VTCore::BucketAds::CAMPAIGN_INDEX, -1, "camp-a"), 0);
    EXPECT_EQ(ad.Campaign()->campaignID, "camp-a");

    // Another creative's rotation is its own.
    EXPECT_EQ(
        XPromoAd(Creative(), {Campaign("other", 0, "testing"), Campaign("o2", 1, "ml")}).campaignIndex(), 0);
}

// A stored index can stop fitting when the list of campaigns changes between runs, so the ad has
// to cope with one beyond the end as well as a negative one.
TEST_F(CrossPromotionAdTest, AStoredIndexOutsideTheCampaignsGivesNoCampaignAndRestartsTheRotation)
{
    for (const int stored : {7, -3})
    {
        VTCore::Zirodadu::Core()->SetInt(VTCore::BucketAds::CAMPAIGN_INDEX, stored, "camp-a");
        XPromoAd ad(Creative(), {Campaign("camp-a", 0, "testing"), Campaign("camp-b", 1, "ml")});
        // The index is taken over as stored and not clamped; the range is checked when a campaign
        // is asked for, which then gives null.
        EXPECT_EQ(ad.campaignIndex(), stored);
        EXPECT_EQ(ad.Campaign(), nullptr) << stored;
        EXPECT_EQ(ad.GetProbability(), 0.0f) << stored;
        ad.CampaignDisplayed();
        // A display brings the index back to 0, whether it was 7 or -3. No campaign was shown
        // under the bad index, so no timestamp is left for it.
        EXPECT_EQ(ad.campaignIndex(), 0) << stored;
        EXPECT_EQ(ad.GetCampaignIndexTimestamp(stored), 0) << stored;
    }
}

TEST_F(CrossPromotionAdTest, ProbabilityWaitsForTheResetTimeAfterADisplay)
{
    XPromoAd ad(Creative(), {Campaign("camp-a", 0, "testing", 0.4f)});
    // The reset time is static, so it also applies to the ad already built above.
    XPromoAd::s_campaignIndexResetTime = 60;
    ad.CampaignDisplayed(); // one campaign: back to it at once
    EXPECT_EQ(ad.GetProbability(), 0.0f);
    m_clock.Advance(59.0);
    EXPECT_EQ(ad.GetProbability(), 0.0f);
    // The display is stamped at the current second. After 59 seconds the probability is still 0,
    // and after exactly 60 it is 0.4 again, so the limit itself counts as passed.
    m_clock.Advance(1.0);
    EXPECT_FLOAT_EQ(ad.GetProbability(), 0.4f);
}

// An ad that is not a testing one does not rotate. A display uses up its bid instead, and the
// index stays where it was.
TEST_F(CrossPromotionAdTest, AnyOtherAdDropsItsBidAndPredictionsOnceDisplayedAndStoresNothing)
{
    XPromoAd ad(Creative(),
                {Campaign("camp-m", 0, "ml", 0.5f, 2.5f), Campaign("camp-n", 1, "ml", 0.5f, 3.5f)});
    ad.SetMlPredictValues(1.5f, 8.0f);
    EXPECT_EQ(ad.MlPredictValues().modelBid, 1.5f);
    EXPECT_EQ(ad.MlPredictValues().pLTV, 8.0f);
    ad.CampaignDisplayed();
    EXPECT_EQ(ad.campaignIndex(), 0);
    // The bid of the displayed campaign falls from 2.5 to 0, while the second one keeps its 3.5.
    // The predictions belonged to that one display and are emptied rather than set to 0.
    EXPECT_EQ(ad.Campaign()->maxBid, 0.0f);
    EXPECT_EQ(ad.campaigns()[1].maxBid, 3.5f);
    EXPECT_EQ(ad.MlPredictValues().modelBid, std::nullopt);
    EXPECT_EQ(ad.MlPredictValues().pLTV, std::nullopt);
    // The default comes back, so no rotation was written for this ad.
    EXPECT_EQ(VTCore::Zirodadu::Core()->GetInt(VTCore::BucketAds::CAMPAIGN_INDEX, -1, "camp-m"), -1);
}

// Compare returns a negative, zero or positive number, which std::sort needs turned into a
// less-than test. Equal ads have to give 0, or the order would not be a valid one for sorting.
TEST_F(CrossPromotionAdTest, BidComparerSortsByTheCurrentCampaignsMaxBidWithCampaignlessAdsFirst)
{
    std::vector<XPromoAd> ads;
    ads.emplace_back(Creative(), std::vector<XPromoCampaign>{Campaign("high", 0, "ml", 0.f, 5.f)});
    ads.emplace_back(Creative(), std::vector<XPromoCampaign>{});
    ads.emplace_back(Creative(), std::vector<XPromoCampaign>{Campaign("low", 0, "ml", 0.f, 1.f)});
    ads.emplace_back(Creative(), std::vector<XPromoCampaign>{Campaign("mid", 0, "ml", 0.f, 3.f)});
    const XPromoAd::BidComparer comparer;
    std::sort(ads.begin(), ads.end(),
              [&](const XPromoAd& x, const XPromoAd& y) { return comparer.Compare(x, y) < 0; });
    std::vector<std::string> order;
    for (const XPromoAd& ad : ads)
        order.push_back(ad.campaignID().value_or("none"));
    EXPECT_EQ(order, (std::vector<std::string>{"none", "low", "mid", "high"}));
    // Two ads without campaigns are equal even when they are different objects.
    EXPECT_EQ(comparer.Compare(ads[0], XPromoAd(Creative(), {})), 0);
    EXPECT_EQ(comparer.Compare(ads[1], ads[1]), 0);
    EXPECT_GT(comparer.Compare(ads[3], ads[2]), 0);
}

TEST_F(CrossPromotionAdTest, TheDebugTableShowsTheRotation)
{
    XPromoAd ad(Creative(), {Campaign("camp-b", 2, "ml"), Campaign("camp-a", 1, "testing")});
    ad.CampaignDisplayed();
    const Variant table(ad.GenerateHashTable());
    // "campaign id" names the ad's first campaign and stays at camp-a, while "current campaign"
    // has moved on to camp-b after the display. The first identifies the ad, the second follows
    // the rotation.
    EXPECT_EQ(table["campaign id"].AsString(), "camp-a");
    EXPECT_EQ(table["index"].AsInt(), 1);
    // The campaign entries start at "index 1" here, matching the impression indices, while the
    // timestamps count positions from 0: camp-a is "index 1" but "timestamp 0".
    EXPECT_EQ(table["campaigns"]["index 1"]["campaignID"].AsString(), "camp-a");
    EXPECT_EQ(table["campaigns"]["index 2"]["campaignID"].AsString(), "camp-b");
    EXPECT_EQ(table["index timestamps"]["timestamp 0"].AsLong(), VTCore::TimeUtils::GetEpochTimeSeconds());
    EXPECT_EQ(table["index timestamps"]["timestamp 1"].AsLong(), 0);
    EXPECT_EQ(table["current campaign"]["campaignID"].AsString(), "camp-b");
    EXPECT_EQ(table["creative"]["targetGameID"].AsString(), "game-42");
    // Without a campaign the entry holds the text "none" where otherwise a table stands, so a
    // reader has to expect both.
    EXPECT_EQ(Variant(XPromoAd(Creative(), {}).GenerateHashTable())["current campaign"].AsString(), "none");
}

TEST_F(CrossPromotionAdTest, AnImpressionRecordCopiesTheAdsIdsAndTheBusesDeliverIt)
{
    XPromoAd ad(Creative("int"), {Campaign("camp-b", 2, "ml"), Campaign("camp-a", 1, "testing")});
    // Displayed before the record is made, so that the current campaign, camp-b, differs from the
    // ad's own id, camp-a, and the record shows which of the two it takes.
    ad.CampaignDisplayed();
    const XPromoAdInfo info(&ad, "level_end", "unit-1", true, 0.02f, 1.25f, 1.5f, std::nullopt, 4,
                            "interstitial");
    // The record keeps a pointer to the ad beside the copied ids, so the ad has to outlive any use
    // of that pointer.
    EXPECT_EQ(info.ad, &ad);
    EXPECT_EQ(info.appCreativeID, "cr-1");
    EXPECT_EQ(info.campaignID, "camp-b") << "the campaign being shown";
    EXPECT_EQ(info.creativeTargetGameID, "game-42");
    EXPECT_TRUE(info.providerNoFill);
    EXPECT_EQ(info.modelBid, 1.5f);
    EXPECT_EQ(info.pLTV, std::nullopt);
    EXPECT_EQ(info.appAddImpressionCount, 4);
    // A record without an ad is allowed, and its campaign id stays unset instead of becoming an
    // empty text.
    const XPromoAdInfo orphan(nullptr, "", "", false, 0.f, 0.f, std::nullopt, std::nullopt, 0, "");
    EXPECT_EQ(orphan.campaignID, std::nullopt);

    std::vector<std::string> seen;
    const auto record = [&](const char* name)
    {
        // The name is captured by value because it is a parameter of the outer lambda and would be
        // gone when the event is raised; seen is shared by reference, so all handlers write to one
        // list.
        return [&seen, name](const XPromoAdInfo& got)
        { seen.push_back(std::string(name) + ":" + got.location); };
    };
    XPromoEvents::OnInterstitialAdStartedEvent.Add(record("started"));
    XPromoEvents::OnInterstitialAdFinishedEvent.Add(record("finished"));
    XPromoEvents::OnInterstitialAdClickedEvent.Add(record("clicked"));
    XPromoEvents::OnRewardAdStartedEvent.Add(record("rv-started"));
    XPromoEvents::OnRewardAdRewardedEvent.Add(record("rv-rewarded"));
    XPromoEvents::OnRewardAdSkippedEvent.Add(record("rv-skipped"));
    const engine::EventToken clicked = XPromoEvents::OnRewardAdClickedEvent.Add(record("rv-clicked"));
    XPromoEvents::OnInterstitialAdShowFailedEvent.Add([&](const std::string& e)
                                                      { seen.push_back("failed:" + e); });
    XPromoEvents::OnRewardAdShowFailedEvent.Add([&](int code, const std::string& e)
                                                { seen.push_back("rv-failed:" + std::to_string(code) + e); });

    XPromoEvents::SendOnInterstitialAdStartedEvent(info);
    XPromoEvents::SendOnInterstitialAdFinishedEvent(info);
    XPromoEvents::SendOnInterstitialAdClickedEvent(info);
    XPromoEvents::SendOnInterstitialAdShowFailedEvent("no fill");
    XPromoEvents::SendOnRewardAdStartedEvent(info);
    XPromoEvents::SendOnRewardAdRewardedEvent(info);
    XPromoEvents::SendOnRewardAdSkippedEvent(info);
    XPromoEvents::SendOnRewardAdShowFailedEvent(-2, "timeout");
    XPromoEvents::SendOnRewardAdClickedEvent(info);
    // Ten sends leave nine entries: after the removal by token the last click reaches no handler.
    // The list also fixes that each bus delivers at once and to its own handlers.
    XPromoEvents::OnRewardAdClickedEvent.Remove(clicked);
    XPromoEvents::SendOnRewardAdClickedEvent(info);
    EXPECT_EQ(seen, (std::vector<std::string>{"started:level_end", "finished:level_end", "clicked:level_end",
                                              "failed:no fill", "rv-started:level_end",
                                              "rv-rewarded:level_end", "rv-skipped:level_end",
                                              "rv-failed:-2timeout", "rv-clicked:level_end"}));
}

TEST_F(CrossPromotionAdTest, TheDisplayDriverFinishesEveryDisplayAtOnce)
{
    DisplayDriverManager driver;
    driver.InitializeCrossPromo();
    EXPECT_TRUE(driver.IsReady());
    XPromoAd ad(Creative(), {Campaign("camp-a", 0, "ml")});
    const XPromoAdInfo info(&ad, "boot", "unit", false, 0.f, 0.f, std::nullopt, std::nullopt, 1,
                            "interstitial");
    std::vector<std::string> calls;
    // The four callbacks stand for failed, skipped, finished and clicked, in that order. Finished
    // is called before DisplayCrossPromo returns, so a caller must be ready for it to run inside
    // the call.
    driver.DisplayCrossPromo(
        info, nullptr, [&] { calls.push_back("failed"); }, [&] { calls.push_back("skipped"); },
        [&] { calls.push_back("finished"); }, [&] { calls.push_back("clicked"); });
    EXPECT_EQ(calls, std::vector<std::string>{"finished"});
    // Empty callbacks are accepted, and the unchanged count shows that those of the first display
    // were not kept and called again.
    driver.DisplayCrossPromo(info, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(calls.size(), 1u);
}

// The ambient component is real and added to an object, so the refusal is the facade's answer to a
// valid request and not to a null one.
TEST_F(CrossPromotionAdTest, TheFacadeShowsNothingForAnAmbientComponent)
{
    VTCore::Zirodadu::InitialiseCrossPromotionZirodadu();
    auto* ambient = engine::GameObject::Create("Ambient")->AddComponent<CrossPromotionAmbient>();
    EXPECT_FALSE(VTCore::Zirodadu::CrossPromotion()->TryShowCrossPromotionAmbient(ambient));
}

} // namespace
