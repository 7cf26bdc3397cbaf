#include "AnalyticsFixture.h"

#include "analytics/crashreport/CrashReportManager.h"
#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "analytics/providers/StreamUploadProvider.h"
#include "analytics/schemas/GenericEvent.h"
#include "analytics/schemas/StoreSchemas.h"
#include "core/json/JsonSerializer.h"
#include "core/save/buckets/BucketAnalytics.h"
#include "core/save/buckets/BucketAnalyticsProviderLocalStorage.h"
#include "core/utils/VendorID.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "support/JsonObjects.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace analyticstest
{
namespace
{

using namespace VTAnalytics::Analytics;
using Storage = VTCore::BucketAnalyticsProviderLocalStorage;
using testsupport::StandInBackend;
using VTCore::Variant;

// In milliseconds, the unit of the m_clock differences that the derived-time test subtracts from
// it.
constexpr std::int64_t NETWORK_TIME = 1'900'000'000'000;

using testsupport::JsonObjects;

// Keeps the order of the events in the body. The result of Find is used unchecked, so every object
// must hold event_info_type.
std::vector<std::string> Names(const std::string& body)
{
    std::vector<std::string> names;
    for (const auto& object : JsonObjects(body))
        names.emplace_back(object.Find("event_info_type")->AsString());
    return names;
}

class UploadTest : public AnalyticsTest
{
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        // Tests that need another answer must clear this script first, and one that goes on
        // posting after RestartProcess has to script it again.
        backend.Script("POST", std::string(EVENTS_PATH), StandInBackend::Answer::Raw(200, "{}"),
                       StandInBackend::ALWAYS);
        // The install was reported in an earlier session.
        Zirodadu::Core()->SetBool(VTCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, true);
    }

    // Whether the event is posted, cached, parked or dropped depends on the batch count, network
    // time, suspend state and environment set before the call.
    void Send(const std::string& name)
    {
        GenericEvent event(0, 0);
        event.SetEventName(name);
        manager->AddInstantEvent(event);
    }
    // Counts pages in use, not readable events: a page left empty or holding broken text still
    // counts.
    int ParkedPages() const { return Zirodadu::Core()->GetInt(Storage::ITEM_COUNT, 0); }
};

// Seven events with a count of 3 make two full batches, and e7 stays behind until the flush.
TEST_F(UploadTest, EventsArePostedInBatchesOfTheConfiguredCount)
{
    Authenticate("player-1");
    KnowNetworkTime(NETWORK_TIME);
    EnableUpload(3);
    StartAnalytics();
    for (const char* name : {"e1", "e2", "e3", "e4", "e5", "e6", "e7"})
        Send(name);
    ASSERT_TRUE(WaitForPosts(2));
    // Gives a wrong third post the chance to show up before the posts are counted.
    LetTheQueueRun();
    ASSERT_EQ(Posts().size(), 2u);
    // Both batches may be under way at once.
    std::vector<std::vector<std::string>> batches{Names(Posts()[0]), Names(Posts()[1])};
    // Only the batches are sorted, not the names inside them, so the check still proves that
    // events keep their order within a batch.
    std::sort(batches.begin(), batches.end());
    EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"e1", "e2", "e3"}, {"e4", "e5", "e6"}}));

    manager->FlushSession();
    ASSERT_TRUE(WaitForPosts(3));
    const auto last = JsonObjects(Posts()[2]);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].Find("event_info_type")->AsString(), "e7");
    EXPECT_EQ(last[0].Find("game_player_id")->AsString(), "player-1");
    // The clock is not set forward between KnowNetworkTime and the sends, so the stamp is the
    // network time itself.
    EXPECT_EQ(last[0].Find("event_info_created_ntp")->AsLong(), NETWORK_TIME);
}

TEST_F(UploadTest, WithoutABatchSizeEveryEventIsPostedAlone)
{
    KnowNetworkTime(NETWORK_TIME);
    EnableUpload(0);
    StartAnalytics();
    Send("a");
    Send("b");
    ASSERT_TRUE(WaitForPosts(2));
    LetTheQueueRun();
    ASSERT_EQ(Posts().size(), 2u);
    std::vector<std::string> names;
    for (const std::string& body : Posts())
    {
        ASSERT_EQ(JsonObjects(body).size(), 1u);
        names.push_back(Names(body)[0]);
    }
    // The two posts may arrive in either order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    // A later document without the section (the providers stay): each event is flushed at once,
    // here to the QA endpoint, which this build does not have.
    ReceiveSettings("{}");
    // Relies on the upload provider being first in the list; the assertion below stops the test if
    // another one is.
    const auto* provider = dynamic_cast<const StreamUploadProvider*>(manager->Providers().front().get());
    ASSERT_NE(provider, nullptr);
    Send("c");
    // No frame is stepped after Send, so an empty cache shows that the flush happens inside the
    // call.
    EXPECT_TRUE(provider->Cache().empty());
    EXPECT_EQ(provider->GetAPIEndPoint(), StreamUploadProvider::QAEndPoint());
}

TEST_F(UploadTest, ASuspendHoldsEventsUntilTheFlushOfTheFocusLoss)
{
    KnowNetworkTime(NETWORK_TIME);
    // With a count of 1 an event would normally go out at once, so the empty post list below can
    // only come from the suspend.
    EnableUpload(1);
    StartAnalytics();
    manager->AppSuspendHasBegun(true);
    Send("a");
    Send("b");
    LetTheQueueRun();
    EXPECT_TRUE(Posts().empty());
    manager->DoOnApplicationPause(true);
    ASSERT_TRUE(WaitForPosts(1));
    // The flush sends the whole cache as one body despite the count of 1. The pause adds its own
    // app_session event, which comes last.
    EXPECT_EQ(Names(Posts()[0]), (std::vector<std::string>{"a", "b", "app_session"}));
    // Back in front: events go out one by one again.
    manager->AppSuspendHasBegun(false);
    // The suspend is lifted first; otherwise the app_session event of the resume would be held
    // back like a and b.
    manager->DoOnApplicationPause(false);
    ASSERT_TRUE(WaitForPosts(2));
    EXPECT_EQ(Names(Posts()[1]), std::vector<std::string>{"app_session"});
}

// Each round parks two events in one process and sends them from the next. A network time known at
// the flush gives them a derived time; without one the field is null.
TEST_F(UploadTest, EventsBeforeNetworkTimeAreParkedAcrossARestartAndSentWithADerivedTime)
{
    for (const bool knownAtFlush : {true, false})
    {
        SCOPED_TRACE(knownAtFlush);
        EnableUpload(0);
        StartAnalytics();
        Send("early1");
        // Sets the creation times a second apart, so that each event must get its own derived
        // time.
        m_clock.SetNow(m_clock.NowMilliseconds() + 1000);
        Send("early2");
        LetTheQueueRun();
        // The batch is looked up relative to this count, so posts left by the earlier round do not
        // matter.
        const std::size_t before = Posts().size();
        EXPECT_EQ(ParkedPages(), 2);

        RestartProcess();
        backend.Script("POST", std::string(EVENTS_PATH), StandInBackend::Answer::Raw(200, "{}"),
                       StandInBackend::ALWAYS);
        // One new event stays below the count of 5, so nothing is posted before FlushSession and
        // all three events share a body.
        EnableUpload(5);
        StartAnalytics();
        KnowNetworkTime(NETWORK_TIME);
        m_clock.SetNow(m_clock.NowMilliseconds() + 10'000);
        Send("late");
        // "late" already has its network time by now, so it is not parked; only the parked events
        // lose the base for theirs.
        if (!knownAtFlush) VTCore::NTPServerTimeManager::SetIsTimeInitialized(false);
        // Read directly before the flush, because the age of a parked event is measured at that
        // moment. Going by the clock steps set here, early1 is 11,000 ms old and early2 10,000,
        // which gives 1,899,999,989,000 and 1,899,999,990,000.
        const std::int64_t flushedAt = m_clock.NowMilliseconds();
        manager->FlushSession();
        ASSERT_TRUE(WaitForPosts(before + 1));
        const auto sent = JsonObjects(Posts()[before]);
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[0].Find("event_info_type")->AsString(), "late");
        for (std::size_t i = 1; i < 3; ++i)
        {
            EXPECT_EQ(sent[i].Find("event_info_type")->AsString(), i == 1 ? "early1" : "early2");
            const Variant* ntp = sent[i].Find("event_info_created_ntp");
            ASSERT_NE(ntp, nullptr);
            if (knownAtFlush)
                EXPECT_EQ(ntp->AsLong(),
                          NETWORK_TIME - (flushedAt - sent[i].Find("event_info_created")->AsLong()));
            else
                EXPECT_TRUE(ntp->IsNull()) << Posts()[before];
        }
        // Pages are given up once their events join a batch, so a later session does not send them
        // twice.
        EXPECT_EQ(ParkedPages(), 0);
        // The queue lets go of the answered batch before the process ends.
        LetTheQueueRun();
        // The second round needs a process that does not know the network time yet, or its early
        // events would not be parked.
        RestartProcess();
        backend.Script("POST", std::string(EVENTS_PATH), StandInBackend::Answer::Raw(200, "{}"),
                       StandInBackend::ALWAYS);
    }
}

TEST_F(UploadTest, ParkedPagesThatAreNoObjectAreSkipped)
{
    auto& core = *Zirodadu::Core();
    const char* pages[] = {"not json", "[1, 2]", "{}",
                           R"({"event_info_type":"kept", "event_info_created":5})"};
    // Written before analytics starts, as an earlier session would have left them: one page per
    // index, then the count that tells how many to read.
    for (int page = 0; page < 4; ++page)
        core.SetString(Storage::ITEM_JSON, pages[page], std::to_string(page));
    core.SetInt(Storage::ITEM_COUNT, 4);
    KnowNetworkTime(NETWORK_TIME);
    EnableUpload(0);
    StartAnalytics();
    Send("now");
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(Names(Posts()[0]), (std::vector<std::string>{"now", "kept"}));
    // Pages that gave no event are used up as well, so they are not read again at every start.
    EXPECT_EQ(ParkedPages(), 0);
}

// JSON has no NaN or infinity: a price the store reports as such leaves the purchase event
// without its price, and a table that holds one is neither parked nor posted, so every page and
// batch stays a document the collector reads.
TEST_F(UploadTest, NumbersThatAreNotFiniteNeverReachAPageOrABatch)
{
    testsupport::LogCapture log;
    Authenticate("player-1");
    KnowNetworkTime(NETWORK_TIME);
    EnableUpload(0);
    StartAnalytics();
    manager->AddInstantEvent(IAPCompleteSchema(false, "coins_pack", "EUR", std::nanf(""), false));
    ASSERT_TRUE(WaitForPosts(1));
    const auto sent = JsonObjects(Posts()[0]);
    ASSERT_EQ(sent.size(), 1u) << Posts()[0];
    EXPECT_EQ(sent[0].Find("app_iap_id")->AsString(), "coins_pack");
    EXPECT_FALSE(sent[0].Contains("app_iap_price"));
    EXPECT_TRUE(log.Contains("goes without app_iap_price", engine::LogLevel::Warning));

    // Has the same price key as the bad event, so only the value decides which of the two is left
    // out.
    const VTCore::VariantTable good{{"event_info_type", Variant("good")}, {"app_iap_price", Variant(0.99f)}};
    // The last value hides the infinity inside a list, so the check has to look into nested values
    // too.
    const Variant bad[] = {
        Variant(std::numeric_limits<float>::quiet_NaN()), Variant(-std::numeric_limits<double>::infinity()),
        Variant(Variant::List{Variant(1), Variant(std::numeric_limits<float>::infinity())})};
    for (const Variant& value : bad)
    {
        // Makes sure that the messages found below come from this value and not from the one
        // before.
        log.Clear();
        const VTCore::VariantTable event{{"event_info_type", Variant("bad")}, {"app_iap_price", value}};
        // Equal to the body of the good event alone, so the bad one leaves no trace such as a
        // stray separator.
        EXPECT_EQ(StreamUploadProvider::BuildBody({event, good}), StreamUploadProvider::BuildBody({good}));
        EXPECT_TRUE(log.Contains("left out of the upload", engine::LogLevel::Error));

        AnalyticProviderLocalStorage pages;
        pages.Initialise();
        pages.SaveEvent(std::vector<VTCore::VariantTable>{event, good});
        EXPECT_EQ(pages.NumPages(), 2) << "the bad event's page is used up";
        const auto parked = pages.GetAllEventsFromStorage(true);
        ASSERT_EQ(parked.size(), 1u);
        EXPECT_EQ(parked[0].Find("event_info_type")->AsString(), "good");
        EXPECT_TRUE(log.Contains("is left empty", engine::LogLevel::Error));
    }
}

TEST_F(UploadTest, OutsideTheLiveEnvironmentNothingIsPosted)
{
    // Stored before the restart, so that the new process starts in this environment.
    engine::PreferenceStore::Current().SetInt(std::string(VTServer::Server::KEY_CURRENT_ENVIRONMENT),
                                              static_cast<int>(VTServer::Server::ServerEnviromentID::UAT));
    RestartProcess();
    EnableUpload(0);
    StartAnalytics();
    Send("parked");
    KnowNetworkTime(NETWORK_TIME);
    Send("dropped");
    manager->FlushSession();
    LetTheQueueRun();
    EXPECT_TRUE(Posts().empty());
    // The page parked before network time was known stays: the flush does not take it when nothing
    // may be posted.
    EXPECT_EQ(ParkedPages(), 1);
    const auto* provider = dynamic_cast<const StreamUploadProvider*>(manager->Providers().front().get());
    ASSERT_NE(provider, nullptr);
    // The second event is not kept for later either, neither in the cache nor on a page.
    EXPECT_TRUE(provider->Cache().empty());
}

TEST_F(UploadTest, ABatchTheQueueGaveUpOnIsReportedToTheCrashLog)
{
    using platform::analytics::AnalyticsSdk;
    // While this flag is false, log lines and exceptions are dropped, and the test would wait in
    // vain.
    VTCore::CrashReport::CrashReportManager::s_isInitialised = true;
    backend.ClearScripts();
    backend.Script("POST", std::string(EVENTS_PATH), StandInBackend::Answer::Raw(404, "gone"),
                   StandInBackend::ALWAYS);
    KnowNetworkTime(NETWORK_TIME);
    EnableUpload(0);
    StartAnalytics();
    Send("lost");
    // Waits for the log line instead of the post, since the report comes only after the queue has
    // given up.
    ASSERT_TRUE(StepUntil([] { return !AnalyticsSdk::logLines().empty(); }));
    // Called directly with a status that is no number, which is reported as -2.
    StreamUploadProvider::EventErrorCallback(VTCore::VariantTable{{"status", "no code"}});

    const std::string vendor = VTCore::VendorID::get();
    EXPECT_EQ(AnalyticsSdk::logLines(),
              (std::vector<std::string>{"EventErrorCallback statusCode: 404, vendorID: " + vendor,
                                        "EventErrorCallback statusCode: -2, vendorID: " + vendor}));
    ASSERT_EQ(AnalyticsSdk::nonFatals().size(), 2u);
    EXPECT_EQ(AnalyticsSdk::nonFatals()[0].message, "EventErrorCallback");
    EXPECT_EQ(AnalyticsSdk::nonFatals()[0].type, "std::runtime_error");
}

using CrashReportLogTest = testsupport::EngineTest;

TEST_F(CrashReportLogTest, LinesBeforeCrashReportingStartsAreDroppedNotQueued)
{
    using platform::analytics::AnalyticsSdk;
    using VTCore::CrashReport::CrashReportManager;
    // The flag is static, so this makes sure that no earlier test left it set.
    ASSERT_FALSE(CrashReportManager::s_isInitialised);
    CrashReportManager::LogMessage("before");
    CrashReportManager::LogException(std::runtime_error("before"));
    CrashReportManager::s_isInitialised = true;
    CrashReportManager::LogMessage("after");
    EXPECT_EQ(AnalyticsSdk::logLines(), std::vector<std::string>{"after"});
    EXPECT_TRUE(AnalyticsSdk::nonFatals().empty());
}

} // namespace
} // namespace analyticstest
