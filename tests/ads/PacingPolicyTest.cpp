/*
 * Checks when an interstitial may be shown. Covered are a policy of fixed cooldowns, a policy that
 * compares a player's score with thresholds, the manager that chooses between them, and the
 * calculator behind the score. Settings go in as JSON, a policy is built, ad events tell it what
 * was shown, and a test clock supplies the time. A policy has to exist before an event is sent in
 * order to hear it, which is why the tests build it first. Each answer consists of a permission,
 * an ad break flag and a cause.
 */
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/AdType.h"
#include "ads/policy/AdsCoolDownManager.h"
#include "ads/policy/FixedAdsCoolDownSystem.h"
#include "ads/policy/MetricAdaptiveAdsCoolDownSystem.h"
#include "ads/policy/PlayerAdScoreCalculator.h"
#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/buckets/BucketAds.h"
#include "settings/sections/AdSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using VTAds::AdsCoolDownManager;
using VTAds::FixedAdsCoolDownSystem;
using VTAds::MetricAdaptiveAdsCoolDownSystem;
using VTAds::PlayerAdScoreCalculator;
using VTCore::TimeEvent;
using VTCore::TimeEventType;

// Times are in milliseconds. The cooldown of cafe (90 s) is longer than the global one (60 s), so
// at 61 s only the placement's own cooldown is left. The cooldown of shop is 0, which leaves just
// the shared ones to test.
const std::string FIXED =
    R"({"adSettings":{"interstitialStartDelay":30000,"firstTimeInterstitialStartDelay":120000,
    "interstitialGlobalCoolDown":60000,"rewardAdInterstitialCooldown":30000,
    "interstitialLocationSettings":[{"location":"cafe","canShow":true,"cooldown":90000,"enableAdBreakPopup":true},
                                    {"location":"shop","canShow":true,"cooldown":0},
                                    {"location":"off","canShow":false}]}})";

class PacingPolicyTest : public adstest::AdSystemsTest
{
protected:
    struct Answer
    {
        bool allowed;
        bool adBreak;
        std::string cause;
    };
    // The policy takes the revenue before the no-fill and skip flags, while this helper takes it
    // last. Keep the two orders apart when adding a parameter.
    static Answer Ask(VTAds::IAdsCoolDownSystem& policy, const std::string& location,
                      bool consecutive = false, bool noFill = false, bool skip = false, double revenue = 0.0)
    {
        // The cause starts as "?" so that a policy that never writes it cannot pass for one that
        // reports an empty cause.
        Answer answer{false, false, "?"};
        answer.allowed = policy.CheckIntLocationAndCoolDown(location, answer.adBreak, answer.cause,
                                                            consecutive, revenue, noFill, skip);
        return answer;
    }
    // Moves the clock without running any steps, so only checks that compare timestamps notice it.
    void MoveEpoch(std::int64_t ms) { m_clock.SetNow(m_clock.NowMilliseconds() + ms); }
};

TEST_F(PacingPolicyTest, TheFirstBootWaitsForItsLongerStartDelay)
{
    ReceiveSettings(FIXED);
    FixedAdsCoolDownSystem policy;
    // 60 s lies between the normal start delay of 30 s and the first boot's 120 s, so the number
    // of boots alone decides the answer.
    StepSeconds(60.0, DT);
    for (const auto& [boots, allowed] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}})
    {
        // The same policy is asked both times and no time passes in between, so it must read the
        // number of boots at each question and not when it is built.
        SetBoots(boots);
        const Answer answer = Ask(policy, "shop");
        EXPECT_EQ(answer.allowed, allowed) << boots;
        EXPECT_EQ(answer.cause, allowed ? "" : "START_DELAY") << boots;
    }
}

TEST_F(PacingPolicyTest, FixedPolicyCauses)
{
    ReceiveSettings(FIXED);
    SetBoots(3);
    // From the second boot on 30 s are enough, so 31 s get past the start delay, which would
    // otherwise hide the other causes.
    StepSeconds(31.0, DT);
    struct Case
    {
        const char* name;
        std::function<void()> before;
        std::string location;
        bool consecutive, noFill, skip;
        Answer expected;
    };
    // Returns a function that sends the event when the row runs, not when the table is built. It
    // copies just the pointer, which is fine for string literals because they live as long as the
    // program.
    const auto shownAt = [](const char* location)
    { return [=] { VTAds::AdEvents::SendInterstitialAdShownEvent(location); }; };
    const std::vector<Case> cases = {
        {"first at a placement", {}, "cafe", false, false, false, {true, true, ""}},
        {"disabled", {}, "off", false, false, false, {false, false, "LOCATION_DISABLED"}},
        {"unknown", {}, "nowhere", false, false, false, {false, false, "LOCATION_NOT_FOUND"}},
        {"reward 10 s ago",
         [this]
         {
             VTAds::AdEvents::SendRewardAdShownEvent("rv");
             MoveEpoch(10000);
         },
         "shop",
         false,
         false,
         false,
         {false, false, "REWARD_AD_COOLDOWN"}},
        {"reward exactly 30 s ago",
         [this]
         {
             // The boundary still counts as inside: 30000 ms are refused, and the next row shows
             // that 30001 ms are enough.
             VTAds::AdEvents::SendRewardAdShownEvent("rv");
             MoveEpoch(30000);
         },
         "shop",
         false,
         false,
         false,
         {false, false, "REWARD_AD_COOLDOWN"}},
        {"reward 30.001 s ago",
         [this]
         {
             VTAds::AdEvents::SendRewardAdShownEvent("rv");
             MoveEpoch(30001);
         },
         "shop",
         false,
         false,
         false,
         {true, false, ""}},
        {"interstitial 10 s ago",
         [&, this]
         {
             // The ad ran at shop but cafe is refused, because the global cooldown spans all
             // placements. The ad break flag stays false here although cafe has the popup enabled.
             shownAt("shop")();
             MoveEpoch(10000);
         },
         "cafe",
         false,
         false,
         false,
         {false, false, "GLOBAL_COOLDOWN"}},
        {"no fill inside the global cooldown",
         [&, this]
         {
             // Same timing as the row before. A no-fill request is refused as well, but under a
             // cause of its own.
             shownAt("shop")();
             MoveEpoch(10000);
         },
         "cafe",
         false,
         true,
         false,
         {false, false, "XPROMO_NO_FILL_COOLDOWN"}},
        {"placement cooldown",
         [&, this]
         {
             // After 61 s the global 60 s are over but not cafe's 90 s. The ad break flag is true
             // although the ad is refused, so callers must not take the flag for a permission.
             shownAt("cafe")();
             MoveEpoch(61000);
         },
         "cafe",
         false,
         false,
         false,
         {false, true, "LOCATION_COOLDOWN"}},
        {"consecutive inside both cooldowns",
         [&, this]
         {
             // 1 s is inside both the global and the placement cooldown; the consecutive flag
             // lifts both.
             shownAt("cafe")();
             MoveEpoch(1000);
         },
         "cafe",
         true,
         false,
         false,
         {true, true, ""}},
        {"cooldowns skipped",
         [&, this]
         {
             // Same timing as the row above, with the skip flag in place of the consecutive one
             // and the same result.
             shownAt("cafe")();
             MoveEpoch(1000);
         },
         "cafe",
         false,
         false,
         true,
         {true, true, ""}},
    };
    for (const Case& c : cases)
    {
        // Built before the row's events are sent, so that it is there to hear them.
        FixedAdsCoolDownSystem policy;
        if (c.before) c.before();
        const Answer answer = Ask(policy, c.location, c.consecutive, c.noFill, c.skip);
        EXPECT_EQ(answer.allowed, c.expected.allowed) << c.name;
        EXPECT_EQ(answer.adBreak, c.expected.adBreak) << c.name;
        EXPECT_EQ(answer.cause, c.expected.cause) << c.name;
    }
    // A consecutive ad ignores only the global cooldown: its cause may still name it.
    FixedAdsCoolDownSystem policy;
    VTAds::AdEvents::SendInterstitialAdShownEvent("shop");
    std::string cause;
    // The return value is what counts here: it is true even though a cause has been written.
    EXPECT_TRUE(policy.IsIntCoolDownOver(true, cause));
    EXPECT_EQ(cause, "GLOBAL_COOLDOWN");
    VTAds::AdEvents::SendRewardAdShownEvent("rv");
    // The reward cooldown also holds for a consecutive ad. The consecutive row in the table passes
    // because its policy has heard of no rewarded ad.
    EXPECT_FALSE(policy.IsIntCoolDownOver(true, cause));
    EXPECT_EQ(cause, "REWARD_AD_COOLDOWN");
}

TEST_F(PacingPolicyTest, WithoutSettingsEveryPlacementIsUnknown)
{
    FixedAdsCoolDownSystem fixed;
    MetricAdaptiveAdsCoolDownSystem metric;
    // No settings are sent in this test. Asked about a placement, both policies report it as
    // unknown; asked about the cooldown alone, the fixed policy names the missing settings.
    EXPECT_EQ(Ask(fixed, "cafe").cause, "LOCATION_NOT_FOUND");
    EXPECT_EQ(Ask(metric, "cafe").cause, "LOCATION_NOT_FOUND");
    std::string cause;
    EXPECT_FALSE(fixed.IsIntCoolDownOver(false, cause));
    EXPECT_EQ(cause, "GAME_SETTINGS_MISSING");
}

TEST_F(PacingPolicyTest, ThePolicyIsChosenOnceAtTheFirstSettings)
{
    const std::string metric = R"({"adSettings":{"enableMetricAdaptiveAdSystem":true}})";
    const std::string fixed = R"({"adSettings":{"enableMetricAdaptiveAdSystem":false}})";
    AdsCoolDownManager early;
    // False can mean "not chosen yet" as well as "fixed policy chosen", so this check alone does
    // not tell the two apart.
    EXPECT_FALSE(early.IsMetricAdaptiveLive());
    ReceiveSettings(metric);
    EXPECT_TRUE(early.IsMetricAdaptiveLive());
    // These settings ask for the other policy, but the manager has already chosen and keeps its
    // choice.
    ReceiveSettings(fixed);
    EXPECT_TRUE(early.IsMetricAdaptiveLive());
    // Made once settings are in, it chooses at once; the policy left out hears no events.
    AdsCoolDownManager late;
    EXPECT_FALSE(late.IsMetricAdaptiveLive());
    Step(1, DT);
    VTAds::AdEvents::SendInterstitialAdShownEvent("x");
    std::string cause;
    late.Fixed().IsIntCoolDownOver(false, cause);
    EXPECT_EQ(cause, "GLOBAL_COOLDOWN");
    // The variable still holds GLOBAL_COOLDOWN from the call above, so the check passes only if
    // this call overwrites it with something else.
    early.Fixed().IsIntCoolDownOver(false, cause);
    EXPECT_NE(cause, "GLOBAL_COOLDOWN");
}

// Both extras are pasted into the JSON as they are. rowExtra follows another member, so it is
// either empty or starts with a comma. scoreExtra is followed by a comma, so it must not be empty
// or end with one.
std::string MetricJson(const std::string& rowExtra,
                       const std::string& scoreExtra = R"("noFillThresholdScaleFactor":1.5)")
{
    return R"({"adSettings":{"enableMetricAdaptiveAdSystem":true,
        "playerAdScore":{)" +
           scoreExtra + R"(,"coefficients":[{"metric":"larv","weight":1,"relativeWeight":1}]},
        "interstitialLocationSettings":[{"location":"cafe","canShow":true)" +
           rowExtra + "}]}}";
}

TEST_F(PacingPolicyTest, ThresholdsFollowThePlacementsReached)
{
    ReceiveSettings(MetricJson(R"(,"impressionsThreshold":[0.2,0.4,0.6])"));
    MetricAdaptiveAdsCoolDownSystem policy;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Ask(policy, "cafe").allowed);
    // A skipped cooldown is not a placement reached.
    Ask(policy, "cafe", false, false, true);
    // Without no-fill thresholds a no-fill request needs 1.5 times the normal one.
    Ask(policy, "cafe", false, true);
    // The nth request takes the nth threshold, and beyond the end of the list the last one
    // repeats: 0.2, 0.4, 0.6, 0.6. The no-fill request is the fifth, so it takes 0.6 x 1.5 = 0.9.
    std::vector<double> thresholds;
    for (const auto& event : Events("ad_interstitial_opportunity"))
        thresholds.push_back(event.parameters.Find("app_ad_threshold_value")->AsDouble());
    // Six questions were asked but five events are expected, because the question with skipped
    // cooldowns sends none. It is missing from the count of placements reached for the same
    // reason.
    ASSERT_EQ(thresholds.size(), 5u);
    EXPECT_NEAR(thresholds[0], 0.2, 1e-6);
    EXPECT_NEAR(thresholds[1], 0.4, 1e-6);
    EXPECT_NEAR(thresholds[2], 0.6, 1e-6);
    EXPECT_NEAR(thresholds[3], 0.6, 1e-6);
    EXPECT_NEAR(thresholds[4], 0.9, 1e-6);
    EXPECT_EQ(policy.NumIntLocationsReached(), 5);
}

TEST_F(PacingPolicyTest, MetricPolicyCauses)
{
    struct Case
    {
        const char* name;
        std::string settings;
        Answer expected;
    };
    // The score is 1 (no paid impressions yet).
    const std::vector<Case> cases = {
        {"score below",
         MetricJson(R"(,"impressionsThreshold":[1.5])"),
         {false, false, "PAS_VALUE_IS_SMALLER"}},
        {"score equal",
         MetricJson(R"(,"impressionsThreshold":[1],"enableAdBreakPopup":true)"),
         {true, true, ""}},
        {"no thresholds", MetricJson(""), {true, false, ""}},
        {"disabled",
         R"({"adSettings":{"interstitialLocationSettings":[{"location":"cafe","canShow":false}]}})",
         {false, false, "LOCATION_DISABLED"}},
        {"no score settings",
         R"({"adSettings":{"interstitialLocationSettings":[{"location":"cafe","canShow":true}]}})",
         {false, false, "PLAYER_AD_SCORE_SETTINGS_MISSING"}},
    };
    for (const Case& c : cases)
    {
        ReceiveSettings(c.settings);
        MetricAdaptiveAdsCoolDownSystem policy;
        // Capturing starts after the policy is built, so the count below covers just the two
        // questions.
        testsupport::LogCapture log;
        const Answer answer = Ask(policy, "cafe");
        // Asked a second time to show that a policy warns about missing thresholds once and not at
        // each request.
        Ask(policy, "cafe");
        EXPECT_EQ(answer.allowed, c.expected.allowed) << c.name;
        EXPECT_EQ(answer.adBreak, c.expected.adBreak) << c.name;
        EXPECT_EQ(answer.cause, c.expected.cause) << c.name;
        std::size_t warned = 0;
        for (const auto& line : log.lines())
            warned += line.text.find("no impression thresholds") != std::string::npos;
        EXPECT_EQ(warned, std::string(c.name) == "no thresholds" ? 1u : 0u) << c.name;
    }
}

TEST_F(PacingPolicyTest, ScoresWeighTheirTermsRoundedToTwoDecimals)
{
    auto* core = VTCore::Zirodadu::Core();
    // One impression with a revenue of 1 is on record, so the 0.5 passed to the calculator gives a
    // ratio of 0.5 before the relative weight is applied.
    core->SetInt(VTCore::BucketAds::TOTAL_INT_IMPRESSIONS_WATCHED, 1);
    core->SetFloat(VTCore::BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE, 1.f);
    const auto score = [](const std::string& coefficients)
    {
        bool parsed = false;
        const auto table =
            VTCore::JsonSerializer::JsonDecode(R"({"coefficients":)" + coefficients + "}", parsed);
        VTGameSettings::PlayerAdScore settings;
        settings.ParseResponse(table.AsTable(), true);
        return PlayerAdScoreCalculator::CalculatePlayerAdScore(settings, 0.5);
    };
    // Ratios 1 (0.5 x 2) and 0.5: 0.25 + 0.375 rounded up to 0.38.
    EXPECT_NEAR(
        score(
            R"([{"metric":"LARV","weight":1,"relativeWeight":2},{"metric":"larv","weight":3,"relativeWeight":1}])"),
        0.63, 1e-9);
    // Without coefficients the weights add up to 0. The score is then 0 and not the result of a
    // division by zero.
    EXPECT_EQ(score("[]"), 0.0);
    // The weights 1 and -1 cancel out, which has to be caught in the same way as an empty list.
    EXPECT_EQ(score(R"([{"metric":"LARV","weight":1,"relativeWeight":1},{"metric":"APR","weight":-1}])"),
              0.0);
    // An unknown metric adds nothing to the score, but its weight still counts: LARV has ratio 1
    // and half of the total weight, giving 0.5. Ignoring the whole entry would give 1.
    EXPECT_NEAR(score(R"([{"metric":"unknown","weight":1},{"metric":"LARV","weight":1,"relativeWeight":2}])"),
                0.5, 1e-9);
}

// A session of 80 s: an interstitial of 10 s, a pause of 30 s, a rewarded video of 6 s. The
// pause widens the window in which the ads count, so the interstitial before it still counts.
TEST_F(PacingPolicyTest, PlayRatiosReadTheSessionTimeline)
{
    // Seconds from the start: interstitial 5 to 15, pause 20 to 50, rewarded video 60 to 66, end
    // at 80. A plain window of 60 s would begin at 20, after the interstitial; the 30 s of pause
    // let it reach further back.
    const auto advance = [this](double seconds) { m_clock.Advance(seconds); };
    advance(5.0);
    m_useStats->HandleAdStartedEvent("MEDIATION");
    advance(10.0);
    // The start event names only the provider, so the type of the ad becomes known here, on
    // completion.
    m_useStats->HandleAdCompletedEvent(VTAds::AdType::INTERSTITIAL);
    advance(5.0);
    m_useStats->DoOnApplicationPause(true);
    advance(30.0);
    m_useStats->DoOnApplicationPause(false);
    advance(10.0);
    m_useStats->HandleAdStartedEvent("MEDIATION");
    advance(6.0);
    m_useStats->HandleAdCompletedEvent(VTAds::AdType::REWARD);
    advance(14.0);
    // 80 s less the 30 s of pause. Time spent in ads stays in the session's duration.
    ASSERT_EQ(m_useStats->GetTotalSessionDuration(), 50000);
    // Interstitial 10 s, credit min(60 - 50, 30) s, over min(60, 30 + 50) s.
    EXPECT_NEAR(PlayerAdScoreCalculator::CalculateAdPlayRatio(60000, 30000), 1.0 - 20.0 / 60.0, 1e-9);
    // Rewarded 6 s over min(60, 50) s.
    EXPECT_NEAR(PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(60000), 1.0 - 6.0 / 50.0, 1e-9);
    // A window that ends before the interstitial leaves it out; an empty window gives 0.
    EXPECT_NEAR(PlayerAdScoreCalculator::CalculateAdPlayRatio(20000, 0), 1.0, 1e-9);
    // Exact comparisons, because an empty window must be handled before any division takes place.
    EXPECT_EQ(PlayerAdScoreCalculator::CalculateAdPlayRatio(0, 0), 0.0);
    EXPECT_EQ(PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(0), 0.0);
}

TEST_F(PacingPolicyTest, EventDurationsCountOnlyTheirTypeInsideTheWindow)
{
    // Records are start, end and type, in order of time. The calculator relies on that order,
    // because its walk from the newest record stops early.
    const std::vector<TimeEvent> timeline = {
        {1000, 2000, TimeEventType::INTERSTITIAL},
        {5000, 8000, TimeEventType::PAUSE},
        {9000, 9500, TimeEventType::REWARD},
        {10000, 12000, TimeEventType::INTERSTITIAL},
    };
    struct Case
    {
        TimeEventType type;
        std::int64_t start, end, expected;
    };
    // Records are cut to the window: 11000 to 11500 keeps 500 ms of the last interstitial, and the
    // pause from 5000 to 8000 counts 2000 ms when the window starts at 6000. The first row adds
    // both interstitials, 1000 + 2000.
    for (const Case& c :
         {Case{TimeEventType::INTERSTITIAL, 0, 20000, 3000},
          Case{TimeEventType::INTERSTITIAL, 11000, 11500, 500}, Case{TimeEventType::PAUSE, 6000, 20000, 2000},
          // The walk stops at the first record that finished before the start.
          Case{TimeEventType::INTERSTITIAL, 8500, 20000, 2000}, Case{TimeEventType::REWARD, 0, 9200, 200}})
        EXPECT_EQ(PlayerAdScoreCalculator::GetEventTotalDuration(timeline, c.type, c.start, c.end),
                  c.expected)
            << static_cast<int>(c.type) << " " << c.start << "-" << c.end;
    EXPECT_EQ(PlayerAdScoreCalculator::GetEventTotalDuration({}, TimeEventType::PAUSE, 0, 1), 0);
}

} // namespace
