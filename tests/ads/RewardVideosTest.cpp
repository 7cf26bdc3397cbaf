/*
 * Tests the rewarded-video system from a request to its answer, the blocker that covers the wait
 * while a video is failing or not loaded, and the milestone count of watched ads. One group sets
 * the system over a fake provider: settings arrive first, then the video is requested and frames
 * are stepped until an answer is recorded with its time. Another group runs through the mediation
 * adapter and a scripted SDK, where events and results share one trace so that their order can be
 * compared. The provider callbacks and the "ad showing" flag are static, so a test that runs
 * several rounds must finish each before the next.
 */
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/CrashReportAdsTracker.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketAds.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using adstest::Ad;
using adstest::FakeProvider;
using adstest::Row;
using adstest::Sdk;
using adstest::UnitsJson;
using VTAds::AdSystemBase;
using VTAds::AdSystemRewardVideos;
using VTAds::VideoResult;

// Times are in milliseconds: 5000 here is the 5 s that the tests count in stepped frames. The
// closing braces end the three objects that the first line opens.
std::string BlockerJson(long duration, long overtime, long retry)
{
    return R"({"adSettings":{"rewardAdBlockerSettings":{"enabled":true,"duration":)" +
           std::to_string(duration) + R"(,"overtimeToKill":)" + std::to_string(overtime) +
           R"(,"retryInterval":)" + std::to_string(retry) + "}}}";
}

class RewardVideosTest : public adstest::AdSystemsTest
{
protected:
    // The time is kept with the result because the blocker tests check the frame in which the
    // answer came, not just its value.
    struct Answer
    {
        VideoResult result;
        double at;
    };

    // The system over the fake provider, its answers recorded.
    AdSystemRewardVideos& StartOverFake()
    {
        system.Initialise({&fake}, adsInterface);
        return system;
    }
    // The handler writes into the fixture, so it must not be called after the fixture is gone.
    AdSystemRewardVideos::VideoResultHandler Record()
    {
        return [this](VideoResult result) { answers.push_back({result, Now()}); };
    }

    // Declared before the system, which is handed its address, so that it is destroyed after it.
    FakeProvider fake{"FAKE"};
    AdSystemRewardVideos system;
    std::vector<Answer> answers;
};

TEST_F(RewardVideosTest, BaseMediatorNamesStackCountsAndUniqueIds)
{
    // No provider chosen yet: the mediator is empty; a cross-promotion ad is "Vantoro".
    system.Initialise({}, adsInterface);
    system.SendBriscaAdEvent(AdSystemBase::AdInteraction::CLICKED, false, 0);
    system.SendBriscaAdEvent(AdSystemBase::AdInteraction::SHOWN, true, 3);
    const auto sent = Events("ad_reward");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Text(sent[0], "app_ad_context"), "");
    EXPECT_EQ(Text(sent[0], "app_ad_type"), "clicked");
    EXPECT_EQ(sent[0].parameters.Find("app_ad_stack_count")->AsInt(), 0);
    EXPECT_EQ(Text(sent[1], "app_ad_context"), "Vantoro");
    EXPECT_EQ(Text(sent[1], "app_ad_type"), "shown");
    EXPECT_EQ(sent[1].parameters.Find("app_ad_stack_count")->AsInt(), 3);
    EXPECT_FALSE(sent[1].parameters.Find("app_ad_simulation")->AsBool());

    const std::string first = AdSystemBase::GenerateUniqueAdId(std::string("unit"));
    // The same unit name goes in twice, so the ids can't be a plain function of the name. A
    // missing name must still give a full id of 32 uppercase hexadecimal digits.
    const std::string second = AdSystemBase::GenerateUniqueAdId(std::string("unit"));
    EXPECT_NE(first, second);
    for (const std::string& id : {first, second, AdSystemBase::GenerateUniqueAdId(std::nullopt)})
    {
        ASSERT_EQ(id.size(), 32u) << id;
        // The cast keeps isdigit defined where char is signed and the value is negative.
        for (const char c : id)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
    }
}

TEST_F(RewardVideosTest, BlockerRetriesEachIntervalAndTheAnswerAfterItsDurationEndsTheRequest)
{
    ReceiveSettings(BlockerJson(5000, 0, 1000));
    StartOverFake();
    // Each show takes the next code. Eight are supplied although six shows are expected, so the
    // attempts stop because of the duration and not because the failures ran out.
    fake.showFailures = {1, 1, 1, 1, 1, 1, 1, 1};
    system.ShowRewardAd("booster", Record());
    ASSERT_TRUE(system.Blocker());
    // The back button does not take the blocker away.
    system.Blocker()->HandleBackPressed();
    // Eight seconds run past the 5 s duration and the shortest overtime of 1 s, so an attempt or
    // answer too many would show up in the checks below.
    StepSeconds(8.0, DT);
    EXPECT_EQ(fake.rewardShows, (std::vector<double>{0.0, 1.0, 2.0, 3.0, 4.0, 5.0}));
    // The attempt at 5 s answers in the next frame; that answer ends the request.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, VideoResult::Failed);
    // The attempt at 5.0 s is answered one frame of 0.25 s later, ahead of the 6.0 s at which the
    // overtime would have given up.
    EXPECT_DOUBLE_EQ(answers[0].at, 5.25);
    EXPECT_FALSE(system.Blocker());
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
}

// A video that loads once the blocker's time is over is shown; when it is gone again by then the
// request ends as failed. Either way the requester is answered.
TEST_F(RewardVideosTest, AVideoLoadedAfterTheBlockersDurationStillAnswersTheRequester)
{
    for (const bool available : {true, false})
    {
        answers.clear();
        fake.rewardShows.clear();
        // With 5 s of duration and 3 s of overtime the blocker gives up at 8 s. The 5.5 s stepped
        // below falls between the two: retries are over, but the request still waits.
        ReceiveSettings(BlockerJson(5000, 3000, 1000));
        AdSystemRewardVideos blocked;
        blocked.Initialise({&fake}, adsInterface);
        fake.rewardAvailable = false;
        blocked.ShowRewardAd("booster", Record());
        StepSeconds(5.5, DT);
        ASSERT_TRUE(blocked.Blocker()) << available;
        EXPECT_TRUE(answers.empty()) << available;
        fake.rewardAvailable = available;
        // Loading alone moves the request on, without a further frame: the blocker goes, and the
        // video is either shown or, if no longer available, answered as failed.
        VTAds::AdsProviderBase::OnRewardedVideoAdLoaded();
        EXPECT_FALSE(blocked.Blocker()) << available;
        if (available)
        {
            // The one show is the one made after loading; none was tried while the provider had no
            // video.
            EXPECT_EQ(fake.rewardShows.size(), 1u);
            EXPECT_TRUE(AdSystemBase::IsAdShowing());
            EXPECT_TRUE(answers.empty());
            // A running video gives no answer by itself. The requester hears Finished only when
            // the provider reports the reward.
            VTAds::AdsProviderBase::OnRewardedVideoAdRewarded();
        }
        ASSERT_EQ(answers.size(), 1u) << available;
        EXPECT_EQ(answers[0].result, available ? VideoResult::Finished : VideoResult::Failed);
        EXPECT_FALSE(AdSystemBase::IsAdShowing());
        // Lets the engine finish with this round's objects before the next round builds its own
        // system.
        Step(2, DT);
    }
}

TEST_F(RewardVideosTest, WithoutAnswersTheBlockerGivesUpAfterItsOvertime)
{
    struct Case
    {
        long overtime;
        double failedAt;
    };
    // The overtime is never shorter than a second.
    for (const Case c : {Case{0, 6.0}, Case{500, 6.0}, Case{2000, 7.0}})
    {
        answers.clear();
        fake.rewardShows.clear();
        // The clock runs on from round to round, so times are measured from each round's start.
        const double start = Now();
        ReceiveSettings(BlockerJson(5000, c.overtime, 1000));
        AdSystemRewardVideos blocked;
        blocked.Initialise({&fake}, adsInterface);
        int failedShows = 0;
        const auto token = VTAds::AdEvents::AdFailedShow.Add([&] { ++failedShows; });
        blocked.ShowRewardAd("booster", Record());
        // Stops one frame short of the expected end to prove that nothing came early, then takes
        // the last frame. For an overtime of 500 the wait is 5 s plus the 1 s minimum, so 6.0; for
        // 2000 it is 5 + 2 = 7.0.
        StepSeconds(c.failedAt - DT, DT);
        EXPECT_TRUE(answers.empty()) << c.overtime;
        Step(1, DT);
        ASSERT_EQ(answers.size(), 1u) << c.overtime;
        EXPECT_EQ(answers[0].result, VideoResult::Failed);
        EXPECT_DOUBLE_EQ(answers[0].at - start, c.failedAt) << c.overtime;
        // Nothing answered the first attempt, so nothing was retried.
        EXPECT_EQ(fake.rewardShows.size(), 1u) << c.overtime;
        EXPECT_EQ(failedShows, 1) << c.overtime;
        // The handler refers to this round's counter, so it is taken off before the counter goes
        // out of scope.
        VTAds::AdEvents::AdFailedShow.Remove(token);
        Step(2, DT);
    }
}

TEST_F(RewardVideosTest, NoInternetDuringRetriesEndsAtOnceAndRemovesTheBlocker)
{
    ReceiveSettings(BlockerJson(5000, 0, 1000));
    StartOverFake();
    // The first attempt fails with an ordinary code and is retried at 1.0 s. The retry reports no
    // internet and is answered at 1.25 s, which ends the request well before the 5 s duration.
    fake.showFailures = {1, AdSystemRewardVideos::ERROR_CODE_NO_INTERNET};
    system.ShowRewardAd("booster", Record());
    StepSeconds(1.5, DT);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, VideoResult::FailedNoInternet);
    EXPECT_DOUBLE_EQ(answers[0].at, 1.25);
    EXPECT_FALSE(system.Blocker());
    // The system lets go of the blocker at once, but its object is looked for only after a frame
    // has passed.
    Step(1, DT);
    EXPECT_TRUE(engine::FindObjectsOfType<VTAds::RewardAdBlocker>().empty());
    // Long enough for the old duration and overtime to run out, so a timer left behind would give
    // a second answer.
    StepSeconds(6.0, DT);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RewardVideosTest, EveryRequestIsAnsweredOnce)
{
    // No video and no blocker: Failed at once, after its "no_fill".
    fake.rewardAvailable = false;
    StartOverFake();
    system.ShowRewardAd("booster", Record());
    // No frame is stepped before this check: the answer comes within the call to ShowRewardAd.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, VideoResult::Failed);
    const auto noFill = Events("no_fill");
    ASSERT_EQ(noFill.size(), 1u);
    EXPECT_EQ(Text(noFill[0], "app_ad_unit_format"), "reward");
    EXPECT_EQ(Text(noFill[0], "app_ad_rejection_cause_mediator"), "NO_FILL");

    // A second request while the first waits: the first hears Failed, the second its own end.
    answers.clear();
    fake.rewardAvailable = true;
    std::vector<std::string> heard;
    // Each handler adds its own name, since the shared recorder couldn't tell the two requests
    // apart. The number is the result: 0 is Failed and 3 is Finished.
    system.ShowRewardAd("first", [&](VideoResult r) { heard.push_back("first:" + std::to_string(int(r))); });
    system.ShowRewardAd("second",
                        [&](VideoResult r) { heard.push_back("second:" + std::to_string(int(r))); });
    EXPECT_EQ(heard, std::vector<std::string>{"first:0"});
    VTAds::AdsProviderBase::OnRewardedVideoAdRewarded();
    EXPECT_EQ(heard, (std::vector<std::string>{"first:0", "second:3"}));
}

TEST_F(RewardVideosTest, AThrowingRequesterIsLoggedAndForgotten)
{
    StartOverFake();
    testsupport::LogCapture log;
    // The exception must stay inside the system. If it got out of the skip callback below, the
    // test would end before checking that the request and the showing flag are cleared.
    system.ShowRewardAd("booster", [](VideoResult) { throw std::runtime_error("requester broke"); });
    VTAds::AdsProviderBase::OnRewardedVideoAdSkipped();
    EXPECT_TRUE(log.Contains("requester broke"));
    EXPECT_FALSE(system.HasPendingRequest());
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
}

// Over the mediation adapter and the SDK stand-in.
class RewardVideosOnSdkTest : public adstest::AdSystemsTest
{
protected:
    // The order matters: the adapter takes its unit from the settings and loads it with the
    // default outcome, so both come before StartAdapter. The handlers are added after the load,
    // which keeps start-up events out of the trace.
    void SetUp() override
    {
        AdSystemsTest::SetUp();
        ReceiveSettings(UnitsJson("", Row("r1"), ""));
        Sdk::SetDefaultLoad(Sdk::LoadOutcome::Fill(Ad("r1", 0.02, "REWARDED")));
        StartAdapter();
        system.Initialise({adapter.get()}, adsInterface);
        Step(2);
        trace.clear();
        tokens.push_back(VTAds::AdEvents::RewardAdShown.Add([this](const std::string& l)
                                                            { trace.push_back("RewardAdShown:" + l); }));
        tokens.push_back(
            VTAds::AdEvents::AdShown.Add([this](const std::string& l) { trace.push_back("AdShown:" + l); }));
        tokens.push_back(VTAds::AdEvents::AdStartedShow.Add([this] { trace.push_back("AdStartedShow"); }));
        tokens.push_back(VTAds::AdEvents::AdFailedShow.Add([this] { trace.push_back("AdFailedShow"); }));
    }
    // Results go into the same trace as the events, so a test can tell which came first.
    AdSystemRewardVideos::VideoResultHandler Record()
    {
        return [this](VideoResult result) { trace.push_back("result:" + std::to_string(int(result))); };
    }

    AdSystemRewardVideos system;
    std::vector<std::string> trace;
    std::vector<engine::EventToken> tokens;
};

TEST_F(RewardVideosOnSdkTest, OutcomesReachTheRequesterInTheirOrder)
{
    using Step = Sdk::ShowStep;
    struct Case
    {
        const char* name;
        std::vector<Step> show;
        std::vector<std::string> trace;
    };
    const Step displayed{Step::Kind::Displayed, 0.0, {}};
    // The times count from the start of the show: the reward at 0.4 s comes before the close at
    // 0.5 s.
    const Step hidden{Step::Kind::Hidden, 0.5, {}};
    const Step reward{Step::Kind::RewardReceived, 0.4, {}};
    const Step noInternet{Step::Kind::DisplayFailed, 0.0, {520, "no internet"}};
    const Step otherFailure{Step::Kind::DisplayFailed, 0.0, {3, "broken"}};
    // The result's place differs by outcome. A rewarded video announces its events first and then
    // answers, while a skipped or failed one answers first. A display failure never reaches
    // AdStartedShow.
    const std::vector<Case> cases = {
        {"rewarded",
         {displayed, reward, hidden},
         {"AdStartedShow", "RewardAdShown:booster", "AdShown:booster", "result:3"}},
        {"skipped",
         {displayed, hidden},
         {"AdStartedShow", "result:2", "RewardAdShown:booster", "AdShown:booster"}},
        {"no internet", {noInternet}, {"result:1", "AdFailedShow"}},
        {"other failure", {otherFailure}, {"result:0", "AdFailedShow"}},
    };
    for (const Case& c : cases)
    {
        trace.clear();
        // Gives the unit time to load again after the previous case used up or failed its ad.
        StepSeconds(1.0);
        ASSERT_TRUE(adapter->IsRewardedVideoAvailable("booster")) << c.name;
        Sdk::ScriptShow("r1", c.show);
        system.ShowRewardAd("booster", Record());
        EXPECT_TRUE(AdSystemBase::IsAdShowing()) << c.name;
        StepSeconds(12.0);
        EXPECT_EQ(trace, c.trace) << c.name;
        EXPECT_FALSE(AdSystemBase::IsAdShowing()) << c.name;
    }
    // Only the rewarded video counts toward the milestones.
    EXPECT_EQ(VTCore::Zirodadu::Core()->GetInt(VTCore::BucketAds::CUSTOM_CRASHREPORT_AD, 0), 1);
    const auto shown = Events("ad_reward");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(Text(shown[0], "app_ad_type"), "shown");
    EXPECT_EQ(Text(shown[0], "app_ad_context"), "MEDIATION");
    EXPECT_EQ(Text(shown[0], "app_ad_location"), "booster");
}

TEST_F(RewardVideosOnSdkTest, VideosShowWithAdsSwitchedOff)
{
    // Switching ads off does not hold back rewarded videos, which the player asks for.
    system.SetAdsEnabled(false);
    system.ShowRewardAd("booster", Record());
    StepSeconds(3.0);
    EXPECT_EQ(Sdk::CallsNamed("ShowRewardedAd").size(), 1u);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "result:3");
}

// The milestones of watched ads, on the save store of the running game.
class MilestonesTest : public adstest::AdSystemsTest
{
};

TEST_F(MilestonesTest, EveryFifthAdLogsItsMilestone)
{
    using platform::analytics::AnalyticsSdk;
    // Four ads raise the saved count but log nothing. The fifth logs ads_watched_5, six to nine
    // stay silent, and the tenth logs ads_watched_10.
    for (int i = 0; i < 4; ++i)
        CrashReportAdsTracker::CrashReportAdWatchedEvent();
    EXPECT_EQ(VTCore::Zirodadu::Core()->GetInt(VTCore::BucketAds::CUSTOM_CRASHREPORT_AD, 0), 4);
    EXPECT_TRUE(AnalyticsSdk::events().empty());
    CrashReportAdsTracker::CrashReportAdWatchedEvent();
    ASSERT_EQ(AnalyticsSdk::events().size(), 1u);
    EXPECT_EQ(AnalyticsSdk::events()[0].name, "ads_watched_5");
    EXPECT_TRUE(AnalyticsSdk::events()[0].parameters.empty());
    for (int i = 0; i < 5; ++i)
        CrashReportAdsTracker::CrashReportAdWatchedEvent();
    ASSERT_EQ(AnalyticsSdk::events().size(), 2u);
    EXPECT_EQ(AnalyticsSdk::events()[1].name, "ads_watched_10");
}

// Built straight on the engine fixture, so the set-up of the ad fixtures does not run.
class MilestonesWithoutSaveStoreTest : public testsupport::EngineTest
{
};

TEST_F(MilestonesWithoutSaveStoreTest, NothingIsEverLogged)
{
    for (int i = 0; i < 10; ++i)
        CrashReportAdsTracker::CrashReportAdWatchedEvent();
    // Ten calls would pass two milestones if they added up. The count ends at 1, so nothing
    // carries over from call to call.
    EXPECT_EQ(CrashReportAdsTracker::count, 1);
    EXPECT_TRUE(platform::analytics::AnalyticsSdk::events().empty());
}

} // namespace
