/*
 * Tests how settings rows become a waterfall of ad units, how the best loaded unit is picked, and
 * how the interstitial and rewarded providers load, retry, show and reload. Settings and scripted
 * SDK outcomes are put in place first, then the adapter is started and frames are stepped so that
 * callbacks and timers run. Results are read from the waterfall, from the list of SDK calls, or
 * from a log filled by the static provider events. Those events outlive a single adapter, so one
 * set of handlers serves tests that build several adapters in turn.
 */
#include "ads/AdEvents.h"
#include "ads/AdsFixture.h"
#include "ads/mediation/MediationAdProviderUtils.h"
#include "ads/mediation/MediationInterstitialsProvider.h"
#include "ads/mediation/MediationRewardVideosProvider.h"
#include "ads/providers/AdsProviderBase.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{

using adstest::Ad;
using adstest::Row;
using adstest::Sdk;
using adstest::UnitsJson;
using VTAds::AdsProviderBase;
using VTAds::MediationAdProviderUtils;
using VTAds::MediationWaterfall;

// Reduces a waterfall to unit and settings row, leaving out the load state, so that it can be
// compared with a plain list.
std::vector<std::pair<std::string, int>> Units(const MediationWaterfall& waterfall)
{
    std::vector<std::pair<std::string, int>> units;
    for (const auto& entry : waterfall)
        units.emplace_back(entry.adUnitId, entry.originalIndex);
    return units;
}

// The log gathers the providers' events in order of arrival. The number after "fullscreen
// finished" is the ad type: 1 for an interstitial, 2 for a rewarded video.
class UnitWaterfallTest : public adstest::AdsTest
{
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        AdsProviderBase::OnRewardedVideoAdRewardedEvent.Add([this] { log.push_back("rewarded"); });
        AdsProviderBase::OnRewardedVideoAdSkippedEvent.Add([this] { log.push_back("skipped"); });
        AdsProviderBase::OnRewardedVideoAdStartedEvent.Add([this](const VTAds::CoreAdImpressionData& data)
                                                           { log.push_back("started:" + data.location); });
        AdsProviderBase::OnInterstitialAdStartedEvent.Add(
            [this](const VTAds::CoreAdImpressionData& data)
            { log.push_back("int started:" + data.location + ":" + data.adUnitIdentifier); });
        AdsProviderBase::OnInterstitialAdFinishedEvent.Add([this](const std::string& unit)
                                                           { log.push_back("int finished:" + unit); });
        VTAds::AdEvents::OnFullscreenAdFinishedEvent.Add(
            [this](VTAds::AdType type)
            { log.push_back("fullscreen finished " + std::to_string(int(type))); });
    }
    // Both accessors need an adapter started with that kind of ad. The references belong to the
    // adapter, so they must not be kept across adapter.reset().
    VTAds::MediationInterstitialsProvider& Interstitials() { return *adapter->InterstitialsProvider(); }
    VTAds::MediationRewardVideosProvider& Rewards() { return *adapter->RewardVideosProvider(); }

    std::vector<std::string> log;
};

TEST_F(UnitWaterfallTest, SettingsRowsMakeTheWaterfall)
{
    // Row u2 is disabled and the fourth has no unit name; both are left out, yet they still use up
    // indices. That is why u3 keeps 2 and u5 keeps 4.
    const std::string rows =
        Row("u1") + "," + Row("u2", false) + "," + Row("u3") + "," + Row("") + "," + Row("u5");
    struct Case
    {
        const char* name;
        bool multiple;
        bool doubleInterstitial;
        std::vector<std::pair<std::string, int>> interstitials;
        std::vector<std::pair<std::string, int>> rewards;
    };
    // The double setting widens only the interstitials, to two units, and leaves rewards with one.
    // The multiple setting takes each usable row for both kinds.
    const Case cases[] = {
        {"double interstitials", false, true, {{"u1", 0}, {"u3", 2}}, {{"u1", 0}}},
        {"one unit", false, false, {{"u1", 0}}, {{"u1", 0}}},
        {"every enabled row",
         true,
         false,
         {{"u1", 0}, {"u3", 2}, {"u5", 4}},
         {{"u1", 0}, {"u3", 2}, {"u5", 4}}},
    };
    for (const Case& c : cases)
    {
        // Drops the previous adapter before the new settings arrive, so that each case builds its
        // waterfall from nothing instead of updating an old one.
        adapter.reset();
        ReceiveSettings(UnitsJson(rows, rows, "", c.multiple,
                                  std::string(R"("enableDoubleIntSystem":)") +
                                      (c.doubleInterstitial ? "true" : "false") + ","));
        StartAdapter(true, true, false);
        EXPECT_EQ(Units(Interstitials().GetWaterfallStatus()), c.interstitials) << c.name;
        EXPECT_EQ(Units(Rewards().GetWaterfallStatus()), c.rewards) << c.name;
    }
}

TEST_F(UnitWaterfallTest, ShuffleKeepsEachRowsSettingsIndex)
{
    std::vector<VTGameSettings::Waterfall> rows(6);
    for (int i = 0; i < 6; ++i)
    {
        rows[i].adUnit = "u" + std::to_string(i);
        rows[i].enable = true;
    }
    // A fixed seed makes the shuffled order repeatable. With a free one, a shuffle could now and
    // then return the original order and fail the inequality check below.
    engine::Random::InitState(7);
    const auto shuffled = MediationAdProviderUtils::GetUpdatedWaterfallData(rows, 6, true, std::nullopt);
    auto units = Units(shuffled);
    for (const auto& [unit, index] : units)
        EXPECT_EQ(unit, "u" + std::to_string(index));
    EXPECT_NE(units, Units(MediationAdProviderUtils::GetUpdatedWaterfallData(rows, 6, false, std::nullopt)));
    // Sorting brings back the unshuffled list, which shows that no unit was lost or doubled. Text
    // order matches index order here only because the names stay at one digit; "u10" would sort
    // before "u2".
    std::sort(units.begin(), units.end());
    EXPECT_EQ(units, Units(MediationAdProviderUtils::GetUpdatedWaterfallData(rows, 6, false, std::nullopt)));
}

TEST_F(UnitWaterfallTest, TheBestUnitPaysStrictlyMostAndZeroNeverCounts)
{
    struct Case
    {
        std::vector<std::optional<double>> revenues; // none: not loaded
        int best;
    };
    // A unit must beat the best so far, which starts at zero. In the first case 0.002 takes the
    // lead and the equal second unit can't replace it, so the answer is 0. Zero revenue never
    // beats the start, so a waterfall with only that gives -1.
    const Case cases[] = {
        {{0.002, 0.002}, 0},
        {{0.001, 0.003, 0.002}, 1},
        {{0.0, std::nullopt}, -1},
        {{0.0, 0.0001}, 1},
        {{}, -1},
    };
    for (const Case& c : cases)
    {
        MediationWaterfall waterfall;
        for (std::size_t i = 0; i < c.revenues.size(); ++i)
        {
            waterfall.emplace_back("u" + std::to_string(i), static_cast<int>(i));
            // A unit without revenue is never marked as loaded, which differs from one loaded at a
            // price of zero.
            if (c.revenues[i]) waterfall.back().impressionData->AdLoaded(Ad("u", *c.revenues[i]));
        }
        EXPECT_EQ(MediationAdProviderUtils::GetBestWaterfallIndex(waterfall), c.best);
    }
    EXPECT_EQ(MediationAdProviderUtils::GetBestWaterfallIndex(std::nullopt), -1);
}

TEST_F(UnitWaterfallTest, FailedLoadsRetryAfterGrowingDelaysOnTheGameClock)
{
    ReceiveSettings(UnitsJson(Row("i1"), "", ""));
    Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fail(204, "No fill"));
    StartAdapter(true, false, false);
    std::vector<double> loads;
    std::size_t seen = 0;
    // The seven delays add up to 190 s, so 200 s leaves room for eight loads and some frames of
    // lag.
    while (engine::Time::timeAsDouble() < 200.0)
    {
        Step(1, 0.25f);
        // The call list only grows, so seen marks how far it has been read and each new call gets
        // the time of the frame it appeared in.
        const auto calls = Sdk::CallsNamed("LoadInterstitial");
        for (; seen < calls.size(); ++seen)
            loads.push_back(engine::Time::timeAsDouble());
    }
    ASSERT_GE(loads.size(), 8u);
    // The delay is 2 to the power of the attempt, held at 64 from the sixth on. The tolerance of
    // 0.6 s covers about two frames of 0.25 s.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.6) << "retry " << i + 1;
}

TEST_F(UnitWaterfallTest, UnitsFailingTogetherShareOneRetry)
{
    ReceiveSettings(UnitsJson(Row("i1") + "," + Row("i2"), "", ""));
    Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fail(204, "No fill"));
    StartAdapter(true, false, false);
    // The loads fall at about 0, 2, 10, 42 and 106 s. The next would come 64 s later, at 170, so
    // 150 s gives five loads per unit.
    StepSeconds(150.0, 0.25f);
    std::map<std::string, int> loads;
    for (const auto& call : Sdk::CallsNamed("LoadInterstitial"))
        ++loads[call.adUnit];
    // Failures count per unit: 2 s, then 2^3, 2^5, 2^6 s.
    EXPECT_EQ(loads, (std::map<std::string, int>{{"i1", 5}, {"i2", 5}}));
    // Five rounds with two failures each. The first failure of a round sets the delay, which is
    // why the powers go up by two: attempts 1, 3, 5 and then 7, held at 64.
    EXPECT_EQ(Interstitials().RetryAttempt(), 10);
}

TEST_F(UnitWaterfallTest, AnInterstitialShowsItsBestUnitAndReloadsWhenClosed)
{
    ReceiveSettings(UnitsJson(Row("i1") + "," + Row("i2"), "", ""));
    // Each unit is given one scripted fill, and i2 pays more, so index 1 is the best.
    Sdk::ScriptLoads("i1", {Sdk::LoadOutcome::Fill(Ad("i1", 0.001))});
    Sdk::ScriptLoads("i2", {Sdk::LoadOutcome::Fill(Ad("i2", 0.004))});
    StartAdapter(true, false, false);
    Step();
    ASSERT_EQ(Interstitials().BestWaterfallIndex, 1);
    ASSERT_TRUE(adapter->IsInterstitialReady());
    adapter->ShowInterstitial("level_end", nullptr);
    StepSeconds(1.2);
    EXPECT_EQ(log, (std::vector<std::string>{"int started:level_end:i2", "int finished:i2",
                                             "fullscreen finished 1"}));
    // Closing the ad empties the shown unit and asks for it again. The new load hasn't filled yet,
    // so the choice falls back to i1.
    EXPECT_FALSE(Interstitials().GetWaterfallStatus()[1].impressionData->IsLoaded());
    EXPECT_EQ(Interstitials().BestWaterfallIndex, 0);
    EXPECT_EQ(Sdk::CallsNamed("LoadInterstitial").back().adUnit, "i2");
}

TEST_F(UnitWaterfallTest, EndOfVideoOrders)
{
    using Kind = Sdk::ShowStep::Kind;
    struct Case
    {
        const char* name;
        std::vector<Sdk::ShowStep> first;
        std::vector<Sdk::ShowStep> second; // empty: one video only
        std::vector<std::string> outcomes;
    };
    // Hiding a video does not settle it at once, because the reward may arrive after it. A reward
    // 0.3 s later still counts; one a full second later finds the video already reported as
    // skipped. In the last case that late reward must not be credited to the second video either.
    const Case cases[] = {
        {"hidden, reward 0.3 s later",
         {{Kind::Hidden, 1.0, {}}, {Kind::RewardReceived, 1.3, {}}},
         {},
         {"rewarded"}},
        {"hidden alone", {{Kind::Hidden, 1.0, {}}}, {}, {"skipped"}},
        {"reward, then hidden", {{Kind::RewardReceived, 1.0, {}}, {Kind::Hidden, 1.1, {}}}, {}, {"rewarded"}},
        {"a late reward, then a skipped video",
         {{Kind::Hidden, 1.0, {}}, {Kind::RewardReceived, 2.0, {}}},
         {{Kind::Hidden, 1.0, {}}},
         {"skipped", "skipped"}},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        adapter.reset();
        // A new unit name per round keeps the SDK's loads and scripts of earlier rounds out of
        // this one.
        const std::string unit = "r" + std::to_string(++round);
        ReceiveSettings(UnitsJson("", Row(unit), ""));
        Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fill(Ad(unit, 0.01, "REWARDED")));
        StartAdapter(false, true, false);
        Step();
        log.clear();
        std::vector<std::string> outcomes;
        for (const auto* steps : {&c.first, &c.second})
        {
            if (steps->empty()) continue;
            ASSERT_TRUE(adapter->IsRewardedVideoAvailable("booster")) << c.name;
            Sdk::ScriptShow(unit, *steps);
            adapter->ShowRewardedVideo("booster", nullptr);
            // Three seconds take in the late reward at 2.0 s, so it arrives before the second
            // video starts. Frames of 0.05 s keep a reward at 1.0 s and a close at 1.1 s in
            // separate frames.
            StepSeconds(3.0, 0.05f);
        }
        for (const auto& entry : log)
            if (entry == "rewarded" || entry == "skipped") outcomes.push_back(entry);
        EXPECT_EQ(outcomes, c.outcomes) << c.name;
        // Each video finishes once, however its close and reward are ordered.
        EXPECT_EQ(std::count(log.begin(), log.end(), "fullscreen finished 2"),
                  static_cast<long>(c.outcomes.size()))
            << c.name;
    }
}

TEST_F(UnitWaterfallTest, AVideoThatFailsToDisplayEndsItsAttemptAndReloads)
{
    ReceiveSettings(UnitsJson("", Row("r1"), ""));
    Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fill(Ad("r1", 0.01, "REWARDED")));
    StartAdapter(false, true, false);
    Step();
    std::vector<std::string> failures;
    AdsProviderBase::OnRewardedVideoAdShowFailedEvent.Add(
        [&](int code, const std::string& message)
        { failures.push_back(std::to_string(code) + " " + message); });
    Sdk::ScriptShow("r1", {{Sdk::ShowStep::Kind::DisplayFailed, 0.2, {520, "Display failed"}}});
    // Clears what the start and first load left behind, so the checks see only the failed show and
    // its reload.
    events.clear();
    provider().trace.clear();
    adapter->ShowRewardedVideo("booster", nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(failures, (std::vector<std::string>{"520 Display failed"}));
    // The attempt is closed as a fullscreen ad, but it counts as neither started, skipped nor
    // rewarded.
    EXPECT_EQ(log, (std::vector<std::string>{"fullscreen finished 2"}));
    ASSERT_EQ(Impressions().size(), 2u);
    EXPECT_EQ(Text(Impressions()[0], "app_ad_type"), "error");
    EXPECT_EQ(Text(Impressions()[1], "app_ad_type"), "loaded"); // reloaded at once
    EXPECT_EQ(std::count(provider().trace.begin(), provider().trace.end(), "flush"), 0);
    EXPECT_TRUE(adapter->IsRewardedVideoAvailable("booster"));
}

TEST_F(UnitWaterfallTest, ASettingsUpdateKeepsOrDropsLoadedUnits)
{
    ReceiveSettings(UnitsJson("", Row("r1") + "," + Row("r2"), ""));
    Sdk::ScriptLoads("r1", {Sdk::LoadOutcome::Fill(Ad("r1", 0.01, "REWARDED"))});
    Sdk::ScriptLoads("r2", {Sdk::LoadOutcome::Fill(Ad("r2", 0.02, "REWARDED"))});
    StartAdapter(false, true, false);
    Step();
    const auto loadedId = Rewards().GetWaterfallStatus()[0].impressionData->GetAdUniqueID();
    // Without this, two missing ids would compare equal below and prove nothing.
    ASSERT_TRUE(loadedId);

    // r1 moves from row 0 to row 1. Its entry is matched by unit name, so the loaded ad and its id
    // stay while the index follows the new settings. r2 is gone although it paid more.
    ReceiveSettings(UnitsJson("", Row("r3") + "," + Row("r1"), ""));
    auto status = Rewards().GetWaterfallStatus();
    ASSERT_EQ(Units(status), (std::vector<std::pair<std::string, int>>{{"r3", 0}, {"r1", 1}}));
    EXPECT_EQ(status[1].impressionData->GetAdUniqueID(), loadedId);
    EXPECT_TRUE(status[0].impressionData->IsLoading());
    // No frame has passed since the update, so r3 is still loading and r1 is the only candidate.
    EXPECT_EQ(Rewards().BestWaterfallIndex, 1);

    ReceiveSettings(UnitsJson("", Row("r3"), ""));
    EXPECT_EQ(Units(Rewards().GetWaterfallStatus()), (std::vector<std::pair<std::string, int>>{{"r3", 0}}));
    // Dropping r1 removes its loaded ad too, and with r3 still loading there is nothing to show.
    EXPECT_EQ(Rewards().BestWaterfallIndex, -1);
}

} // namespace
