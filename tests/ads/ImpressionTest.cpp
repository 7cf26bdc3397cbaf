/*
 * Checks the record kept for one mediated ad, from the start of its load to its payment, and the
 * event bus that passes paid impressions on. The tests call the wrapper by hand in the order of an
 * ad's life: StartLoad, AdLoaded, then AdPaid. Time comes from a clock set by the test, so
 * durations can be compared exactly.
 */
#include "ads/AdEvents.h"
#include "ads/impressions/MediationImpressionDataWrapper.h"
#include "core/json/JsonSerializer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>

namespace
{

using VTAds::MediationImpressionDataWrapper;
using Sdk = platform::ads::MediationSdk;

// Fields not set here keep the defaults of AdInfo, and the format is INTER for each ad in these
// tests.
Sdk::AdInfo Ad(const std::string& unit, double revenue)
{
    Sdk::AdInfo ad;
    ad.adUnitIdentifier = unit;
    ad.adFormat = "INTER";
    ad.revenue = revenue;
    return ad;
}

class ImpressionTest : public testsupport::EngineTest
{
protected:
    // Takes an offset, so the cases can work with small numbers: At(400) sets the clock to BASE +
    // 400 ms.
    void At(std::int64_t offsetMs) { m_clock.SetNow(BASE + offsetMs); }
    static constexpr std::int64_t BASE = 1'767'225'600'000;
};

TEST_F(ImpressionTest, LoadDurationLeavesOutPausedTime)
{
    struct Case
    {
        const char* name;
        bool pauseWhileLoading;
        bool loaded;
        std::optional<std::int64_t> duration;
    };
    // The load runs from 400 to 1000, which is 600 ms. The pause from 500 to 700 takes 200 off and
    // leaves 400. Without AdLoaded there is no duration at all, and the wrapper still counts as
    // loading.
    const Case cases[] = {
        {"paused 500 to 700", true, true, 400},
        {"not paused", false, true, 600},
        {"never loaded", true, false, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // A new wrapper for each case, because the clock goes back to 400 and paused time from the
        // last case must not be carried along.
        MediationImpressionDataWrapper wrapper;
        At(400);
        wrapper.StartLoad();
        if (c.pauseWhileLoading)
        {
            At(500);
            wrapper.OnApplicationPause(true);
            At(700);
            wrapper.OnApplicationPause(false);
        }
        At(1000);
        if (c.loaded) wrapper.AdLoaded(Ad("u1", 0.01));
        EXPECT_EQ(wrapper.GetLoadDuration(), c.duration) << c.name;
        EXPECT_EQ(wrapper.IsLoading(), !c.loaded) << c.name;
    }
}

TEST_F(ImpressionTest, AnUnloadedWrapperHasNoIdRevenueOrJson)
{
    MediationImpressionDataWrapper wrapper;
    EXPECT_FALSE(wrapper.IsLoaded());
    EXPECT_FALSE(wrapper.GetAdUniqueID());
    EXPECT_FALSE(wrapper.GetRevenue());
    // The text is still a valid JSON object, so a reader that parses it does not fail on an ad
    // that never loaded.
    EXPECT_EQ(wrapper.GetJsonRepresentation(), R"({"Error": "Mediator Json Empty for Mediator"})");
}

TEST_F(ImpressionTest, RevenueZeroIsNoneYetStaysInTheJson)
{
    Sdk::SetCountryCode("FR");
    struct Case
    {
        double revenue;
        std::optional<double> reported;
    };
    for (const Case c : {Case{0.0, std::nullopt}, Case{0.25, 0.25}})
    {
        MediationImpressionDataWrapper wrapper;
        wrapper.AdLoaded(Ad("u1", c.revenue));
        // Zero is reported as no revenue, so a caller has to test the optional before using it,
        // while the JSON below still holds the number.
        EXPECT_EQ(wrapper.GetRevenue(), c.reported);
        bool ok = false;
        const auto json = VTCore::JsonSerializer::JsonDecode(wrapper.GetJsonRepresentation(), ok);
        ASSERT_TRUE(ok && json.IsTable());
        const auto& table = json.AsTable();
        ASSERT_NE(table.Find("revenue"), nullptr);
        // The JSON value passes through a float. Both 0 and 0.25 survive that exactly, but a
        // revenue such as 0.01 would come back slightly changed, hence the double cast.
        EXPECT_DOUBLE_EQ(table.Find("revenue")->AsDouble(),
                         static_cast<double>(static_cast<float>(c.revenue)));
        EXPECT_EQ(table.Find("ad_unit_identifier")->AsString(), "u1");
        EXPECT_EQ(table.Find("country_code")->AsString(), "FR");
        // The fixed size catches a key that is added or dropped without being looked up above.
        EXPECT_EQ(table.Size(), 9u);
    }
}

TEST_F(ImpressionTest, EveryLoadGivesANewLowerCaseUuidAndPaymentKeepsIt)
{
    // The 4 that opens the third group and the 8, 9, a or b that opens the fourth mark a random
    // UUID, version 4. Capital letters do not match.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    MediationImpressionDataWrapper wrapper;
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i)
    {
        // The same wrapper is loaded again each time, so the id belongs to the load and not to the
        // wrapper.
        wrapper.AdLoaded(Ad("u1", 0.01));
        ASSERT_TRUE(wrapper.GetAdUniqueID());
        EXPECT_TRUE(std::regex_match(*wrapper.GetAdUniqueID(), uuid)) << *wrapper.GetAdUniqueID();
        ids.insert(*wrapper.GetAdUniqueID());
    }
    EXPECT_EQ(ids.size(), 3u);
    // Copied before AdPaid, so that the comparison is with the old value.
    const std::string id = *wrapper.GetAdUniqueID();
    wrapper.AdPaid(Ad("u1", 0.5));
    EXPECT_EQ(*wrapper.GetAdUniqueID(), id);
    // The payment's 0.5 takes the place of the 0.01 known at load time.
    EXPECT_EQ(wrapper.GetRevenue(), 0.5);
}

TEST_F(ImpressionTest, WithoutAuctionDataTheCompetitorTextIsTheOwnJsonUnderTheMediator)
{
    MediationImpressionDataWrapper wrapper;
    wrapper.AdLoaded(Ad("u1", 0.01));
    const auto& data = wrapper.GetCompetitorImpressionData();
    EXPECT_FALSE(data.CompetitorBestBid);
    EXPECT_EQ(data.CompetitorName, "");
    // The wrapper's own JSON is nested as an object, not as a quoted string, so the whole text
    // stays parseable.
    EXPECT_EQ(data.AllCompetitorsAuctionResultJson,
              "{\"MEDIATION\":" + wrapper.GetJsonRepresentation() + "}");

    // Data that has been set wins over the text built from the wrapper itself.
    wrapper.SetCompetitorImpressionData(VTAds::CoreCompetitorImpressionData(0.2, "OTHER", "{}"));
    EXPECT_EQ(wrapper.GetCompetitorImpressionData().CompetitorName, "OTHER");
}

TEST_F(ImpressionTest, RevenuePaidBusCarriesNoneToo)
{
    std::vector<bool> seen;
    VTAds::AdEvents::OnMediatorRevenuePaidEvent.Add(
        [&](const std::optional<VTAds::CoreMediatorImpressionData>& data)
        { seen.push_back(data.has_value()); });
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(std::nullopt);
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(
        VTAds::CoreMediatorImpressionData("id", VTAds::AdFormat::BANNER, "banner", "BANNER", 0.1, "{}",
                                          "MEDIATION", "net", std::nullopt, std::nullopt));
    // An event without data is delivered, not dropped, so each listener must check the optional
    // first.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

} // namespace
