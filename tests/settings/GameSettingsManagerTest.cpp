/*
 * Checks when the settings manager asks for a new document, what it does with each kind of answer,
 * and what it announces. A fake request object notes the cache time of each request, while the
 * tests play the backend by calling the manager's success, cache and fail methods themselves.
 * Reading the settings is what normally starts a fetch, so the tests move the clock by hand and
 * then read. Updates and received events go into one shared log, which makes their order visible.
 */
#include "settings/manager/GameSettingsManager.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "core/save/project/ProjectSaveDataInterface.h"
#include "core/stats/UseStatsManager.h"
#include "engine/scene/GameObject.h"
#include "server/cache/ServerCache.h"
#include "server/documents/Player.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/GameSettingsAccess.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using settingstest::FakeSettingsServer;
using settingstest::ParseSettings;
using VTCore::Zirodadu;
using VTGameSettings::GameSettings;
using VTGameSettings::GameSettingsEvents;
using VTGameSettings::GameSettingsManager;

namespace
{

// Serves two limits, the age of the last success and the age of an unanswered request. Both must
// be exceeded: at exactly DELAY nothing is sent, one millisecond later it is.
constexpr std::int64_t DELAY = GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY;
// Sent with a request while the manager has settings; without them the request carries 0, so no
// cached answer will do.
constexpr std::int32_t CACHE_TIME = GameSettingsManager::GAME_SETTINGS_REQUEST_CACHE_TIME;

// A settings document, each one newer than the one before.
std::shared_ptr<GameSettings> Remote(const std::string& abGroup, const std::string& gameID = "tazzaroll",
                                     const std::string& objectID = "settings")
{
    // Static, so the stamps go on rising across calls and tests: the first document gets 1, the
    // next 2.
    static std::int64_t updatedOn = 0;
    return ParseSettings(R"({"object_id":")" + objectID + R"(","object_type":"game","gameID":")" + gameID +
                         R"(","updated_on":)" + std::to_string(++updatedOn) + R"(,"abGroup":")" + abGroup +
                         R"("})");
}

// The boot's settings manager with a stand-in request object, and what it announces.
class SettingsManagerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto server = std::make_unique<FakeSettingsServer>(m_manager);
        // The manager takes ownership in the next call, so the plain pointer has to be taken
        // before the move.
        m_server = server.get();
        m_manager.Initialise(nullptr, std::move(server));
        // Reads the document back through the manager, so an entry shows what the manager held at
        // the moment of the announcement. If it announced before taking the new document, the log
        // would show the old group.
        GameSettingsEvents::GameSettingsUpdated.Add(
            [this] { m_log.push_back("updated " + m_manager.GetGameSettings()->abGroup.value_or("")); });
        GameSettingsManager::SetGameSettingsReceivedEventSink(
            [this](const GameSettingsManager::GameSettingsReceivedEvent& event)
            {
                m_received.push_back(event);
                m_log.push_back("received");
            });
    }
    void TearDown() override
    {
        // Statistics hold a pointer to the save manager, which in turn holds one to a component of
        // the engine's scene, so they are released in the reverse order of their setup, before the
        // engine goes.
        m_stats.reset();
        m_save.reset();
        EngineTest::TearDown();
    }

    // The core access with use statistics over a save store, and the analytics access, as the
    // first boot phase leaves them.
    void InstallStatsAndAnalytics()
    {
        // Each part is initialised with the one before it: the component, the save manager over
        // it, then the statistics over that.
        m_interface =
            engine::GameObject::Create("SaveData")->AddComponent<Tazzaroll::ProjectSaveDataInterface>();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(m_interface);
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
        Zirodadu::InitialiseAnalyticsZirodadu(nullptr);
    }

    std::int64_t Now() const { return m_clock.NowMilliseconds(); }
    void At(std::int64_t epochMs) { m_clock.SetNow(epochMs); }
    void Wait(std::int64_t ms) { At(Now() + ms); }
    // Not a passive look: it goes through GetGameSettings, so it sends a request itself when one
    // is due. Expected request lists have to count these calls too.
    std::string ABGroup() { return m_manager.GetGameSettings()->abGroup.value_or("<none>"); }

    settingstest::Answers m_answers;
    GameSettingsManager m_manager;
    // Owned by m_manager and valid as long as that is.
    FakeSettingsServer* m_server = nullptr;
    std::vector<std::string> m_log;
    std::vector<GameSettingsManager::GameSettingsReceivedEvent> m_received;
    Tazzaroll::ProjectSaveDataInterface* m_interface = nullptr;
    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::UseStatsManager> m_stats;
};

// The first read gets a document at once and sends the only request. The second finds that request
// outstanding, and so does the third, at exactly DELAY after it. The constructed document counts
// neither as settings held nor as an update.
TEST_F(SettingsManagerTest, FreshInstallReadsTheConstructedDocumentAndFetchesOnce)
{
    const std::shared_ptr<const GameSettings> settings = m_manager.GetGameSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->abGroup, "default");
    EXPECT_TRUE(settings->audioSettings && settings->gdpr && settings->ratingsSettings);
    // Only some sections are constructed by default, so readers have to expect null for the others
    // until a document brings them.
    EXPECT_FALSE(settings->adSettings || settings->gameplaySettings || settings->adRewardSettings);
    EXPECT_FALSE(m_manager.HasSettings());

    m_manager.GetGameSettings();
    Wait(DELAY);
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts, std::vector<std::int32_t>{0});
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SettingsManagerTest, RefreshStartsOnlyWhenMoreThanTheDelayHasPassedSinceTheLastSuccess)
{
    struct Case
    {
        std::int64_t sinceSuccess;
        std::vector<std::int32_t> requests;
    };
    // With DELAY, the reads fall at DELAY - 1 and DELAY, and neither asks again. With DELAY + 1,
    // the read at DELAY is quiet and the next one refreshes; the third read adds nothing because
    // that refresh is outstanding.
    for (const Case& c : {Case{DELAY, {0}}, Case{DELAY + 1, {0, CACHE_TIME}}})
    {
        // A new manager for each case, so that no success time or open request carries over from
        // the case before.
        GameSettingsManager manager;
        auto owned = std::make_unique<FakeSettingsServer>(manager);
        FakeSettingsServer& server = *owned;
        manager.Initialise(nullptr, std::move(owned));
        manager.GetGameSettings();
        manager.GetGameSettingsSuccess(m_answers.With(Remote("remote")));
        const std::int64_t successAt = Now();
        At(successAt + c.sinceSuccess - 1);
        manager.GetGameSettings();
        At(successAt + c.sinceSuccess);
        manager.GetGameSettings();
        manager.GetGameSettings();
        // Only the local fake is compared. The update event is shared, so the fixture's handler
        // also runs for this manager's success and reads m_manager, which may send a request to
        // m_server.
        EXPECT_EQ(server.cacheTimeOuts, c.requests) << c.sinceSuccess;
    }
}

TEST_F(SettingsManagerTest, SuccessTakesItsOwnCopyThenAnnouncesAndReportsIt)
{
    InstallStatsAndAnalytics();
    const std::shared_ptr<const GameSettings> before = m_manager.GetGameSettings();
    {
        const auto remote = Remote("remote");
        m_manager.GetGameSettingsSuccess(m_answers.With(remote));
        // The group must still read "remote" below. Had the manager kept the pointer it was given,
        // this edit would show through.
        remote->abGroup = "changed after the answer";
    }

    EXPECT_EQ(ABGroup(), "remote");
    EXPECT_TRUE(m_manager.HasSettings());
    EXPECT_EQ(m_log, (std::vector<std::string>{"updated remote", "received"}));
    ASSERT_EQ(m_received.size(), 1u);
    EXPECT_EQ(m_received[0].gameBootCount, 1);
    // Without the settings wait's start time the duration reads 0.
    EXPECT_EQ(m_received[0].gameSettingsDuration, 0.f);
    // A reader that kept the earlier document still holds it.
    EXPECT_EQ(before->abGroup, "default");
}

// A success without a document still counts as a success: HasSettings turns true and the delay
// starts again, although readers keep the constructed document. That is why the later refresh is
// sent with CACHE_TIME and not with 0.
TEST_F(SettingsManagerTest, AnswerWithoutADocumentMovesTheClockButKeepsTheDocumentAndStaysQuiet)
{
    m_manager.GetGameSettings();
    m_manager.GetGameSettingsSuccess(m_answers.Empty());
    m_manager.GetGameSettingsSuccess(nullptr);
    EXPECT_TRUE(m_manager.HasSettings());
    EXPECT_EQ(ABGroup(), "default");
    Wait(DELAY);
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->Requests(), 1u);
    Wait(1);
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, CACHE_TIME}));
    EXPECT_TRUE(m_log.empty());
}

// The cached answer is a stopgap. It replaces the document and makes HasSettings true, but neither
// event fires and the request stays open; both events follow when the success arrives.
TEST_F(SettingsManagerTest, OlderCachedAnswerIsTakenWithoutAnnouncementWhileTheFetchGoesOn)
{
    InstallStatsAndAnalytics();
    m_manager.GetGameSettings();
    const auto cached = Remote("cached");
    m_manager.GetGameSettingsCache(m_answers.With(cached, false));
    EXPECT_EQ(ABGroup(), "cached");
    EXPECT_TRUE(m_manager.HasSettings());
    // A cached answer without a document, or none at all, must not wipe out the document already
    // taken.
    m_manager.GetGameSettingsCache(m_answers.Empty());
    m_manager.GetGameSettingsCache(nullptr);
    EXPECT_EQ(ABGroup(), "cached");
    EXPECT_EQ(m_server->Requests(), 1u);
    EXPECT_TRUE(m_log.empty());

    const auto fresh = Remote("fresh");
    m_manager.GetGameSettingsSuccess(m_answers.With(fresh));
    EXPECT_EQ(m_log, (std::vector<std::string>{"updated fresh", "received"}));
}

TEST_F(SettingsManagerTest, SuccessPrefersTheSettingsHelperObjectTheCachedAnswerReadsTheHit)
{
    using Handler = VTServer::ResponseObjectHandler;
    const auto hit = Remote("hit");
    const auto helper = Remote("helper", "tazzaroll", "settings-helper");
    // Both documents are in the cache for both handlers, so the difference between the two lies
    // only in the helper list they are given.
    VTServer::ServerCache& cache = m_answers.Cache();
    cache.SetObject("settings", hit);
    cache.SetObject("settings-helper", helper);
    const Handler::Documents hits{hit};
    const Handler::Documents helpers{helper};
    Handler both(hits, &helpers, cache);
    Handler hitOnly(hits, nullptr, cache);

    m_manager.GetGameSettingsCache(&both);
    EXPECT_EQ(ABGroup(), "hit");
    m_manager.GetGameSettingsSuccess(&both);
    EXPECT_EQ(ABGroup(), "helper");
    // The cache still holds the helper document, yet the hit is taken: without a helper list the
    // success path falls back to the hits.
    m_manager.GetGameSettingsSuccess(&hitOnly);
    EXPECT_EQ(ABGroup(), "hit");
}

// A failure closes the open request but leaves the time of the last success alone. The next read
// therefore asks again at once, with no delay to wait out.
TEST_F(SettingsManagerTest, FailedFetchKeepsTheDocumentAndTheNextDueReadRetries)
{
    m_manager.GetGameSettings();
    m_manager.GetGameSettingsFail();
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->Requests(), 2u);

    const auto remote = Remote("remote");
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    Wait(DELAY + 1);
    m_manager.GetGameSettings();
    m_manager.GetGameSettingsFail();
    // This check sends the fourth request: the refresh is still due and the failure closed the one
    // before, so reading the group asks again.
    EXPECT_EQ(ABGroup(), "remote");
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, 0, CACHE_TIME, CACHE_TIME}));
}

TEST_F(SettingsManagerTest, FreshCachedAnswerCompletesTheReadAtOnceWithTheEvent)
{
    InstallStatsAndAnalytics();
    m_manager.GetGameSettings();
    const auto first = Remote("first");
    m_manager.GetGameSettingsSuccess(m_answers.With(first));
    const auto cached = Remote("cached");
    // Runs while the request is being made, so the success arrives inside the GetGameSettings call
    // that caused it.
    m_server->answerAtOnce = [&](std::int32_t) { m_manager.GetGameSettingsSuccess(m_answers.With(cached)); };

    Wait(DELAY + 1);
    // The same call already returns the new document, so the read must pick its result after the
    // request and not before.
    EXPECT_EQ(m_manager.GetGameSettings()->abGroup, "cached");
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, CACHE_TIME}));
    EXPECT_EQ(m_log, (std::vector<std::string>{"updated first", "received", "updated cached", "received"}));

    // The answer ended the fetch it arrived in: no fetch is outstanding any more.
    m_server->answerAtOnce = nullptr;
    // Makes a fetch due without moving the clock, so only an open request could hold it back. If
    // the manager marked the request as open after sending it, the mark would outlive the answer
    // and the last 0 would be absent.
    m_manager.InvalidateSettings();
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, CACHE_TIME, 0}));
}

// A fetch that nothing answers (the backend client drops it while no player exists) must not
// block the settings for the rest of the run.
TEST_F(SettingsManagerTest, UnansweredFetchStopsCountingAsOutstandingAfterTheDelay)
{
    m_manager.GetGameSettings();
    const std::int64_t sentAt = Now();
    At(sentAt + DELAY);
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->Requests(), 1u);
    // Past the delay the old request no longer blocks, and the first read sends a new one. That
    // one is open in turn, so the second read is quiet.
    At(sentAt + DELAY + 1);
    m_manager.GetGameSettings();
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, 0}));

    // The same after a success: the dropped refresh is followed by another one a delay later.
    const auto remote = Remote("remote");
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    Wait(DELAY + 1);
    m_manager.GetGameSettings();
    const std::int64_t refreshAt = Now();
    At(refreshAt + DELAY);
    m_manager.GetGameSettings();
    At(refreshAt + DELAY + 1);
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, 0, CACHE_TIME, CACHE_TIME}));
}

// Three ways around the delay, one millisecond after a success. RequestGameSettings still accepts
// a cached answer, HandleNewPlayer asks at once with 0, and InvalidateSettings sends nothing
// itself but makes the next read ask with 0.
TEST_F(SettingsManagerTest, NewPlayerInvalidationAndForcedRequestsFetchRegardless)
{
    m_manager.GetGameSettings();
    const auto remote = Remote("remote");
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    Wait(1);

    m_manager.RequestGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts.back(), CACHE_TIME);
    // A new player fetches without the cache even while a fetch is outstanding.
    m_manager.HandleNewPlayer(VTServer::Player());
    EXPECT_FALSE(m_manager.HasSettings());
    EXPECT_EQ(m_server->cacheTimeOuts.back(), 0);
    // Dropping the settings state does not drop the document, so readers never fall back to the
    // constructed one.
    EXPECT_EQ(ABGroup(), "remote");

    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    Wait(1);
    m_manager.InvalidateSettings();
    EXPECT_FALSE(m_manager.HasSettings());
    m_manager.GetGameSettings();
    EXPECT_EQ(m_server->cacheTimeOuts, (std::vector<std::int32_t>{0, CACHE_TIME, 0, 0}));
}

TEST_F(SettingsManagerTest, PausesBeforeTheAnswerAreSubtractedFromTheSettingsDuration)
{
    InstallStatsAndAnalytics();
    const std::int64_t loadingStart = Now();
    // The start time is captured by value, so the callback does not depend on this test's locals.
    GameSettingsManager::SetLoadingStartTimeSource([loadingStart] { return loadingStart; });
    m_manager.GetGameSettings();
    for (int i = 0; i < 2; ++i)
    {
        Wait(5000);
        m_manager.DoOnApplicationPause(true);
        Wait(5000);
        m_manager.DoOnApplicationPause(false);
    }
    Wait(10000);
    const auto remote = Remote("remote");
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    ASSERT_EQ(m_received.size(), 1u);
    // Each round adds 10000, half of it paused, and 10000 more follow: 30000 since loading began,
    // less 10000 of pauses, leaves 20000.
    EXPECT_EQ(m_received[0].gameSettingsDuration, 20000.f);

    // A later refresh reports the time since loading began, less the same pauses.
    Wait(DELAY + 1);
    m_manager.GetGameSettings();
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    ASSERT_EQ(m_received.size(), 2u);
    EXPECT_EQ(m_received[1].gameSettingsDuration, 20000.f + static_cast<float>(DELAY + 1));
}

// The analytics access alone is not enough. The update is still announced to the game, and only
// the received event, which carries the boot count, is left out.
TEST_F(SettingsManagerTest, NoSettingsReceivedEventWithoutUseStatistics)
{
    Zirodadu::InitialiseAnalyticsZirodadu(nullptr);
    const auto remote = Remote("remote");
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    EXPECT_EQ(m_log, std::vector<std::string>{"updated remote"});
}

// The routine sends nothing while the first read's request is open, then sends its own after the
// failure. When that fails too, five more frames bring no third request, whereas a read would
// retry at once.
TEST_F(SettingsManagerTest, RepeatRoutineWaitsForTheOutstandingFetchThenFetchesWhenDue)
{
    m_manager.GetGameSettings();
    VTCore::CoroutineHelper::Instance()->Run(m_manager.RepeatGameSettings());
    Step(5);
    EXPECT_EQ(m_server->Requests(), 1u);
    m_manager.GetGameSettingsFail();
    Step(5);
    EXPECT_EQ(m_server->Requests(), 2u);
    m_manager.GetGameSettingsFail();
    Step(5);
    EXPECT_EQ(m_server->Requests(), 2u);
}

// A delegate without a document is not an error; the manager then uses the constructed one. A
// starting document is readable at once but does not count as settings received, so HasSettings
// stays false.
TEST_F(SettingsManagerTest, StartingDocumentComesFromTheDelegateWhenItHasOne)
{
    settingstest::StartingDocument delegate;
    GameSettingsManager withoutDocument;
    withoutDocument.Initialise(&delegate);
    EXPECT_EQ(withoutDocument.GetGameSettings()->abGroup, "default");

    delegate.document = Remote("starting");
    GameSettingsManager withDocument;
    withDocument.Initialise(&delegate);
    EXPECT_EQ(withDocument.GetGameSettings()->abGroup, "starting");
    EXPECT_FALSE(withDocument.HasSettings());
}

TEST_F(SettingsManagerTest, FacadeAccessForwardsToTheManager)
{
    EXPECT_EQ(Zirodadu::GameSettings(), nullptr);
    Zirodadu::InitialiseGameSettingsZirodadu(&m_manager);
    Zirodadu::GameSettingsAccess* access = Zirodadu::GameSettings();
    ASSERT_NE(access, nullptr);
    // Compares pointers, so the access passes on the very document the manager holds. The two
    // reads together send just one request, as reading through the access starts a fetch like a
    // direct read.
    EXPECT_EQ(access->GetGameSettings(), m_manager.GetGameSettings());
    EXPECT_EQ(m_server->Requests(), 1u);
    EXPECT_FALSE(access->HasRemoteSettings());
    const auto remote = Remote("remote");
    m_manager.GetGameSettingsSuccess(m_answers.With(remote));
    EXPECT_TRUE(access->HasRemoteSettings());
    EXPECT_EQ(access->GetGameSettings()->abGroup, "remote");

    // An access over no manager answers a null document and false, so a caller has to check the
    // document as well as the access.
    const Zirodadu::GameSettingsAccess withoutManager(nullptr);
    EXPECT_EQ(withoutManager.GetGameSettings(), nullptr);
    EXPECT_FALSE(withoutManager.HasRemoteSettings());
}

} // namespace
