/*
 * Drives the banner provider through the adapter against a scripted ad SDK, and checks which views
 * exist, which one is on screen and what a paid impression reports. A test scripts the load
 * results, sends settings that name the units, starts the adapter and steps time until the loads
 * end. Expectations read the provider's own state or the SDK's record of calls and views. An
 * outcome has to be scripted before StartAdapter or LoadBanner sets off the load that uses it.
 */
#include "ads/AdEvents.h"
#include "ads/AdsFixture.h"
#include "ads/mediation/MediationBannersProvider.h"
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using adstest::Ad;
using adstest::Row;
using adstest::Sdk;
using adstest::UnitsJson;

class BannerProviderTest : public adstest::AdsTest
{
protected:
    VTAds::MediationBannersProvider& Banners() { return *adapter->BannersProvider(); }
    // Gives each unit a fill without a stated delay, so the one Step at the end is enough to have
    // the banners loaded. Interstitials are started only if rows for them are passed in.
    void StartBanners(const std::vector<std::pair<std::string, double>>& units,
                      const std::string& interstitials = "")
    {
        std::string rows;
        for (const auto& [unit, revenue] : units)
        {
            // The first row gets no comma, so two units give one comma between them and none at
            // the end.
            rows += (rows.empty() ? "" : ",") + Row(unit);
            Sdk::ScriptLoads(unit, {Sdk::LoadOutcome::Fill(Ad(unit, revenue, "BANNER"))});
        }
        ReceiveSettings(UnitsJson(interstitials, "", rows));
        StartAdapter(!interstitials.empty(), false, true);
        Step();
    }
};

TEST_F(BannerProviderTest, ALoadDuringAFullScreenAdShowsOnlyAfterIt)
{
    Sdk::ScriptLoads("i1", {Sdk::LoadOutcome::Fill(Ad("i1", 0.01))});
    Sdk::ScriptShow("i1",
                    {{Sdk::ShowStep::Kind::Displayed, 0.0, {}}, {Sdk::ShowStep::Kind::Hidden, 2.0, {}}});
    ReceiveSettings(UnitsJson(Row("i1"), "", Row("b1")));
    // The banner fills after 1.0 s while the full-screen ad stays up for 2.0 s, so at 1.2 s the
    // load has ended underneath the ad.
    Sdk::ScriptLoads("b1", {Sdk::LoadOutcome::Fill(Ad("b1", 0.01, "BANNER"), 1.0)});
    StartAdapter(true, false, true);
    Step();
    ASSERT_TRUE(adapter->IsInterstitialReady());
    adapter->ShowInterstitial("level_end", nullptr);
    StepSeconds(1.2);
    // Index 0 shows that the fill was taken in; only the showing is held back.
    EXPECT_EQ(Banners().BestWaterfallIndex, 0);
    EXPECT_TRUE(Sdk::CallsNamed("ShowBanner").empty());
    EXPECT_TRUE(Sdk::VisibleBanners().empty());

    StepSeconds(1.0); // the interstitial closes
    EXPECT_TRUE(Sdk::VisibleBanners().empty());
    // The end of the ad does not bring the banner up by itself. The next LoadBanner call does,
    // with the ad already loaded.
    adapter->LoadBanner();
    EXPECT_EQ(Sdk::VisibleBanners(), (std::vector<std::string>{"b1"}));
}

TEST_F(BannerProviderTest, PositionChangesMoveEveryViewOnce)
{
    StartBanners({{"b1", 0.01}, {"b2", 0.02}});
    adapter->SetBannerPosition(VTAds::BannerPosition::TOP);
    // The repeated position must cost no SDK call: one real change times two views gives 2 moves,
    // not 4. The later change to BOTTOM adds two more.
    adapter->SetBannerPosition(VTAds::BannerPosition::TOP);
    const auto moves = Sdk::CallsNamed("UpdateBannerPosition");
    ASSERT_EQ(moves.size(), 2u);
    // Joining unit and detail checks the order of the calls as well as their targets.
    EXPECT_EQ(moves[0].adUnit + moves[0].detail + moves[1].adUnit + moves[1].detail,
              "b1top_centerb2top_center");
    EXPECT_EQ(Sdk::View("b2")->position, Sdk::BannerPosition::TopCenter);
    adapter->SetBannerPosition(VTAds::BannerPosition::BOTTOM);
    EXPECT_EQ(Sdk::CallsNamed("UpdateBannerPosition").size(), 4u);
}

TEST_F(BannerProviderTest, AfterDestroyTheNextShowCreatesTheViewAgainInWhite)
{
    StartBanners({{"b1", 0.01}});
    ASSERT_EQ(Sdk::VisibleBanners(), (std::vector<std::string>{"b1"}));
    // Black is set before the destroy so that white afterwards proves the old colour is not
    // carried over to the new view.
    adapter->SetBannerBackgroundColor(engine::Color(0.f, 0.f, 0.f, 1.f));
    adapter->DestroyBanner();
    EXPECT_FALSE(Sdk::View("b1"));
    EXPECT_FALSE(Banners().CurrentImpressionData);
    EXPECT_FALSE(adapter->GetCoreBannerImpressionData());

    Sdk::ScriptLoads("b1", {Sdk::LoadOutcome::Fill(Ad("b1", 0.01, "BANNER"))});
    adapter->LoadBanner();
    ASSERT_TRUE(Sdk::View("b1"));
    // The count runs on across the destroy: one creation at the start and one for this LoadBanner.
    EXPECT_EQ(Sdk::View("b1")->creations, 2);
    EXPECT_EQ(Sdk::View("b1")->background, engine::Color::white());
    Step();
    EXPECT_EQ(Sdk::VisibleBanners(), (std::vector<std::string>{"b1"}));
}

TEST_F(BannerProviderTest, OnlyTheBestViewIsOnScreen)
{
    // The better paid b2 arrives a second after b1. So b1 is shown first, and b2 has to replace it
    // rather than join it.
    Sdk::ScriptLoads("b2", {Sdk::LoadOutcome::Fill(Ad("b2", 0.05, "BANNER"), 1.0)});
    ReceiveSettings(UnitsJson("", "", Row("b1") + "," + Row("b2")));
    Sdk::ScriptLoads("b1", {Sdk::LoadOutcome::Fill(Ad("b1", 0.01, "BANNER"))});
    StartAdapter(false, false, true);
    Step();
    EXPECT_EQ(Sdk::VisibleBanners(), (std::vector<std::string>{"b1"}));
    StepSeconds(1.1);
    EXPECT_EQ(Banners().CurrentAdUnit(), "b2");
    EXPECT_EQ(Sdk::VisibleBanners(), (std::vector<std::string>{"b2"}));

    adapter->SetBannersVisible(false);
    EXPECT_TRUE(Sdk::VisibleBanners().empty());
    adapter->DestroyBanner();
    // Counted after DestroyBanner, so the calls made by destroying do not hide one made by the
    // line below.
    const auto calls = Sdk::Calls().size();
    adapter->SetBannersVisible(true); // no current unit
    EXPECT_EQ(Sdk::Calls().size(), calls);
}

TEST_F(BannerProviderTest, EveryPaidImpressionIsReportedWithItsOwnId)
{
    StartBanners({{"b1", 0.01}});
    std::vector<std::optional<VTAds::CoreMediatorImpressionData>> paid;
    VTAds::AdEvents::OnMediatorRevenuePaidEvent.Add(
        [&](const std::optional<VTAds::CoreMediatorImpressionData>& data) { paid.push_back(data); });
    events.clear();
    Sdk::PayBannerImpression("b1");
    Sdk::PayBannerImpression("b1", 0.5);
    StepSeconds(0.6);
    const auto impressions = Impressions();
    ASSERT_EQ(impressions.size(), 2u);
    // A set drops duplicates, so a size of 2 means that the two payments got different ids.
    std::set<std::string> ids;
    for (const auto& impression : impressions)
    {
        EXPECT_EQ(Text(impression, "app_ad_type"), "paid");
        EXPECT_EQ(Text(impression, "app_ad_unit_format"), "banner");
        EXPECT_EQ(Text(impression, "app_ad_location"), "<absent>");
        ids.insert(Text(impression, "app_ad_unique_id"));
    }
    EXPECT_EQ(ids.size(), 2u);
    ASSERT_EQ(paid.size(), 2u);
    ASSERT_TRUE(paid[1]);
    // The id on the event bus must match the one in the analytics event, or the two reports of one
    // payment could not be joined.
    EXPECT_EQ(paid[1]->AdUnitIdentifier, Text(impressions[1], "app_ad_unique_id"));
    EXPECT_EQ(paid[1]->AdFormat, VTAds::AdFormat::BANNER);
}

TEST_F(BannerProviderTest, ALoadForAUnitNoLongerInTheSettingsDestroysItsView)
{
    ReceiveSettings(UnitsJson("", "", Row("b1")));
    Sdk::ScriptLoads("b1", {Sdk::LoadOutcome::Fill(Ad("b1", 0.01, "BANNER"), 1.0)});
    StartAdapter(false, false, true);
    // The settings change while b1 is still loading, so its fill at 1.0 s belongs to a unit that
    // has no row any more.
    ReceiveSettings(UnitsJson("", "", Row("b2")));
    StepSeconds(1.1);
    EXPECT_FALSE(Sdk::View("b1"));
    // The value -1 means that no unit is best: the late fill must not take index 0, which is now
    // b2's row.
    EXPECT_EQ(Banners().BestWaterfallIndex, -1);
}

} // namespace
