#include "server/ServerTestFixture.h"

#include "core/time/TimeUtils.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "server/ServerInterface.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace backendtest
{
namespace
{

class StatusPolicyTest : public ServerTest
{
protected:
    // A forced request (sent before the player exists) answered once by answer.
    std::string QueueScripted(const std::string& endpoint, Answer answer, Heard& heard,
                              float responseTimeout = -1.f)
    {
        backend.Script("GET", endpoint, std::move(answer));
        // Later attempts succeed.
        backend.Script("GET", endpoint, Answer::Envelope(200, Variant::MakeTable()), 3);
        Server::Request request = MakeRequest("GET", endpoint);
        request.forceDoRequest = true;
        return server->QueueRequest(std::move(request), "", heard.Error(), heard.Finished(), heard.Cache(), 0,
                                    responseTimeout);
    }
    std::size_t Calls(const std::string& endpoint) const { return CallsTo(endpoint).size(); }
};

TEST_F(StatusPolicyTest, ProcessingPausesTheQueueForThirtySecondsOfTheEngineClock)
{
    StartServer();
    Heard heard;
    const std::string key = QueueScripted("slow", Answer::Raw(202, ""), heard);
    ASSERT_TRUE(StepUntil([&] { return Item(key)->status == QueueStatus::REPEAT; }));
    EXPECT_EQ(Item(key)->numRetries, 1);
    EXPECT_TRUE(server->IsQueuePaused());
    StepSeconds(29.0);
    EXPECT_EQ(Calls("slow"), 1u);
    EXPECT_TRUE(server->IsQueuePaused());
    StepSeconds(1.5);
    EXPECT_FALSE(server->IsQueuePaused());
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
    EXPECT_EQ(Calls("slow"), 2u);
}

TEST_F(StatusPolicyTest, ARedirectBeforeThePlayerExistsStepsTheEnvironmentDown)
{
    StartServer();
    ASSERT_TRUE(server->IsCurrentEnvironmentLive());
    struct Step
    {
        Server::ServerEnviromentID environment;
        int stored;
    };
    const std::vector<Step> steps = {{Server::ServerEnviromentID::UAT, 2},
                                     {Server::ServerEnviromentID::STAGING, 1},
                                     {Server::ServerEnviromentID::STAGING, 1}};
    Heard heard;
    backend.Script("GET", "moved", Answer::Raw(421, ""), 3);
    backend.Script("GET", "moved", Answer::Envelope(200, Variant::MakeTable()));
    Server::Request request = MakeRequest("GET", "moved");
    request.forceDoRequest = true;
    const std::string key =
        server->QueueRequest(std::move(request), "", heard.Error(), heard.Finished(), nullptr, 0, -1.f);
    for (std::size_t n = 0; n < steps.size(); ++n)
    {
        ASSERT_TRUE(StepUntil([&] { return Item(key)->numRetries == static_cast<int>(n + 1); })) << n;
        EXPECT_EQ(server->GetCurrentEnvironment(), steps[n].environment) << n;
        EXPECT_EQ(engine::PreferenceStore::Current().GetInt("currentServerEnviroment", 0), steps[n].stored)
            << n;
        EXPECT_EQ(server->baseURI(), VTServer::BackendAddresses::TestBaseAddress()) << n;
        EXPECT_FALSE(server->IsQueuePaused()) << n;
    }
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
}

TEST_F(StatusPolicyTest, ARedirectOnceThePlayerExistsPausesInstead)
{
    StartServer();
    CreatePlayer();
    Heard heard;
    const std::string key = QueueScripted("moved", Answer::Raw(421, ""), heard);
    ASSERT_TRUE(StepUntil([&] { return Item(key)->status == QueueStatus::REPEAT; }));
    EXPECT_TRUE(server->IsCurrentEnvironmentLive());
    EXPECT_TRUE(server->IsQueuePaused());
    StepSeconds(30.5);
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_EQ(Calls("moved"), 2u);
}

TEST_F(StatusPolicyTest, RedirectsBeforeThePlayerExistsAreRetriedAfterAGrowingPause)
{
    StartServer();
    backend.Script("GET", "storm", Answer::Raw(421, ""), testsupport::StandInBackend::ALWAYS);
    Heard heard;
    Server::Request request = MakeRequest("GET", "storm");
    request.forceDoRequest = true;
    const std::string key =
        server->QueueRequest(std::move(request), "", heard.Error(), heard.Finished(), nullptr, 0, -1.f);
    const std::vector<double> pauses = {0.5, 1, 2, 4, 8};
    for (std::size_t n = 0; n < pauses.size(); ++n)
    {
        ASSERT_TRUE(StepUntil([&] { return Item(key)->unansweredInARow == static_cast<int>(n + 1); })) << n;
        EXPECT_NEAR(Item(key)->notBefore - engine::Time::realtimeSinceStartupAsDouble(), pauses[n], 0.1) << n;
    }
    // Half a minute more brings two more sends (16 s, then 30 s), not sixty.
    const std::size_t sent = Calls("storm");
    StepSeconds(30.0);
    EXPECT_LE(Calls("storm"), sent + 2);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(StatusPolicyTest, AnAnswerTimeFarFromAnyRealDateIsIgnored)
{
    StartServer();
    const std::int64_t before = server->GetUTCOffset();
    const std::vector<std::int64_t> times = {std::numeric_limits<std::int64_t>::max(),
                                             std::numeric_limits<std::int64_t>::min(), -1, 0,
                                             32'503'680'000'000'000};
    for (std::size_t n = 0; n < times.size(); ++n)
    {
        testsupport::LogCapture log;
        Heard heard;
        QueueScripted("clock-" + std::to_string(n),
                      Answer::Envelope(200, Variant::MakeTable()).WithTime(times[n]), heard);
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); })) << times[n];
        EXPECT_EQ(heard.events, std::vector<std::string>{"finished"}) << times[n];
        EXPECT_EQ(server->GetUTCOffset(), before) << times[n];
        EXPECT_TRUE(log.Contains("is no plausible time", engine::LogLevel::Warning)) << times[n];
        EXPECT_GT(server->GetServerAdjustedEpochTimeMills(), 0) << times[n];
    }
    Heard heard;
    const std::int64_t ahead = VTCore::TimeUtils::GetEpochTimeMills() + 3'600'000;
    QueueScripted("clock-real", Answer::Envelope(200, Variant::MakeTable()).WithTime(ahead), heard);
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_NEAR(static_cast<double>(server->GetUTCOffset()), 3'600'000.0, 60'000.0);
}

TEST_F(StatusPolicyTest, AnAnswerThatNeverCompletesEndsAtTheResponseTimeOutLikeASilentOne)
{
    StartServer();
    for (const bool dripping : {false, true})
    {
        SCOPED_TRACE(dripping ? "dripping" : "silent");
        const std::string endpoint = dripping ? "drip" : "silent";
        Answer answer = Answer::Envelope(200, Variant::MakeTable());
        if (dripping)
            answer.Dripping(std::chrono::milliseconds(20));
        else
            answer.WithDelay(std::chrono::milliseconds(60'000));
        Heard heard;
        const std::string key = QueueScripted(endpoint, answer, heard, 2.f);
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
        ASSERT_EQ(heard.events, std::vector<std::string>{"error"});
        EXPECT_EQ(Variant(heard.errors[0])["code"], Variant(-100));
        EXPECT_EQ(Item(key)->status, QueueStatus::TIMEOUT);
        // The exchange itself ends with the queue, whatever the server still sends.
        ASSERT_TRUE(StepUntil([&] { return server->PendingExchanges() == 0; }));
        EXPECT_TRUE(server->GetRequestQueue().empty());
    }
}

TEST_F(StatusPolicyTest, ADrippingAnswerEndsAtItsDeadlineAsAnUnansweredOneAndHoldsNothingElse)
{
    StartServer();
    // What every caller passes: no response time-out of its own. The exchange's bounds are
    // shortened for the test; the rate bound ends the slow drip, the deadline the quick one.
    struct Case
    {
        const char* what;
        std::chrono::milliseconds drip;
        VTServer::HTTP::Request::TransferLimits limits;
    };
    const std::vector<Case> cases = {
        {"below the lowest rate", std::chrono::milliseconds(200), {30.0, 64, 1.0}},
        {"past the deadline", std::chrono::milliseconds(5), {1.0, 64, 30.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        server->SetTransferLimits(c.limits);
        const std::string endpoint = std::string("drip-") + (c.drip.count() > 100 ? "slow" : "fast");
        Heard heard;
        const std::string key =
            QueueScripted(endpoint, Answer::Envelope(200, Variant::MakeTable()).Dripping(c.drip), heard);
        // Another request queued behind it goes out and is answered meanwhile.
        Heard other;
        QueueScripted(endpoint + "-other", Answer::Envelope(200, Variant::MakeTable()), other);
        ASSERT_TRUE(StepUntil([&] { return other.Done(); }));
        EXPECT_EQ(other.events, std::vector<std::string>{"finished"});
        EXPECT_FALSE(heard.Done());

        // Cut off as a network failure: retried the usual way, and the retry's answer is delivered.
        ASSERT_TRUE(StepUntil([&] { return Item(key)->unansweredInARow == 1; }));
        EXPECT_EQ(Item(key)->status, QueueStatus::REPEAT);
        EXPECT_TRUE(heard.events.empty()) << "no error reaches the callers";
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
        EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
        EXPECT_EQ(Calls(endpoint), 2u);
    }
}

// The server interface of a scene, counting how often the client asks for the upgrade popup.
class CountingInterface : public VTServer::ServerInterface
{
    ENGINE_COMPONENT(CountingInterface, "Tests.CountingInterface")
public:
    engine::GameObject* GetForceUpgradePopUp() override
    {
        ++asked;
        return ServerInterface::GetForceUpgradePopUp();
    }
    int asked = 0;
};

TEST_F(StatusPolicyTest, StatusesThatStopTheQueueForTheRestOfTheProcess)
{
    struct Case
    {
        int status;
        QueueStatus itemAfter;
        int popupAsked;
    };
    const std::vector<Case> cases = {
        {426, QueueStatus::IN_PROGRESS, 1},
        {423, QueueStatus::IN_PROGRESS, 0},
        {503, QueueStatus::REPEAT, 0},
        {428, QueueStatus::REPEAT, 0},
    };
    for (const Case& c : cases)
    {
        auto* ui = engine::GameObject::Create("ServerInterface")->AddComponent<CountingInterface>();
        server.reset();
        server = std::make_unique<Server>();
        server->SetServerCache(&cache);
        server->Initialise(ui);
        Heard heard;
        const std::string endpoint = "stop-" + std::to_string(c.status);
        const std::string key = QueueScripted(endpoint, Answer::Raw(c.status, ""), heard);
        ASSERT_TRUE(StepUntil([&] { return server->IsQueuePaused(); })) << c.status;
        Step(5);
        EXPECT_EQ(Item(key)->status, c.itemAfter) << c.status;
        EXPECT_EQ(ui->asked, c.popupAsked) << c.status;
        Heard other;
        QueueScripted(endpoint + "-later", Answer::Envelope(200, Variant::MakeTable()), other);
        StepSeconds(60.0);
        EXPECT_EQ(Calls(endpoint), 1u) << c.status;
        EXPECT_EQ(Calls(endpoint + "-later"), 0u) << c.status;
        EXPECT_TRUE(heard.events.empty() && other.events.empty()) << c.status;
    }
}

TEST_F(StatusPolicyTest, AnUnansweredRequestIsRetriedAfterAGrowingPauseCappedAtThirtySeconds)
{
    StartServer();
    Heard heard;
    testsupport::LogCapture log;
    backend.Script("GET", "down", Answer::ClosedConnection(), testsupport::StandInBackend::ALWAYS);
    const std::string key = QueueScripted("down", Answer::ClosedConnection(), heard);
    const std::vector<double> pauses = {0.5, 1, 2, 4, 8, 16, 30, 30};
    for (std::size_t n = 0; n < pauses.size(); ++n)
    {
        ASSERT_TRUE(StepUntil([&] { return Item(key)->unansweredInARow == static_cast<int>(n + 1); })) << n;
        QueueItem& item = *Item(key);
        EXPECT_EQ(item.status, QueueStatus::REPEAT) << n;
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        EXPECT_NEAR(item.notBefore - now, pauses[n], 0.1) << n;
        EXPECT_EQ(server->PendingExchanges(), 0u) << n;
        // Nothing leaves before the pause is over, then the next tick sends it.
        const std::size_t sent = backend.rawRequests().size();
        StepSeconds(pauses[n] - 0.6);
        EXPECT_EQ(backend.rawRequests().size(), sent) << n;
        EXPECT_EQ(item.status, QueueStatus::REPEAT) << n;
        StepSeconds(1.1);
        EXPECT_EQ(item.status, QueueStatus::IN_PROGRESS) << n;
    }
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(server->GetRequestQueue().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u) << "the silence is said once";
    EXPECT_TRUE(log.Contains("no answer from", engine::LogLevel::Info));
}

TEST_F(StatusPolicyTest, ALateAnswerToATimedOutItemIsDropped)
{
    StartServer();
    // A slower item keeps the queue from being emptied, which would abort the late exchange.
    Heard slower;
    QueueScripted("slower",
                  Answer::Envelope(200, Variant::MakeTable()).WithDelay(std::chrono::milliseconds(900)),
                  slower);
    Heard heard;
    const std::string key = QueueScripted(
        "late", Answer::Envelope(200, Variant::MakeTable()).WithDelay(std::chrono::milliseconds(400)), heard,
        0.1f);
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    ASSERT_EQ(heard.events, std::vector<std::string>{"error"});
    EXPECT_EQ(Variant(heard.errors[0]),
              Variant(Variant::Table{{"code", -100}, {"status", "Max specified timeout reached"}}));
    EXPECT_EQ(Item(key)->status, QueueStatus::TIMEOUT);
    testsupport::LogCapture log;
    ASSERT_TRUE(StepUntil([&] { return slower.Done(); }));
    EXPECT_EQ(server->PendingExchanges(), 0u);
    EXPECT_EQ(server->ProcessingAnswers(), 0u);
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_TRUE(log.Contains("late answer to late", engine::LogLevel::Info));
    EXPECT_EQ(cache.createdFrom.size(), 1u) << "only the slower answer";
}

TEST_F(StatusPolicyTest, TheServerTimeOffsetAndFrozenModeComeFromAnswers)
{
    StartServer();
    CreatePlayer();
    const std::int64_t serverTime = 1'900'000'000'000;
    Heard timed;
    std::int64_t adjustedAtAnswer = 0;
    backend.Script("GET", "timed", Answer::Envelope(200, Variant::MakeTable()).WithTime(serverTime));
    server->QueueRequest(
        MakeRequest("GET", "timed"), "", timed.Error(),
        [&](ResponseObjectHandler*) { adjustedAtAnswer = server->GetServerAdjustedEpochTimeMills(); },
        nullptr, 0, -1.f);
    ASSERT_TRUE(StepUntil([&] { return adjustedAtAnswer != 0; }));
    EXPECT_EQ(adjustedAtAnswer, serverTime);

    struct Case
    {
        const char* name;
        Variant resources;
        bool ignoreFrozen;
        bool frozenAfter;
        bool called;
    };
    const std::vector<Case> cases = {
        {"freeze, value not read",
         Variant(Variant::Table{{"extra_data", Variant::Table{{"freeze_requests", Variant()}}}}), false, true,
         false},
        {"freeze, flagged request",
         Variant(Variant::Table{{"extra_data", Variant::Table{{"freeze_requests", false}}}}), true, true,
         true},
        {"no extra data thaws", Variant::MakeTable(), true, false, true},
        {"extra data without the key", Variant(Variant::Table{{"extra_data", Variant::Table{{"other", 1}}}}),
         true, false, true},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        const std::string endpoint = "frozen-" + std::to_string(n++);
        backend.Script("GET", endpoint, Answer::Envelope(200, c.resources));
        Heard heard;
        Server::Request request = MakeRequest("GET", endpoint);
        request.ignoreFrozenRequestsFlag = c.ignoreFrozen;
        const std::string key = Queue(std::move(request), heard);
        ASSERT_TRUE(StepUntil([&] { return Item(key) && !IsActive(Item(key)->status); })) << c.name;
        EXPECT_EQ(Item(key)->status, QueueStatus::FINISHED) << c.name;
        EXPECT_EQ(server->GetRequestsFrozen(), c.frozenAfter) << c.name;
        EXPECT_EQ(heard.Done(), c.called) << c.name;
        if (c.frozenAfter)
        {
            // While frozen, a request without the flag is answered from the cache only.
            Heard dropped;
            const std::string droppedKey = Queue(MakeRequest("GET", endpoint + "-dropped"), dropped);
            EXPECT_EQ(Item(droppedKey), nullptr) << c.name;
        }
    }
}

TEST_F(StatusPolicyTest, WithoutABackendAddressRequestsWaitOfflineAndNothingIsSent)
{
    ASSERT_TRUE(VTServer::BackendAddresses::Override("", ""));
    StartServer();
    EXPECT_EQ(server->baseURI(), "");
    Heard heard;
    testsupport::LogCapture log;
    Server::Request request = MakeRequest("GET", "anything");
    request.forceDoRequest = true;
    const std::string key = Queue(std::move(request), heard);
    StepSeconds(10.0);
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    EXPECT_EQ(Item(key)->sends, 0);
    EXPECT_EQ(server->PendingExchanges(), 0u);
    EXPECT_TRUE(backend.rawRequests().empty());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(log.Contains("no backend base address", engine::LogLevel::Info));
}

} // namespace
} // namespace backendtest
