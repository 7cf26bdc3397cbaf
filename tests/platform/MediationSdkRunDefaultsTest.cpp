/*
 * Checks that the ad outcomes chosen for a whole run still hold after an engine restart. Each case
 * sets the defaults, restarts, adds listeners, loads an ad and shows it, then compares the
 * recorded events in order. Time moves only through StepSeconds, so the delay of a load can be
 * tested from both sides.
 */
#include "platform/ads/MediationSdk.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Sdk = platform::ads::MediationSdk;

// The run's defaults that the command line sets; they outlive engine restarts.
class MediationRunDefaultsTest : public testsupport::EngineTest
{
protected:
    void TearDown() override
    {
        // The defaults survive a restart, so without this they would reach the tests that follow.
        Sdk::ClearRunDefaults();
        EngineTest::TearDown();
    }
    // Called again after each restart. The expected lists hold each event once, so listeners from
    // the engine before must be gone by then.
    void Record()
    {
        Sdk::OnRewardedAdLoadedEvent.Add([this](const std::string&, Sdk::AdInfoArg info)
                                         { seen.push_back("loaded " + std::to_string(info->revenue)); });
        Sdk::OnRewardedAdReceivedRewardEvent.Add([this](const std::string&, const std::string&, int,
                                                        Sdk::AdInfoArg) { seen.push_back("rewarded"); });
        Sdk::OnRewardedAdHiddenEvent.Add([this](const std::string&, Sdk::AdInfoArg)
                                         { seen.push_back("hidden"); });
        Sdk::OnRewardedAdFailedToDisplayEvent.Add(
            [this](const std::string&, const Sdk::ErrorInfo& error, Sdk::AdInfoArg)
            { seen.push_back("failed " + std::to_string(error.code)); });
    }
    std::vector<std::string> seen;
};

TEST_F(MediationRunDefaultsTest, FillAndShowOutcomesHoldForTheRun)
{
    struct Case
    {
        Sdk::ShowOutcome show;
        std::vector<std::string> expected;
    };
    // Built with the same to_string as the recorded value, so both sides have the same number of
    // decimals.
    const std::string loaded = "loaded " + std::to_string(0.01);
    // Only a finished ad gives the reward. A skipped one is just hidden, and one that fails to
    // display is neither rewarded nor hidden.
    for (const Case& c : {Case{Sdk::ShowOutcome::Finished, {loaded, "rewarded", "hidden"}},
                          Case{Sdk::ShowOutcome::Skipped, {loaded, "hidden"}},
                          Case{Sdk::ShowOutcome::Failed, {loaded, "failed -23"}}})
    {
        Sdk::SetRunDefaults(true, c.show);
        RestartEngine();
        seen.clear();
        Record();
        Sdk::LoadRewardedAd("unit");
        // The load takes about a second: after 0.9 the ad must not be ready, and after 0.2 more,
        // at 1.1, it must be.
        StepSeconds(0.9, 0.1f);
        EXPECT_FALSE(Sdk::IsRewardedAdReady("unit"));
        StepSeconds(0.2, 0.1f);
        ASSERT_TRUE(Sdk::IsRewardedAdReady("unit"));
        Sdk::ShowRewardedAd("unit", "placement", std::nullopt);
        StepSeconds(1.5, 0.1f);
        EXPECT_EQ(seen, c.expected);
    }
    // Without fill a load fails a second after it is asked, as a network with no ad does.
    Sdk::SetRunDefaults(false, Sdk::ShowOutcome::Finished);
    RestartEngine();
    std::vector<int> failures;
    Sdk::OnRewardedAdLoadFailedEvent.Add([&](const std::string&, const Sdk::ErrorInfo& error)
                                         { failures.push_back(error.code); });
    Sdk::LoadRewardedAd("unit");
    StepSeconds(0.9, 0.1f);
    EXPECT_TRUE(failures.empty());
    StepSeconds(0.2, 0.1f);
    EXPECT_EQ(failures, std::vector<int>{Sdk::NO_FILL_CODE});
    EXPECT_FALSE(Sdk::IsRewardedAdReady("unit"));
    // Without run defaults nothing answers a load.
    Sdk::ClearRunDefaults();
    RestartEngine();
    failures.clear();
    Sdk::OnRewardedAdLoadFailedEvent.Add([&](const std::string&, const Sdk::ErrorInfo& error)
                                         { failures.push_back(error.code); });
    Sdk::LoadRewardedAd("unit");
    // Three seconds is well past the one-second answer seen above, so silence here means that no
    // answer is coming.
    StepSeconds(3.0, 0.1f);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(Sdk::IsRewardedAdReady("unit"));
}

} // namespace
