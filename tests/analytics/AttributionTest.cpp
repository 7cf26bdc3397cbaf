/*
 * Drives attribution from the decision to start through to the events sent, and reads the outcome
 * from the records TrakkoSdk keeps. The start depends on settings, boot count, migration flag,
 * install age, developer key and consent, so the tests arrange those before they call Start(). The
 * SDK answers from its own thread, and the events manager exists only after that answer, so a test
 * that expects sent events calls DeliverSdkCallbacks() first. After that, calls through the facade
 * and statically raised ad, level and consent events show up as sent events, revenue reports or a
 * stopped SDK. The last test covers the dispatcher that carries callbacks to the main thread.
 */
#include "AttributionFixture.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/systems/AdSystemBase.h"
#include "analytics/attribution/TrakkoEventsManager.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/save/buckets/BucketAttribution.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/consent/GDPREvents.h"
#include "services/consent/GDPRManager.h"
#include "support/LogCapture.h"

#include <optional>
#include <thread>

namespace attributiontest
{
namespace
{

using VTAttribution::Attribution::TrakkoEventsManager;
using VTCore::BucketAttribution;

// Rules for every event the manager sends, as a settings document carries them.
constexpr const char* kRules =
    R"({"trakkoAttributionSettings": {"systemDisableAfterHours": 2500, "sendRevenueToTrakko": true,
    "idleThresholdSeconds": 30, "customEventsSettings": [
    {"eventName": "tk_purchase", "enabled": true},
    {"eventName": "tk_level_achieved", "enabled": true},
    {"eventName": "tk_level{0}_completed", "enabled": true, "eventValues": [3, 4]},
    {"eventName": "tk_{0}mins_gameplay", "enabled": true, "eventValues": [1, 2]},
    {"eventName": "tk_{0}c_ads", "enabled": true, "eventValues": [10, 50]},
    {"eventName": "tk_ad_view", "enabled": false},
    {"eventName": "tk_ad_click", "enabled": true}]}})";

// Only format, revenue and mediator vary; the report test looks for the fixed network, placement
// and segment. The "reward" and "REWARDED" texts stay the same even for a banner, yet a banner is
// reported with the ad unit "banner", so that value follows the AdFormat and not these texts.
VTAds::CoreMediatorImpressionData Impression(VTAds::AdFormat format, double revenue,
                                             std::string mediator = "MEDIATION")
{
    return VTAds::CoreMediatorImpressionData("unit-1", format, "reward", "REWARDED", revenue, "{}",
                                             std::move(mediator), "network-a", std::string("placement-7"),
                                             std::string("segment-b"));
}

// Goes through the static ad event and not straight to the events manager, so the manager's
// subscription is exercised as well.
void Pay(const VTAds::CoreMediatorImpressionData& impression)
{
    VTAds::AdEvents::SendMediatorRevenuePaidEvent(impression);
}

// Gives the first event of that name, or null if none was sent. The pointer leads into the SDK's
// own list, so use it before further events are sent.
const TrakkoSdk::SentEvent* Sent(const std::string& name)
{
    for (const auto& event : TrakkoSdk::events())
        if (event.name == name) return &event;
    return nullptr;
}

// Two separate checks decide. A first boot marks the install as migrated, while a later boot
// without that mark is refused and stays unmarked. The install age must also be within the limit:
// with the default of 2500 hours, 2499 starts and 2501 does not.
TEST_F(AttributionTest, WhetherAttributionStartsDependsOnBootsMigrationAndInstallAge)
{
    struct Case
    {
        const char* name;
        int boots;
        bool migrated;
        double installAgeHours;
        const char* settings;
        bool starts;
        // Kept apart from starts because the two can differ: in the 2501-hour row the first boot
        // still sets the migration flag although the age keeps the SDK off.
        bool migratedAfter;
    };
    // With a limit of 0 hours even an install made just now is too old, so 0 switches attribution
    // off and does not mean "no limit".
    const Case cases[] = {
        {"first boot", 1, false, 0.0, "{}", true, true},
        {"second boot, installed before attribution", 2, false, 0.0, "{}", false, false},
        {"second boot, migrated", 2, true, 0.0, "{}", true, true},
        {"older than the default 2500 hours", 1, false, 2501.0, "{}", false, true},
        {"younger than the default", 1, false, 2499.0, "{}", true, true},
        {"the section's limit of 0 hours", 1, false, 0.0,
         R"({"trakkoAttributionSettings": {"systemDisableAfterHours": 0}})", false, true},
        {"inside the section's 10 hours", 1, false, 9.0,
         R"({"trakkoAttributionSettings": {"systemDisableAfterHours": 10}})", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each row expects a start count of 0 or 1, so nothing may carry over from the row before.
        // The services go down while the old engine still runs and are built again in the new one.
        StopServices();
        RestartEngine();
        StartServices();
        // The settings and saved values have to follow StartServices(), which makes a new feed and
        // a new save store, and precede Start(), which reads them to decide.
        Settings(c.settings);
        SetBoots(c.boots);
        save->SetBool(BucketAttribution::MIGRATED_TO_TRAKKO, "", c.migrated);
        SetInstallAgeHours(c.installAgeHours);
        Start();
        EXPECT_EQ(TrakkoSdk::initialised(), c.starts);
        EXPECT_EQ(TrakkoSdk::starts(), c.starts ? 1 : 0);
        EXPECT_EQ(save->GetBool(BucketAttribution::MIGRATED_TO_TRAKKO, "", false), c.migratedAfter);
    }
}

TEST_F(AttributionTest, StartingInitialisesTheSdkQuietlyAndNamesTheInstall)
{
    // Set before Start(), because the customer id is already complete when Start() returns, before
    // any callback has been delivered.
    server->GetAuthPlayer().authPlayerId = "player-9";
    Start();
    EXPECT_TRUE(TrakkoSdk::hasDevKey());
    EXPECT_EQ(TrakkoSdk::appId(), "");
    EXPECT_FALSE(TrakkoSdk::debug());
    EXPECT_FALSE(TrakkoSdk::revenueModuleDebug());
    EXPECT_TRUE(TrakkoSdk::consentStringCollection());
    const std::string& customer = TrakkoSdk::customerUserId();
    // Here a space follows the colon, while the customer id inside a revenue report is written
    // without one. Code that reads both can't compare them as plain text.
    EXPECT_NE(customer.find("\"app_install_id\": \"install-1\""), std::string::npos) << customer;
    EXPECT_NE(customer.find("\"game_player_id\": \"player-9\""), std::string::npos) << customer;
    // Only the name is looked for, since the vendor id is not a value this test sets.
    EXPECT_NE(customer.find("\"vendorID\""), std::string::npos) << customer;
    EXPECT_EQ(analytics->Names(), std::vector<std::string>{"game_trakko_start_called"});

    // The SDK's answer comes from its own thread and is handled at the next frame.
    EXPECT_FALSE(Provider().trakkoStartCallbackCalled());
    DeliverSdkCallbacks();
    EXPECT_TRUE(Provider().trakkoStartCallbackCalled());
    ASSERT_NE(Provider().eventsManager(), nullptr);
    // Comparing the whole list also shows that the SDK logged nothing besides the conversion data.
    EXPECT_EQ(TrakkoSdk::logLines(),
              std::vector<std::string>{"onConversionDataSuccess: {\"af_status\":\"Organic\"}"});
}

// A key is refused for its form as well as for being empty. The third one is 22 characters long
// like kDevKey and differs only in its last character, so it fails because of the "!" and not
// because of its length.
TEST_F(AttributionTest, WithoutADeveloperKeyNothingReachesTheSdkAndTheKeyIsNeverLogged)
{
    // Opened before the first start, so the capture holds the lines of the refused starts and of
    // the accepted one below.
    testsupport::LogCapture log;
    for (const char* key : {"", "short", "Ab3dEf6hIj9kLm2nOp5qR!"})
    {
        SCOPED_TRACE(key);
        setenv(TrakkoProvider::DEV_KEY_VARIABLE, key, 1);
        // Start() builds the new manager before it lets go of the old one. Without this reset, two
        // managers would exist side by side for a moment.
        attribution.reset();
        Start();
        EXPECT_FALSE(TrakkoSdk::initialised());
    }
    EXPECT_TRUE(log.Contains(TrakkoProvider::DEV_KEY_VARIABLE, engine::LogLevel::Warning));

    setenv(TrakkoProvider::DEV_KEY_VARIABLE, kDevKey, 1);
    attribution.reset();
    Start();
    DeliverSdkCallbacks();
    EXPECT_TRUE(TrakkoSdk::initialised());
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(kDevKey), std::string::npos) << line.text;
}

// The consent service: consent rules apply to every player of an unknown region.
class AttributionConsentTest : public AttributionTest
{
protected:
    // Runs ahead of the base class so that the consent service goes while the save store and the
    // facade are still there. StopServices() resets attribution again, which does nothing on an
    // empty pointer.
    void TearDown() override
    {
        attribution.reset();
        gdpr.reset();
        AttributionTest::TearDown();
    }
    // Stores 1 for yes, 0 for no and -1 for unanswered under the current consent version. The
    // first call also creates the service and puts it behind the facade, so in a test that doesn't
    // call this, consent does not apply. No event is raised here: when the provider already runs,
    // the tests follow up with SendGDPRCanTrackEvent().
    void Consent(std::optional<bool> answer)
    {
        if (!gdpr)
        {
            gdpr = std::make_unique<VTGDPR::GDPRManager>();
            gdpr->SetSettingsSource([this] { return &rules; });
            gdpr->Initialise(nullptr);
            Zirodadu::InitialiseGDPRZirodadu(gdpr.get());
        }
        if (answer)
            save->SetInt(VTGDPR::GDPRManager::AGREED_KEY, VTGDPR::GDPRManager::VERSION, *answer ? 1 : 0);
        else
            save->SetInt(VTGDPR::GDPRManager::AGREED_KEY, VTGDPR::GDPRManager::VERSION, -1);
    }

    // Declared before gdpr, whose settings source returns this member's address. Members are
    // destroyed in reverse order, so the rules outlast the service that reads them.
    VTGameSettings::GDPR rules;
    std::unique_ptr<VTGDPR::GDPRManager> gdpr;
};

// What holds the SDK back is an open question, not a refusal: "answered no" starts it just as
// "given" does. Accordingly userDeclined() is true in the unanswered row and false in the
// "answered no" row.
TEST_F(AttributionConsentTest, TheSdkStartsUnlessConsentAppliesAndIsUnanswered)
{
    struct Case
    {
        const char* name;
        bool consentService;
        std::optional<bool> answer;
        bool starts;
    };
    const Case cases[] = {
        {"consent does not apply", false, std::nullopt, true},
        {"unanswered", true, std::nullopt, false},
        {"answered no", true, false, true},
        {"given", true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        attribution.reset();
        // Consent() creates and registers a service only while this pointer is empty. If the old
        // one stayed, the next row would use a service that the new facade has not been given.
        gdpr.reset();
        StopServices();
        RestartEngine();
        StartServices();
        if (c.consentService) Consent(c.answer);
        Start();
        EXPECT_EQ(TrakkoSdk::starts(), c.starts ? 1 : 0);
        EXPECT_EQ(Provider().userDeclined(), !c.starts);
    }
}

// The SDK is started once, and later changes of consent only stop it or let it run again. That is
// why the start count remains 1 through the decline and the renewed consent.
TEST_F(AttributionConsentTest, AnsweringLaterStartsTheSdkAndADeclineAfterTheStartCallbackStopsIt)
{
    Consent(std::nullopt);
    Start();
    EXPECT_EQ(TrakkoSdk::starts(), 0);
    Consent(true);
    VTGDPR::GDPREvents::SendGDPRCanTrackEvent(true);
    EXPECT_EQ(TrakkoSdk::starts(), 1);
    // The callback has to arrive before the decline for the stop to take effect at once; the next
    // test shows the other order.
    DeliverSdkCallbacks();
    ASSERT_TRUE(Provider().trakkoStartCallbackCalled());
    EXPECT_FALSE(TrakkoSdk::IsStopped());

    Consent(std::nullopt);
    VTGDPR::GDPREvents::SendGDPRCanTrackEvent(false);
    EXPECT_TRUE(TrakkoSdk::IsStopped());
    EXPECT_EQ(TrakkoSdk::starts(), 1);
    // Consent given again lets the stopped SDK run.
    Consent(true);
    VTGDPR::GDPREvents::SendGDPRCanTrackEvent(true);
    EXPECT_FALSE(TrakkoSdk::IsStopped());
    EXPECT_EQ(TrakkoSdk::starts(), 1);
}

// A decline between the start and its callback is remembered, not lost: the SDK still counts as
// running after the event and is stopped when the callback is handled.
TEST_F(AttributionConsentTest, ADeclineBeforeTheStartCallbackStopsTheSdkWhenItComes)
{
    Consent(true);
    Start();
    Consent(std::nullopt);
    VTGDPR::GDPREvents::SendGDPRCanTrackEvent(false);
    EXPECT_FALSE(TrakkoSdk::IsStopped());
    DeliverSdkCallbacks();
    EXPECT_TRUE(TrakkoSdk::IsStopped());
}

// A started provider whose SDK has answered, under the rules above.
class AttributionRulesTest : public AttributionTest
{
protected:
    void SetUp() override
    {
        AttributionTest::SetUp();
        Settings(kRules);
        Start();
        DeliverSdkCallbacks();
        // A fatal failure in SetUp() keeps the test body from running, so Events() is not reached
        // with a null manager.
        ASSERT_NE(Provider().eventsManager(), nullptr);
    }
    TrakkoEventsManager& Events() { return *Provider().eventsManager(); }
};

// An early event is dropped, not queued. Level 2 is sent twice, before and after the callback, and
// the final list holds a single tk_level_achieved.
TEST_F(AttributionTest, EventsBeforeTheSdkStartedAndWithoutARuleAreDropped)
{
    Settings(R"({"trakkoAttributionSettings": {"systemDisableAfterHours": 2500, "customEventsSettings": [
        {"eventName": "tk_level_achieved", "enabled": true}]}})");
    Start();
    // Before the start callback there is no events manager.
    Zirodadu::Attribution()->SendLevelAchievedEvent(2);
    EXPECT_TRUE(TrakkoSdk::events().empty());
    DeliverSdkCallbacks();
    Zirodadu::Attribution()->SendPurchaseEvent("coins", 0.99f, "USD", false, 1, "");
    EXPECT_TRUE(TrakkoSdk::events().empty()) << "no rule for tk_purchase";
    Zirodadu::Attribution()->SendLevelAchievedEvent(2);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"tk_level_achieved"});
}

// The revenue is the price as passed, not multiplied by the quantity: 1234.5 with a quantity of 3
// gives "1234.50000", with five decimals, a point and no grouping. The restored purchase leaves no
// trace, so the two later ones are at indexes 0 and 1.
TEST_F(AttributionRulesTest, PurchasesCarryTheirFiguresInvariantlyAndRestoredOnesAreNeverSent)
{
    Zirodadu::Attribution()->SendPurchaseEvent("vip", 4.99f, "EUR", true, 1, "subscription");
    EXPECT_EQ(Sent("tk_purchase"), nullptr);
    Zirodadu::Attribution()->SendPurchaseEvent("coins", 1234.5f, "EUR", false, 3, "");
    Zirodadu::Attribution()->SendPurchaseEvent("vip", 0.99f, "USD", false, 1, "subscription");
    ASSERT_EQ(TrakkoSdk::events().size(), 2u);
    EXPECT_EQ(TrakkoSdk::events()[0].parameters, (TrakkoSdk::Parameters{{"tk_content_id", "coins"},
                                                                        {"tk_revenue", "1234.50000"},
                                                                        {"tk_currency", "EUR"},
                                                                        {"tk_quantity", "3"}}));
    EXPECT_EQ(TrakkoSdk::events()[1].parameters.at("tk_revenue"), "0.99000");
    EXPECT_EQ(TrakkoSdk::events()[1].parameters.at("tk_content_type"), "subscription");
}

// The number in the name is the achieved level plus one, and it must be in the rule's eventValues
// [3, 4]. Level 2 gives tk_level3_completed, the second level 2 gives only the plain event because
// 3 was already sent, and level 6 would need a 7 that is not listed.
TEST_F(AttributionRulesTest, NumberedLevelEventsGoOnlyForListedValuesOncePerLaunch)
{
    Zirodadu::Attribution()->SendLevelAchievedEvent(2, 12.5f);
    Zirodadu::Attribution()->SendLevelAchievedEvent(2);
    Zirodadu::Attribution()->SendLevelAchievedEvent(6);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"tk_level_achieved", "tk_level3_completed",
                                                     "tk_level_achieved", "tk_level_achieved"}));
    // A score is written with eight decimals. The completed level further down has no score and
    // carries tk_level alone.
    EXPECT_EQ(TrakkoSdk::events()[0].parameters,
              (TrakkoSdk::Parameters{{"tk_level", "2"}, {"tk_score", "12.50000000"}}));

    // A completed level is the one before the progress manager's current level.
    Zirodadu::GameCore()->ProgressManager()->OverrideLevel(4);
    VTGameCore::Events::GameCoreEvents::SendLevelCompletedEvent();
    // Index 4 is the fifth event, after the four above. Current level 4 means that level 3 was
    // completed, and 3 plus one is the listed value 4, so the numbered event follows.
    EXPECT_EQ(TrakkoSdk::events()[4].parameters, (TrakkoSdk::Parameters{{"tk_level", "3"}}));
    EXPECT_EQ(TrakkoSdk::events().back().name, "tk_level4_completed");
}

// A rule with enabled set to false blocks its event just as having no rule does, and it does not
// affect the click rule beside it.
TEST_F(AttributionRulesTest, AdViewsAndClicksFollowTheirRules)
{
    VTAds::AdsProviderBase::OnInterstitialAdShowSucceeded();
    EXPECT_TRUE(TrakkoSdk::events().empty()) << "the view rule is switched off";
    VTAds::AdsProviderBase::OnRewardedVideoAdClicked("shop");
    VTAds::AdsProviderBase::OnInterstitialAdClicked("shop");
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"tk_ad_click", "tk_ad_click"}));
    EXPECT_EQ(TrakkoSdk::events()[0].parameters,
              (TrakkoSdk::Parameters{{"tk_adrev_ad_type", "reward"}, {"tk_currency", "USD"}}));
    EXPECT_EQ(TrakkoSdk::events()[1].parameters.at("tk_adrev_ad_type"), "interstitial");
}

// The thresholds are in cents and the revenue in dollars. Three rewards of 0.04 bring the total to
// 4, 8 and 12 cents, and only the third passes 10. Landing on a multiple is enough, as the 20
// cents at the end show.
TEST_F(AttributionRulesTest, RevenueThresholdsFireOnceEachTimeTheTotalPassesAMultiple)
{
    const auto reward = Impression(VTAds::AdFormat::REWARD, 0.04);
    Pay(reward);
    Pay(reward);
    EXPECT_TRUE(TrakkoSdk::events().empty());
    Pay(reward);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"tk_10c_ads"});
    // The in-house mediator changes neither the total nor the revenue module's reports.
    Pay(Impression(VTAds::AdFormat::REWARD, 0.5, "TALVEX"));
    EXPECT_NEAR(Events().totalRevenue(), 0.12, 1e-9);
    EXPECT_EQ(TrakkoSdk::revenueReports().size(), 3u);
    // Banners are reported but do not count towards the thresholds.
    Pay(Impression(VTAds::AdFormat::BANNER, 0.5));
    EXPECT_NEAR(Events().totalRevenue(), 0.12, 1e-9);
    // 0.20 in all: the 10-cent event again; 50 cents not yet.
    Pay(Impression(VTAds::AdFormat::INTERSTITIAL, 0.08));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"tk_10c_ads", "tk_10c_ads"}));
}

TEST_F(AttributionRulesTest, EachPaidImpressionIsReportedToTheRevenueModule)
{
    ASSERT_TRUE(TrakkoSdk::revenueModuleStarted());
    // Set after the SDK has started and still found in the report, so a report's customer id is
    // put together when the impression is paid, not at the start.
    server->GetAuthPlayer().authPlayerId = "player-9";
    Pay(Impression(VTAds::AdFormat::REWARD, 0.04));
    // A mediator name that is not recognised is still reported, under the Custom network.
    Pay(Impression(VTAds::AdFormat::BANNER, 0.01, "unheard-of"));
    ASSERT_EQ(TrakkoSdk::revenueReports().size(), 2u);
    const auto& report = TrakkoSdk::revenueReports()[0];
    EXPECT_EQ(report.monetizationNetwork, "network-a");
    EXPECT_EQ(report.mediationNetwork, TrakkoSdk::MediationNetwork::AdMediation);
    EXPECT_DOUBLE_EQ(report.revenue, 0.04);
    EXPECT_EQ(report.currency, "USD");
    const auto& parameters = report.additionalParameters;
    EXPECT_EQ(parameters.at("ad_unit"), "reward");
    EXPECT_EQ(parameters.at("placement"), "placement-7");
    EXPECT_EQ(parameters.at("segment"), "segment-b");
    // Searching backwards from position 0 can match only at the very beginning, so this is a
    // prefix test that leaves the vendor id open.
    EXPECT_EQ(parameters.at("customer_user_id")
                  .rfind("{\"app_install_id\":\"install-1\", \"game_player_id\":"
                         "\"player-9\", \"vendorID\":",
                         0),
              0u)
        << parameters.at("customer_user_id");
    EXPECT_NE(parameters.at("device_category").find("\"sdk_version\":\"6.1.5\""), std::string::npos);
    EXPECT_NE(parameters.at("device_category").find("\"app_name\":\"Tazzaroll\""), std::string::npos);
    EXPECT_EQ(TrakkoSdk::revenueReports()[1].mediationNetwork, TrakkoSdk::MediationNetwork::Custom);
    EXPECT_EQ(TrakkoSdk::revenueReports()[1].additionalParameters.at("ad_unit"), "banner");
}

// Each round waits 25 seconds, below the idle threshold of 30, so the counter keeps running. Three
// rounds make at least 75 seconds, which is past the first minute and short of the second, hence a
// single event.
TEST_F(AttributionRulesTest, MinutesOfPlayCountOnlyWhileThePlayerIsActiveAndNoAdShows)
{
    engine::InputSimulator finger;
    const auto touch = [&]
    {
        // A frame passes after the press and another after the release, so both states are there
        // for a frame to see.
        finger.Press({10.f, 10.f});
        Step();
        finger.Release();
        Step();
    };
    // Idle for 30 s: the counter starts again, so a minute needs a touch now and then.
    StepSeconds(65.0);
    EXPECT_EQ(Sent("tk_1mins_gameplay"), nullptr);
    for (int i = 0; i < 3; ++i)
    {
        touch();
        StepSeconds(25.0);
    }
    EXPECT_EQ(SentNames(), std::vector<std::string>{"tk_1mins_gameplay"});

    // While a full-screen ad shows neither the counter nor the idle time moves.
    Zirodadu::InitialiseAdsZirodadu(nullptr);
    const int before = Events().gameplayTime();
    // The flag is static and outlives this test's objects, so it is switched off again below. The
    // last pause needs it off too, or the count would be kept.
    VTAds::AdSystemBase::s_isAdShowing = true;
    StepSeconds(40.0);
    EXPECT_EQ(Events().gameplayTime(), before);
    Provider().DoOnApplicationPause(true);
    EXPECT_EQ(Events().gameplayTime(), before) << "a pause during an ad keeps the count";
    VTAds::AdSystemBase::s_isAdShowing = false;
    // A pause starts the counter again.
    Provider().DoOnApplicationPause(true);
    EXPECT_EQ(Events().gameplayTime(), 0);
}

TEST_F(AttributionTest, CallbacksFromFourThreadsRunOnceOnTheMainThreadAtTheNextFrameInEachThreadsOrder)
{
    using VTAttribution::Attribution::TrakkoActionsDispatcher;
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 250;
    // Neither this list nor offMain has a lock: the callbacks run on the main thread, after the
    // workers have been joined.
    std::vector<std::pair<int, int>> ran;
    const auto mainThread = std::this_thread::get_id();
    int offMain = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back(
            [&, t]
            {
                // The callback runs after both loops have ended, so t and i are captured by value.
                // The list and the counter live until the end of the test and can be captured by
                // reference.
                for (int i = 0; i < PER_THREAD; ++i)
                    TrakkoActionsDispatcher::RunOnMainThread(
                        [&, t, i]
                        {
                            offMain += std::this_thread::get_id() != mainThread;
                            ran.emplace_back(t, i);
                        });
            });
    for (auto& worker : workers)
        worker.join();
    // All 1000 callbacks are queued by now, and none has run, because no frame has passed.
    EXPECT_TRUE(ran.empty());
    Step();
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(THREADS * PER_THREAD));
    EXPECT_EQ(offMain, 0);
    // Holds the next number expected from each thread. The threads may interleave freely, but the
    // entries of one thread must read 0, 1, 2 and so on, which catches both a swap and a loss.
    std::vector<int> next(THREADS, 0);
    for (const auto& [thread, sequence] : ran)
        EXPECT_EQ(sequence, next[thread]++) << "thread " << thread;
    // A second frame adds nothing, so the queue was emptied and no callback runs twice.
    Step();
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(THREADS * PER_THREAD));
    EXPECT_EQ(engine::GameObject::Find(TrakkoActionsDispatcher::OBJECT_NAME)->sceneHandle(),
              engine::SceneManager::kDontDestroyOnLoad);
}

} // namespace
} // namespace attributiontest
