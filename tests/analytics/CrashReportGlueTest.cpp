/*
 * Checks how server, ad and level events reach the crash reporting, analytics and social SDKs. The
 * crash report manager asks for a dependency check once the backend has an authenticated player
 * and counts as initialised when a good answer arrives at a later frame; until then log lines and
 * impressions are dropped. Most of its tests therefore authenticate first and then call Make(),
 * which also steps that frame. The remaining tests cover a retry timer fed with time by hand, the
 * activation of the social SDK and the counting of reward ad offers.
 */
#include "AttributionFixture.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "ads/impressions/CoreAdImpressionData.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/RewardAdOfferedTrigger.h"
#include "analytics/crashreport/CrashReportManager.h"
#include "analytics/crashreport/ExponentialRetry.h"
#include "analytics/schemas/RewardAdOfferedSchema.h"
#include "analytics/social/SocialManager.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/utils/VendorID.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/social/SocialSdk.h"
#include "server/ServerEvents.h"
#include "server/documents/Player.h"

#include <functional>
#include <string>
#include <variant>

namespace attributiontest
{
namespace
{

using platform::analytics::AnalyticsSdk;
using platform::analytics::DependencyStatus;
using VTCore::CrashReport::CrashReportManager;

class CrashReportGlueTest : public AttributionTest
{
protected:
    void TearDown() override
    {
        // The manager goes before the services behind the facade are taken down.
        crash.reset();
        AttributionTest::TearDown();
    }
    // Only sets the id and raises no event. The manager notices it when it is made or at the next
    // got-player event.
    void Authenticate() { server->GetAuthPlayer().authPlayerId = "player-9"; }
    // Made, with the dependency check answered at the next frame.
    CrashReportManager& Make()
    {
        crash = std::make_unique<CrashReportManager>();
        Step();
        return *crash;
    }
    static std::vector<std::string> KeyNames()
    {
        std::vector<std::string> names;
        for (const auto& [name, value] : AnalyticsSdk::customKeys())
            names.push_back(name);
        return names;
    }
    // The text "<unset>" tells a key that was not written apart from one written with an empty
    // value.
    static std::string Key(const std::string& name)
    {
        for (const auto& [key, value] : AnalyticsSdk::customKeys())
            if (key == name) return value;
        return "<unset>";
    }

    std::unique_ptr<CrashReportManager> crash;
};

// The same player document is sent before and after Authenticate() with different results, so what
// counts is the server's own authenticated player and not the event's argument. A further event
// after the start does not repeat the check.
TEST_F(CrashReportGlueTest, NothingStartsBeforeTheBackendHasAnAuthenticatedPlayer)
{
    Make();
    VTServer::Player player;
    VTServer::ServerEvents::SendGotPlayerEvent(player);
    VTAds::AdsProviderBase::OnInterstitialAdStarted(
        VTAds::CoreAdImpressionData("u1", std::nullopt, "shop", 0.01f));
    Step();
    EXPECT_EQ(AnalyticsSdk::dependencyChecks(), 0);
    EXPECT_TRUE(AnalyticsSdk::logLines().empty());

    Authenticate();
    VTServer::ServerEvents::SendGotPlayerEvent(player);
    EXPECT_EQ(AnalyticsSdk::dependencyChecks(), 1);
    EXPECT_FALSE(CrashReportManager::s_isInitialised) << "the check answers later";
    Step();
    EXPECT_TRUE(CrashReportManager::s_isInitialised);
    EXPECT_TRUE(AnalyticsSdk::defaultAppObtained());
    EXPECT_TRUE(AnalyticsSdk::crashCollectionEnabled());
    EXPECT_EQ(AnalyticsSdk::userId(), "player-9");
    VTServer::ServerEvents::SendGotPlayerEvent(player);
    EXPECT_EQ(AnalyticsSdk::dependencyChecks(), 1);
}

TEST_F(CrashReportGlueTest, AFailedDependencyCheckLeavesCrashReportingOff)
{
    AnalyticsSdk::SetDependencyStatus(DependencyStatus::UnavailableMissing);
    Authenticate();
    Make();
    EXPECT_EQ(AnalyticsSdk::dependencyChecks(), 1);
    // Two separate states: the start was attempted, but the failed check leaves the manager
    // uninitialised. Messages and pauses are then ignored without an error.
    EXPECT_TRUE(crash->initialisationStarted());
    EXPECT_FALSE(CrashReportManager::s_isInitialised);
    EXPECT_FALSE(AnalyticsSdk::crashCollectionEnabled());
    CrashReportManager::LogMessage("dropped");
    crash->DoOnApplicationPause(true);
    EXPECT_TRUE(AnalyticsSdk::logLines().empty());
    EXPECT_TRUE(AnalyticsSdk::customKeys().empty());
}

TEST_F(CrashReportGlueTest, TheCustomKeysAreSetInOrderAndTheTimeKeyEverySecond)
{
    Authenticate();
    // Set before Make(), so the stage is already there when the keys are first written.
    Zirodadu::GameCore()->ProgressManager()->OverrideStage(2);
    Make();
    EXPECT_EQ(KeyNames(),
              (std::vector<std::string>{"time_since_start_up", "current_ad_type", "app_in_background",
                                        "device_id", "app_session_id", "game_session_id", "level", "stage"}))
        << "no waterfall status without the ads access";
    EXPECT_EQ(Key("current_ad_type"), "None");
    EXPECT_EQ(Key("app_in_background"), "False");
    EXPECT_EQ(Key("level"), "0");
    EXPECT_EQ(Key("stage"), "2");
    EXPECT_EQ(Key("device_id"), VTCore::VendorID::get());

    const std::string started = Key("time_since_start_up");
    StepSeconds(2.0);
    EXPECT_NE(Key("time_since_start_up"), started);
    // The key is refreshed once a second and may lag behind the clock by that much, hence the
    // tolerance of 1.
    EXPECT_NEAR(std::stof(Key("time_since_start_up")), engine::Time::realtimeSinceStartup(), 1.0f);

    // Once the ads access is registered, even with a null manager, the next pause adds the
    // waterfall key. It comes last because the other keys are already in the list.
    Zirodadu::InitialiseAdsZirodadu(nullptr);
    crash->DoOnApplicationPause(true);
    EXPECT_EQ(Key("app_in_background"), "True");
    EXPECT_EQ(KeyNames().back(), "waterfall_status");
    EXPECT_EQ(Key("waterfall_status"), "{}");
}

TEST_F(CrashReportGlueTest, AdsAndLevelsUpdateTheAdTypeAndWriteTheirLines)
{
    Authenticate();
    Make();
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        const char* adType;
        const char* line;
    };
    // Captured by reference in the rows below, so it has to be declared before them and outlive
    // the loop.
    const VTAds::CoreAdImpressionData impression("u1", std::nullopt, "shop", 0.01f);
    // The rows share one manager and run in order: each "None" after an ad shows that the finish
    // cleared the type the row before had set.
    const Case cases[] = {
        {"interstitial started", [&] { VTAds::AdsProviderBase::OnInterstitialAdStarted(impression); },
         "Interstitial", "Interstitial Ad started."},
        {"interstitial finished", [] { VTAds::AdsProviderBase::OnInterstitialAdFinished("unit-7"); }, "None",
         "Interstitial ad finished for Ad unit unit-7"},
        {"rewarded started", [&] { VTAds::AdsProviderBase::OnRewardedVideoAdStarted(impression); }, "Reward",
         "Rewarded video ad started."},
        {"rewarded", [] { VTAds::AdsProviderBase::OnRewardedVideoAdRewarded(); }, "None",
         "Rewarded video ad finished"},
        {"level 3 completed",
         [&]
         {
             Zirodadu::GameCore()->ProgressManager()->OverrideLevel(4);
             VTGameCore::Events::GameCoreEvents::SendLevelCompletedEvent();
         },
         "None", "User completed level 3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_EQ(Key("current_ad_type"), c.adType);
        ASSERT_FALSE(AnalyticsSdk::logLines().empty());
        EXPECT_EQ(AnalyticsSdk::logLines().back(), c.line);
    }
    // The key holds the current level, 4, while the log line names the completed one, 3.
    EXPECT_EQ(Key("level"), "4");
}

// Four impressions are raised and one event results. The first comes before the initialisation,
// the second has no revenue and the third holds no data at all.
TEST_F(CrashReportGlueTest, PaidImpressionsBecomeAdImpressionEventsOnceStarted)
{
    const VTAds::CoreMediatorImpressionData paid("unit-1", VTAds::AdFormat::REWARD, std::string("reward"),
                                                 "REWARDED", 0.04, "{}", "MEDIATION", "network-a",
                                                 std::nullopt, std::nullopt);
    VTAds::CoreMediatorImpressionData unpaid = paid;
    unpaid.Revenue.reset();
    Authenticate();
    // Made directly and not with Make(), which would step the frame and finish the initialisation
    // before the first impression is raised.
    crash = std::make_unique<CrashReportManager>();
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(paid);
    Step();
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(unpaid);
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(std::nullopt);
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(paid);
    ASSERT_EQ(AnalyticsSdk::events().size(), 1u);
    const auto& event = AnalyticsSdk::events()[0];
    EXPECT_EQ(event.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& parameter : event.parameters)
        names.push_back(parameter.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency"}));
    // std::get throws if the variant holds another type, so these lines check the type of each
    // parameter along with its value.
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "MEDIATION");
    EXPECT_EQ(std::get<std::string>(event.parameters[1].value), "network-a");
    EXPECT_EQ(std::get<std::string>(event.parameters[2].value), "unit-1");
    EXPECT_EQ(std::get<std::string>(event.parameters[3].value), "reward");
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[4].value), 0.04);
    EXPECT_EQ(std::get<std::string>(event.parameters[5].value), "USD");
}

// The first waits fit 5 × (2^n − 1) seconds: 5, 15 and 35 for n = 1 to 3. For n = 4 that would be
// 75, which is held at 60, and the fifth wait stays there.
TEST(ExponentialRetryTest, WaitsGrowTo60SecondsAndStartAgainAfterAReset)
{
    int triggered = 0;
    ExponentialRetry retry([&] { ++triggered; }, 4);
    const auto wait = [&]
    {
        retry.StartRetryTimer();
        float waited = 0.f;
        const int before = triggered;
        // The limit of 1000 seconds ends the loop if the callback does not come, so that the test
        // fails and does not hang.
        while (triggered == before && waited < 1000.f)
        {
            retry.Update(0.5f);
            // Halves add up exactly in a float, which is why the waits can be compared with plain
            // equality.
            waited += 0.5f;
        }
        return waited;
    };
    std::vector<float> waits;
    for (int i = 0; i < 5; ++i)
        waits.push_back(wait());
    EXPECT_EQ(waits, (std::vector<float>{5.f, 15.f, 35.f, 60.f, 60.f}));
    EXPECT_EQ(triggered, 5);
    retry.Update(10.f);
    EXPECT_EQ(triggered, 5) << "a timer that ran out calls back once";
    retry.ResetPow();
    EXPECT_EQ(wait(), 5.f);
}

TEST_F(AttributionTest, TheAppIsActivatedWhenTheSocialSdkHasStartedAndAtEachResumeAfter)
{
    using platform::social::SocialSdk;
    // Set before the manager is made, because its constructor already calls the SDK's
    // initialisation.
    SocialSdk::SetInitialisationDelay(2.0);
    VTCore::Social::SocialManager social;
    EXPECT_EQ(SocialSdk::initCalls(), 1);
    StepSeconds(1.0);
    // A resume before the SDK has started activates nothing and isn't made up for later: after 2.5
    // seconds there is one activation, the one for the start itself.
    social.DoOnApplicationPause(false);
    EXPECT_EQ(SocialSdk::activations(), 0) << "not started yet";
    StepSeconds(1.5);
    EXPECT_EQ(SocialSdk::activations(), 1);
    social.DoOnApplicationPause(true);
    EXPECT_EQ(SocialSdk::activations(), 1);
    social.DoOnApplicationPause(false);
    EXPECT_EQ(SocialSdk::activations(), 2);
}

// Enabling counts at once, while the start counts at the next frame and only the first time. That
// gives 1, 2 and, after switching off and on, 3. With the enable flag cleared, another switch adds
// nothing, and the direct call makes it 4.
TEST_F(AttributionTest, RewardAdOffersAreCountedIntoTheOpenEventAtStartAndEachEnable)
{
    const auto offered = [&]
    {
        const auto* event = analytics->manager.GetOpenEvent<VTAnalytics::Analytics::RewardAdOfferedSchema>();
        // Gives -1 when no such event is open, so that this can't be taken for a count of 0.
        return event ? event->OfferedCount() : -1;
    };
    engine::GameObject* object = engine::GameObject::Create("offer");
    // The object is inactive while the trigger is added, so both flags are set before the first
    // enable looks at them.
    object->SetActive(false);
    auto* trigger = object->AddComponent<VTAnalytics::Analytics::RewardAdOfferedTrigger>();
    trigger->m_triggerOnStart = true;
    trigger->m_triggerOnEnable = true;
    object->SetActive(true);
    EXPECT_EQ(offered(), 1);
    Step();
    EXPECT_EQ(offered(), 2) << "started";
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(offered(), 3) << "enabled again, started only once";
    trigger->m_triggerOnEnable = false;
    object->SetActive(false);
    object->SetActive(true);
    trigger->IncrementCounter();
    EXPECT_EQ(offered(), 4);
}

} // namespace
} // namespace attributiontest
