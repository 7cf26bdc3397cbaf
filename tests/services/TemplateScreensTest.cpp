/*
 * Runs the template screens against a real bank, progress manager and play statistics, and the
 * HTTP requester against a local server. The screen tests reach their managers through the static
 * Zirodadu facade, so the fixture registers them there before it creates the canvas and the game
 * manager. They then press a screen's button or call its method and check the money, the raised
 * events and the current screen. The requester tests listen to its static events and step frames
 * until an answer or an error has come in.
 */
#include "../core/SaveStoreFixture.h"

#include "core/bank/LocalBank.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/progress/ProgressManager.h"
#include "core/stats/UseStatsManager.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "services/levels/GameManager.h"
#include "services/screens/GameScreens.h"
#include "services/screens/HTTPRequester.h"
#include "services/screens/ProjectStarterData.h"
#include "services/screens/ScreenManager.h"
#include "services/screens/TemplateComponents.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using Tazzaroll::HTTPRequester;
using VTCore::Zirodadu;
using VTGameCore::Events::GameCoreEvents;

class TemplateScreensTest : public savetest::SaveStoreTest
{
protected:
    // Order matters: the base makes the save store, the statistics are initialised with it, and
    // the facade gets the managers before any screen or game object exists that could ask for
    // them.
    void Boot() override
    {
        SaveStoreTest::Boot();
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        // The facade is given raw pointers while the fixture keeps ownership. Null fills the
        // places of services that these tests do not supply.
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
        m_progress = std::make_unique<VTGameCore::ProgressManager>();
        m_bank = std::make_unique<VTGameCore::LocalBank>();
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), m_bank.get());
        Tazzaroll::RegisterGameScreens();
        GameCoreEvents::GameStarted.Add([this] { raised.push_back("started"); });
        GameCoreEvents::GameRestarted.Add([this] { raised.push_back("restarted"); });

        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* gameObject = engine::GameObject::Create("Game");
        // The object stays inactive while the manager is added, so that m_canvas is already set
        // when activation wakes the component.
        gameObject->SetActive(false);
        gameObject->AddComponent<VTGameCore::GameManager>()->m_canvas = canvas;
        gameObject->SetActive(true);
    }
    // Releases the managers in the reverse order of Boot, and before the base shuts down, because
    // the statistics were initialised with the base's save store.
    void ShutDown() override
    {
        m_bank.reset();
        m_progress.reset();
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }

    // Gives "none" when no screen is shown, so a comparison fails with readable text instead of
    // following a null pointer.
    static std::string CurrentScreen()
    {
        auto* screen = VTUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen ? std::string(screen->TypeName()) : "none";
    }

    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<VTGameCore::ProgressManager> m_progress;
    std::unique_ptr<VTGameCore::LocalBank> m_bank;
    // Filled by the two event handlers from Boot; comparing the whole vector also catches an event
    // that is raised twice.
    std::vector<std::string> raised;
};

TEST_F(TemplateScreensTest, LevelCompletePaysTheBaseTimesTheLevelAndRestartsTheStage)
{
    // Levels count from zero, so the base of 100 is multiplied by level + 1: level 0 pays 100 and
    // level 4 pays 100 * 5 = 500.
    for (auto [level, reward] : {std::pair{0, 100}, {4, 500}})
    {
        SCOPED_TRACE(level);
        raised.clear();
        Zirodadu::GameCore()->ProgressManager()->OverrideLevel(level);
        // Both passes share one bank, so the payment is checked as a difference and not as a
        // total.
        const std::int64_t before = m_bank->FetchCurrentMoney("");
        auto* screen = engine::GameObject::Create("Complete")->AddComponent<Tazzaroll::LevelCompleteScreen>();
        Step();
        EXPECT_EQ(screen->rewardAmount(), reward);
        EXPECT_EQ(screen->GetRewardAmount(), reward);
        screen->OnButtonPressed();
        EXPECT_EQ(m_bank->FetchCurrentMoney(""), before + reward);
        EXPECT_EQ(raised, std::vector<std::string>{"restarted"});
        EXPECT_EQ(CurrentScreen(), "StartScreen");
    }
}

TEST_F(TemplateScreensTest, ResetGameRestartsWithoutAReward)
{
    auto* screen = engine::GameObject::Create("Complete")->AddComponent<Tazzaroll::LevelCompleteScreen>();
    Step();
    screen->ResetGame();
    // The bank starts empty in each test, so a balance of 0 shows that this way out of the screen
    // pays nothing, unlike the button.
    EXPECT_EQ(m_bank->FetchCurrentMoney(""), 0);
    EXPECT_EQ(raised, std::vector<std::string>{"restarted"});
}

TEST_F(TemplateScreensTest, StartGameShowsTheGamePageRaisesGameStartedAndRecordsAPlay)
{
    // The start screen is expected after the first frame, not straight after Boot.
    Step();
    ASSERT_EQ(CurrentScreen(), "StartScreen");
    auto* start =
        dynamic_cast<Tazzaroll::StartScreen*>(VTUserInterface::ScreenManager::Instance()->GetCurrentScreen());
    ASSERT_TRUE(start);
    // Read before the start, so that the test depends on the increase and not on what the count
    // was.
    const int plays = m_stats->GetNumberOfPlaysThisBoot();
    start->StartGame();
    EXPECT_EQ(CurrentScreen(), "GameScreen");
    EXPECT_EQ(raised, std::vector<std::string>{"started"});
    EXPECT_EQ(m_stats->GetNumberOfPlaysThisBoot(), plays + 1);

    auto* over = engine::GameObject::Create("Over")->AddComponent<Tazzaroll::GameOverScreen>();
    over->ResetGame();
    EXPECT_EQ(CurrentScreen(), "StartScreen");
}

TEST_F(TemplateScreensTest, DesktopAppRemovesItselfWhenItStarts)
{
    engine::GameObject* object = engine::GameObject::Create("Desktop");
    // A Ref turns null once its component is destroyed, whereas the raw pointer from AddComponent
    // would dangle and could not be tested.
    engine::Ref<Tazzaroll::DesktopApp> app = object->AddComponent<Tazzaroll::DesktopApp>();
    Step(2);
    EXPECT_FALSE(app.Get());
    // Only the component goes; the object that carried it must stay, and stay active.
    EXPECT_TRUE(object->activeSelf());
}

// The first project entry is complete. The second has a number where a string belongs and lacks
// the other fields, to show that one bad value leaves its default and does not reject the whole
// answer. The status test sends the same text with a 500.
constexpr const char* kStarterJson = R"({"projectConfigSettings": [
    {"configName": ["Release", "Debug"], "companyName": "Studio", "bundleIDAndroid": "com.studio.a",
     "bundleIDIOS": "com.studio.i", "projectDefinitions": "A;B", "generateNewKeyStore": true},
    {"companyName": 7}],
  "desktopToolSettings": {"desktopToolTips": {"toolTips": ["one", "two"]}},
  "editorToolSettings": {"socialWindowSettings": {"className": "Social", "link": "https://example.org"},
                         "keystoreSettings": {"passSuffix": "_x"}, "editorToolTips": {"toolTips": ["e"]}}})";

class HTTPRequesterTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        HTTPRequester::HTTPResponseReceived.Add([this](std::shared_ptr<Tazzaroll::ServerData> data)
                                                { responses.push_back(std::move(data)); });
        HTTPRequester::HTTPErrorReceived.Add([this](const std::string& error) { errors.push_back(error); });
    }

    // The worker answers in real time; frames run until the requester has reported.
    bool StepUntilReported()
    {
        // A real-time limit, since the answer comes from another thread: a lost one makes the
        // caller's assertion fail after ten seconds instead of hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (responses.empty() && errors.empty())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Gives the worker time to run between frames instead of spinning through them.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // An empty record that tells the requester which type to parse into. The answer arrives as a
    // ServerData pointer, so tests cast it back to check the type.
    static std::shared_ptr<const Tazzaroll::ServerData> StarterType()
    {
        return std::make_shared<Tazzaroll::ProjectStarterData>();
    }

    test::LocalHttpServer server{test::LocalHttpServer::Scheme::Http};
    std::vector<std::shared_ptr<Tazzaroll::ServerData>> responses;
    std::vector<std::string> errors;
};

TEST_F(HTTPRequesterTest, AJsonAnswerIsParsedIntoTheAskedRecord)
{
    test::LocalHttpServer::Reply reply;
    reply.body = kStarterJson;
    reply.contentType = "application/json";
    server.Answer("POST", "/starter", reply);
    HTTPRequester::PostRequest(server.Url("/starter"), StarterType());
    ASSERT_TRUE(StepUntilReported());
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_EQ(responses.size(), 1u);
    auto* data = dynamic_cast<Tazzaroll::ProjectStarterData*>(responses[0].get());
    ASSERT_TRUE(data);
    ASSERT_EQ(data->projectConfigSettings.size(), 2u);
    const Tazzaroll::ProjectConfigSettings& first = data->projectConfigSettings[0];
    EXPECT_EQ(first.configName, (std::vector<std::string>{"Release", "Debug"}));
    EXPECT_EQ(first.companyName, "Studio");
    EXPECT_EQ(first.bundleIDAndroid, "com.studio.a");
    EXPECT_EQ(first.bundleIDIOS, "com.studio.i");
    EXPECT_EQ(first.projectDefinitions, "A;B");
    EXPECT_TRUE(first.generateNewKeyStore);
    EXPECT_EQ(data->projectConfigSettings[1].companyName, ""); // a number is no string
    EXPECT_EQ(data->desktopToolSettings.desktopToolTips.toolTips, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(data->editorToolSettings.socialWindowSettings.className, "Social");
    EXPECT_EQ(data->editorToolSettings.socialWindowSettings.link, "https://example.org");
    EXPECT_EQ(data->editorToolSettings.keystoreSettings.passSuffix, "_x");
    EXPECT_EQ(data->editorToolSettings.editorToolTips.toolTips, std::vector<std::string>{"e"});

    // The other half of the exchange: one POST went out, marked as JSON although its body is
    // empty.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_TRUE(requests[0].body.empty());
}

TEST_F(HTTPRequesterTest, ARefusedConnectionRaisesTheErrorTextAndLogsIt)
{
    std::string url;
    {
        // The server lives just for this block. Its address stays in url after the port has
        // closed, so the request meets a refused connection.
        test::LocalHttpServer closed{test::LocalHttpServer::Scheme::Http};
        url = closed.Url("/gone");
    }
    testsupport::LogCapture log;
    HTTPRequester::GetData(url, StarterType());
    ASSERT_TRUE(StepUntilReported());
    EXPECT_TRUE(responses.empty());
    ASSERT_EQ(errors.size(), 1u);
    // The wording depends on the platform, so the test asks for some text here and then for the
    // same text behind the prefix in the log.
    EXPECT_FALSE(errors[0].empty());
    EXPECT_TRUE(
        log.Contains(std::string(HTTPRequester::LOG_SEND_ERROR) + errors[0], engine::LogLevel::Error));
}

TEST_F(HTTPRequesterTest, AnErrorStatusOrAMalformedAnswerRaisesTheError)
{
    struct Case
    {
        int status;
        const char* body;
        std::string error;
    };
    // The 404 and 500 rows carry valid JSON, so the status alone must cause their error. The last
    // row has a good status and fails in parsing.
    for (const Case& c : {Case{404, "{}", "HTTP 404"},
                          {500, kStarterJson, "HTTP 500"},
                          {200, "not json", HTTPRequester::ERROR_MALFORMED_ANSWER}})
    {
        SCOPED_TRACE(c.error);
        // StepUntilReported returns at once if either vector holds something, so results left from
        // the previous case would end the wait before the new answer.
        errors.clear();
        responses.clear();
        test::LocalHttpServer::Reply reply;
        reply.status = c.status;
        reply.body = c.body;
        server.Answer("POST", "/answer", reply);
        HTTPRequester::HTTPRequest(server.Url("/answer"), StarterType());
        ASSERT_TRUE(StepUntilReported());
        EXPECT_TRUE(responses.empty());
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
    }
}

TEST_F(HTTPRequesterTest, ASecondRequestReplacesTheFirst)
{
    test::LocalHttpServer::Reply slow;
    slow.body = R"({"projectConfigSettings": [{"companyName": "first"}]})";
    slow.delay = 300ms;
    server.Answer("POST", "/first", slow);
    test::LocalHttpServer::Reply fast;
    fast.body = R"({"projectConfigSettings": [{"companyName": "second"}]})";
    server.Answer("POST", "/second", fast);

    HTTPRequester::PostRequest(server.Url("/first"), StarterType());
    // Makes sure that the first request has reached the server, so the second one replaces a
    // request in flight and not one still waiting to be sent.
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    HTTPRequester::PostRequest(server.Url("/second"), StarterType());
    ASSERT_TRUE(StepUntilReported());
    // Past the first one's answer time: it never reports.
    std::this_thread::sleep_for(400ms);
    // These frames give a late answer the chance to be reported, which would make the counts below
    // fail.
    Step(3);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(errors.empty());
    auto* data = dynamic_cast<Tazzaroll::ProjectStarterData*>(responses[0].get());
    ASSERT_TRUE(data && data->projectConfigSettings.size() == 1u);
    EXPECT_EQ(data->projectConfigSettings[0].companyName, "second");
}

} // namespace
