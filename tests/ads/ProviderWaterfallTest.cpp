/*
 * Checks how the interstitial waterfall chooses among ad providers and how it builds the JSON
 * about all of them. Fake providers return a fixed pending impression, or none, and keep the
 * auction data they are handed. Providers are added first; the waterfall then asks them for their
 * records, picks the best paid one and gives it the runner-up's name and bid. The last tests cover
 * the size cap and the clean-up of nested JSON text.
 */
#include "ads/AdsFixture.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderInterstitialWaterfall.h"
#include "core/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

using VTAds::AdsProviderBase;
using VTAds::CoreCompetitorImpressionData;
using VTAds::CoreMediatorImpressionData;

// A provider whose pending interstitial impression the test sets, recording the auction data
// it is handed.
class FakeProvider : public AdsProviderBase
{
public:
    // In the initialiser list the name outside the parentheses is the member and the one inside is
    // the parameter, which hides the member.
    FakeProvider(std::string name, std::optional<CoreMediatorImpressionData> record = std::nullopt)
        : m_name(std::move(name)), record(std::move(record))
    {
    }
    void SetBannersVisible(bool) override {}
    std::string GetProviderName() const override { return m_name; }
    float GetBannerHeight() override { return 0.f; }
    void ClearInterstitial() override {}
    // Returns a copy and keeps the record, so the waterfall can ask repeatedly and get the same
    // answer.
    std::optional<CoreMediatorImpressionData> GetCoreInterstitialImpressionData() override { return record; }
    std::optional<CoreMediatorImpressionData> GetCoreRewardImpressionData() override { return std::nullopt; }
    std::optional<CoreMediatorImpressionData> GetCoreBannerImpressionData() override { return std::nullopt; }
    std::optional<CoreMediatorImpressionData> GetCoreNativeImpressionData() override { return std::nullopt; }
    void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& data) override
    {
        // Appended rather than overwritten, so a test can also check how often data was handed
        // over.
        received.push_back(data);
    }
    void SetCompetitorDataRewarded(const CoreCompetitorImpressionData&) override {}
    void SetCompetitorDataBanner(const CoreCompetitorImpressionData&) override {}
    void SetCompetitorDataNative(const CoreCompetitorImpressionData&) override {}

    std::string m_name;
    std::optional<CoreMediatorImpressionData> record;
    std::vector<CoreCompetitorImpressionData> received;
};

// An empty revenue makes a record without a price, which is not the same as having no record. The
// default JSON is 8 characters long.
CoreMediatorImpressionData Record(const std::string& mediator, std::optional<double> revenue,
                                  const std::string& json = R"({"a":12})")
{
    return CoreMediatorImpressionData("id-" + mediator, VTAds::AdFormat::INTERSTITIAL, "interstitial",
                                      "INTER", revenue, json, mediator, "net", std::nullopt, std::nullopt);
}

VTCore::Variant Parse(const std::string& json)
{
    bool ok = false;
    VTCore::Variant value = VTCore::JsonSerializer::JsonDecode(json, ok);
    // A failed parse is reported but does not end the test, so callers check IsTable before they
    // use the result.
    EXPECT_TRUE(ok) << json;
    return value;
}

class ProviderWaterfallTest : public adstest::AdsTest
{
protected:
    // Holds the pointers it is given. The providers are locals of a test body and are gone before
    // this member is, so it must not be asked for them after the body ends.
    VTAds::AdsProviderInterstitialWaterfall waterfall;
};

TEST_F(ProviderWaterfallTest, NamesMatchByTextAndAbsentProvidersMatchEachOther)
{
    FakeProvider a("A"), alsoA("A"), b("B");
    struct Case
    {
        const AdsProviderBase* first;
        const AdsProviderBase* second;
        bool match;
    };
    // Two missing providers match each other, but a missing one never matches a real one. For real
    // ones the name decides, not the object.
    for (const Case& c : {Case{nullptr, nullptr, true}, Case{nullptr, &a, false}, Case{&a, &alsoA, true},
                          Case{&a, &b, false}})
        EXPECT_EQ(AdsProviderBase::DoProvidersNamesMatch(c.first, c.second), c.match);
}

TEST_F(ProviderWaterfallTest, ProjectProvidersAreNewInstancesEachTime)
{
    const auto first = AdsProviderBase::GetAllProjectProviders();
    const auto second = AdsProviderBase::GetAllProjectProviders();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0]->GetProviderName(), "MEDIATION");
    // Both lists are still alive here, so different addresses really mean different objects.
    EXPECT_NE(first[0].get(), second[0].get());
}

TEST_F(ProviderWaterfallTest, BaseDefaultsAndDealtFlags)
{
    FakeProvider provider("A");
    // The base class reports interstitials as ready even with no pending impression. The waterfall
    // must therefore go by the record: in the tests below, several providers without one yield no
    // winner.
    EXPECT_TRUE(provider.IsInterstitialReady());
    EXPECT_TRUE(provider.IsRewardedVideoAvailable("any"));
    EXPECT_FALSE(provider.IsNativeAdAvailable("any"));
    EXPECT_EQ(provider.GetWaterfallIndex(), -1);
    EXPECT_TRUE(provider.GetWaterfallStatusData().Empty());
    bool shown = false;
    // The base class shows nothing, so it must not run the callback either.
    provider.ShowInterstitial("loc", [&] { shown = true; });
    EXPECT_FALSE(shown);
    provider.DealBanners();
    // Dealing a format twice leaves it dealt; the call sets a flag and does not toggle it.
    provider.DealBanners();
    EXPECT_TRUE(provider.IsProvidingBanner());
    EXPECT_FALSE(provider.IsProvidingInterstitials() || provider.IsProvidingRewardVideo() ||
                 provider.IsProvidingNative());
}

TEST_F(ProviderWaterfallTest, ProvidersJoinOncePerName)
{
    FakeProvider a("A"), alsoA("A"), b("B");
    // The casts give all entries one type, which the braced list needs for the loop to deduce it.
    for (AdsProviderBase* p : {static_cast<AdsProviderBase*>(&a), static_cast<AdsProviderBase*>(nullptr),
                               static_cast<AdsProviderBase*>(&alsoA), static_cast<AdsProviderBase*>(&b)})
        waterfall.AddProviderToTheWaterfall(p);
    // The null pointer and the second "A" are dropped without an error, and the others keep the
    // order in which they were added.
    EXPECT_EQ(waterfall.GetListOfProviders(), (std::vector<AdsProviderBase*>{&a, &b}));
    EXPECT_TRUE(waterfall.IsProviderInTheWaterfall("B"));
    EXPECT_FALSE(waterfall.IsProviderInTheWaterfall("b"));
}

TEST_F(ProviderWaterfallTest, ALoneProviderIsChosenEvenWithoutAnAd)
{
    FakeProvider lone("A");
    waterfall.AddProviderToTheWaterfall(&lone);
    // With a single provider there is nothing to compare, so it is returned without a pending
    // impression. With several providers and no record the result is null instead.
    EXPECT_EQ(waterfall.GetWinningProviderToUse(), &lone);
    ASSERT_EQ(lone.received.size(), 1u);
    // The lone provider is still handed auction data once, with the bid and JSON absent and the
    // name empty.
    EXPECT_FALSE(lone.received[0].CompetitorBestBid);
    EXPECT_EQ(lone.received[0].CompetitorName, "");
    EXPECT_FALSE(lone.received[0].AllCompetitorsAuctionResultJson);
}

TEST_F(ProviderWaterfallTest, TheBestPayingReadyProviderWinsAndTheNextIsRunnerUp)
{
    struct Case
    {
        const char* name;
        std::optional<double> first, second, third;
        int winner; // -1: none
        std::optional<double> bestBid;
        const char* runnerUp;
    };
    // With equal bids the first stays in front, so a later provider has to pay strictly more. In
    // the second row 0.003 wins and the runner-up is P3 with 0.002, although P1 comes earlier in
    // the list.
    const Case cases[] = {
        {"equal: the earlier wins", 0.002, 0.002, std::nullopt, 0, 0.002, "P2"},
        {"the higher wins", 0.001, 0.003, 0.002, 1, 0.002, "P3"},
        {"one ready", std::nullopt, 0.001, std::nullopt, 1, std::nullopt, ""},
        {"none ready", std::nullopt, std::nullopt, std::nullopt, -1, std::nullopt, ""},
    };
    for (const Case& c : cases)
    {
        // A waterfall per row, because the providers below live only as long as the row.
        VTAds::AdsProviderInterstitialWaterfall local;
        // An empty revenue in the table gives a provider without any record, not a record without
        // a price.
        FakeProvider p1("P1", c.first ? std::optional(Record("P1", c.first)) : std::nullopt);
        FakeProvider p2("P2", c.second ? std::optional(Record("P2", c.second)) : std::nullopt);
        FakeProvider p3("P3", c.third ? std::optional(Record("P3", c.third)) : std::nullopt);
        FakeProvider* all[] = {&p1, &p2, &p3};
        for (FakeProvider* p : all)
            local.AddProviderToTheWaterfall(p);
        AdsProviderBase* chosen = local.GetWinningProviderToUse();
        if (c.winner < 0)
        {
            EXPECT_EQ(chosen, nullptr) << c.name;
            // Without a winner no provider may receive auction data, since there is no impression
            // to attach it to.
            for (FakeProvider* p : all)
                EXPECT_TRUE(p->received.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(chosen, all[c.winner]) << c.name;
        ASSERT_EQ(all[c.winner]->received.size(), 1u) << c.name;
        EXPECT_EQ(all[c.winner]->received[0].CompetitorBestBid, c.bestBid) << c.name;
        EXPECT_EQ(all[c.winner]->received[0].CompetitorName, c.runnerUp) << c.name;
    }
}

TEST_F(ProviderWaterfallTest, AllCompetitorsJsonNestsEachProvidersJson)
{
    // In the order added, the counter goes to 1 for the made-up name mediator1, to 2 for its
    // entry, to 3 for MEDIATION and to 4 for the repeated name, which becomes MEDIATION4.
    FakeProvider named("MEDIATION", Record("MEDIATION", 0.1, R"({"x":1})"));
    FakeProvider unnamed("U", Record("", 0.2, R"({"y":2})"));
    FakeProvider sameName("M2", Record("MEDIATION", std::nullopt, R"({"z":3})"));
    FakeProvider empty("E", Record("E", 0.3, ""));
    // The counter moves for a made-up name and for every entry.
    for (FakeProvider* p : {&unnamed, &named, &sameName, &empty})
        waterfall.AddProviderToTheWaterfall(p);
    const auto json = waterfall.GetAllCompetitorsJson();
    ASSERT_TRUE(json);
    const VTCore::Variant parsed = Parse(*json);
    ASSERT_TRUE(parsed.IsTable()) << *json;
    const auto& table = parsed.AsTable();
    // Three of four: the provider with empty text gets no entry. M2 is listed although its record
    // has no revenue, as the price plays no part here.
    EXPECT_EQ(table.Size(), 3u) << *json;
    ASSERT_TRUE(table.Contains("MEDIATION") && table.Contains("mediator1") && table.Contains("MEDIATION4"))
        << *json;
    EXPECT_EQ(table.Find("MEDIATION")->AsTable().Find("x")->AsInt(), 1);
    EXPECT_EQ(table.Find("mediator1")->AsTable().Find("y")->AsInt(), 2);
    EXPECT_EQ(table.Find("MEDIATION4")->AsTable().Find("z")->AsInt(), 3);
}

TEST_F(ProviderWaterfallTest, TextsBeyondTheCapBecomeSizeErrors)
{
    // The cap applies to the running total, not to each text: the first 8 characters fit into 10,
    // the next 8 bring the total to 16, which is the size the error names.
    ReceiveSettings(R"({"adSettings":{"mediatorJsonMaxCount":10}})");
    FakeProvider first("N1", Record("N1", 0.1, R"({"a":12})"));
    FakeProvider second("N2", Record("N2", 0.2, R"({"b":34})"));
    waterfall.AddProviderToTheWaterfall(&first);
    waterfall.AddProviderToTheWaterfall(&second);
    const auto json = waterfall.GetAllCompetitorsJson();
    ASSERT_TRUE(json);
    const VTCore::Variant parsed = Parse(*json);
    ASSERT_TRUE(parsed.IsTable()) << *json;
    EXPECT_EQ(parsed.AsTable().Find("N1")->AsTable().Find("a")->AsInt(), 12) << *json;
    // The error entry has the counter appended to its name: N2 is the second entry, hence N22.
    const auto* error = parsed.AsTable().Find("N22");
    ASSERT_NE(error, nullptr) << *json;
    EXPECT_EQ(error->AsTable().Find("Error")->AsString(), "Json Size Too Big, Size: 16 For N2");
}

TEST_F(ProviderWaterfallTest, OnlyEmptyTextsGiveNoJson)
{
    FakeProvider empty("E", Record("E", 0.3, ""));
    FakeProvider none("N");
    waterfall.AddProviderToTheWaterfall(&empty);
    waterfall.AddProviderToTheWaterfall(&none);
    // The result is absent rather than an empty object, both for a record with empty text and for
    // a provider without a record.
    EXPECT_FALSE(waterfall.GetAllCompetitorsJson());
}

TEST_F(ProviderWaterfallTest, NestedJsonCleanUp)
{
    using W = VTAds::AdsProviderWaterfallBase;
    struct Case
    {
        std::string input;
        std::string expected;
    };
    // In the second row a string holding escaped JSON becomes a real object: the quotes around it
    // and the backslashes inside it disappear.
    const Case cases[] = {
        {"no braces", "no braces"},
        {R"({"k":"{\"a\":1}"})", R"({"k":{"a":1}})"},
        // Braces on two lines: each line's span is replaced by the first one's clean-up.
        {"x {\"a\":1} y\n{\"b\":2}", "x {\"a\":1} y\n{\"a\":1}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(W::BeautifyJsonSubstring(c.input), c.expected) << c.input;
    // A long line costs no stack per character.
    const std::string longText = "{" + std::string(2'000'000, 'x') + "}";
    // The text has no quotes or backslashes to remove, so all 2,000,002 characters must come back.
    EXPECT_EQ(W::BeautifyJsonSubstring(longText).size(), longText.size());
}

} // namespace
