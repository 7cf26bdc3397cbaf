/*
 * Runs the survey manager on a booted save store with use statistics, a settings feed and recorded
 * analytics, and checks when a survey is offered, what opening and closing it counts, and how the
 * feedback button reacts. Configure writes the thresholds into a document and delivers it; the
 * tests then question the manager through the facade and read the saved counters back. Restart
 * saves, shuts everything down and boots again over the same data, so boot counts and survey
 * counters carry on while the services are new.
 */
#include "SaveStoreFixture.h"
#include "analytics/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/stats/UseStatsManager.h"
#include "core/survey/SurveyButton.h"
#include "core/survey/SurveyManager.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "platform/webview/WebView.h"
#include "settings/sections/GameSettings.h"
#include "support/RecordingAnalytics.h"
#include "support/SettingsFeed.h"

namespace
{
using VTCore::BucketGameCore;
using VTCore::Zirodadu;
using VTGameCore::SurveyManager;

class SurveyTest : public savetest::SaveStoreTest
{
protected:
    // Also runs on every Restart. The base boots first because the statistics are initialised with
    // the save store it creates.
    void Boot() override
    {
        SaveStoreTest::Boot();
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        Zirodadu::Reset();
        m_feed.emplace();
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, nullptr, nullptr);
        m_analytics = std::make_unique<testsupport::RecordingAnalytics>();
        // Delivers the document kept from the last Configure, so the thresholds hold again after a
        // restart. On the first boot it is still empty, which is the "no settings yet" case.
        m_feed->Deliver(m_settings);
    }
    // Undoes Boot from the outside in: the facade holds raw pointers to the statistics and the
    // save store, so it is reset before either is destroyed, and the statistics go before the
    // store they were given.
    void ShutDown() override
    {
        Zirodadu::Reset();
        m_analytics.reset();
        m_feed.reset();
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }

    static SurveyManager& Survey() { return *Zirodadu::GameCore()->GetSurveyManager(); }
    // A counter that was never written reads as 0.
    int Counter(const char* key) const { return Zirodadu::Core()->GetInt(key, 0); }

    // The first pair of thresholds applies until the survey has been shown once, the loop pair
    // afterwards, and both boots and games must be satisfied. A threshold of 0 holds nothing back,
    // so Configure(3, 0, 0) offers the survey at once. The section is rebuilt on each call, so no
    // value of an earlier one carries over.
    void Configure(int times, int firstBoots, int loopBoots, int firstGames = 0, int loopGames = 0,
                   std::optional<std::string> url = "https://survey.example/form")
    {
        auto& s = m_settings.surveyGameSettings.emplace();
        s.enabled = true;
        s.surveyUrl = std::move(url);
        s.timesToShowSurvey = times;
        s.firstShowAfterXBoots = firstBoots;
        s.loopShowAfterXBoots = loopBoots;
        s.firstShowAfterXGames = firstGames;
        s.loopShowAfterXGames = loopGames;
        m_feed->Deliver(m_settings);
    }

    // Lives as long as the fixture, not the boot, and so survives Restart.
    VTGameSettings::GameSettings m_settings;
    // The settings manager behind the facade: the survey hears each document it accepts.
    std::optional<testsupport::SettingsFeed> m_feed;
    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<testsupport::RecordingAnalytics> m_analytics;
};

TEST_F(SurveyTest, OffersFollowTheBootAndGameRules)
{
    EXPECT_FALSE(Survey().CanShowSurvey()); // no settings yet
    Configure(0, 0, 0);
    EXPECT_FALSE(Survey().CanShowSurvey()); // shown at most zero times

    // At most two showings, the first from boot 3 and the next two boots later. Boots 1 and 2 fall
    // short and boot 3 passes; once shown there, boot 4 is 4 - 3 = 1 boot on and fails, and boot 5
    // passes.
    Configure(2, 3, 2);
    EXPECT_EQ(m_stats->GetNumberOfBoots(), 1);
    EXPECT_FALSE(Survey().CanShowSurvey());
    Restart();
    EXPECT_FALSE(Survey().CanShowSurvey());
    Restart();
    EXPECT_TRUE(Survey().CanShowSurvey()); // third boot
    Survey().ShowSurvey();
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_BOOT_COUNT_LAST_SHOWN), 3);
    Survey().CloseSurvey();
    EXPECT_FALSE(Survey().CanShowSurvey());
    Restart();
    EXPECT_FALSE(Survey().CanShowSurvey());
    Restart();
    EXPECT_TRUE(Survey().CanShowSurvey()); // two boots after the one it was shown in

    // Games count from zero at every boot.
    Configure(5, 0, 0, 1, 2);
    EXPECT_FALSE(Survey().CanShowSurvey()); // shown once already: the loop threshold holds
    // Two plays reach the loop threshold of 2; the first threshold of 1 would have been met after
    // a single one.
    m_stats->RecordANewPlay();
    m_stats->RecordANewPlay();
    EXPECT_TRUE(Survey().CanShowSurvey());
    Restart();
    // The saved showing still selects the loop threshold, but the plays are back at 0 of 2.
    EXPECT_FALSE(Survey().CanShowSurvey());
}

TEST_F(SurveyTest, TheOpenSurveyInjectsItsCloseButtonAndBothCloseWaysCount)
{
    Configure(3, 0, 0);
    Survey().ShowSurvey();
    platform::WebView* view = Survey().webView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->gameObject()->name(), SurveyManager::SURVEY_OBJECT_NAME);
    EXPECT_EQ(view->url(), "https://survey.example/form");
    EXPECT_TRUE(view->isShown());
    EXPECT_EQ(view->toolbar().doneButtonText, "Exit");
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_TIMES_SHOWN), 1);
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_GAME_POPUP_TIMES_SHOWN), 1);
    // A fresh install's first event brings the install event with it.
    EXPECT_EQ(m_analytics->Names(), (std::vector<std::string>{"player_install", "survey_shown"}));

    // The close button is added only when the page has finished loading: one script that defines
    // initXButton, then a call to it.
    view->FinishPage();
    ASSERT_EQ(view->addedScripts().size(), 1u);
    EXPECT_NE(view->addedScripts()[0].find("initXButton"), std::string::npos);
    EXPECT_EQ(view->evaluatedScripts(), std::vector<std::string>{"initXButton();"});
    // Other messages from the page leave the survey open; only the button's own message closes it.
    view->SendPageMessage("vantoro://something_else");
    EXPECT_TRUE(Survey().webView());
    view->SendPageMessage("vantoro://x_button");
    EXPECT_FALSE(Survey().webView());
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_TIMES_CLOSED), 1);
    Step();

    Survey().ShowSurvey();
    // The earlier pointer belongs to the view that was closed, so the new one is fetched.
    view = Survey().webView();
    ASSERT_TRUE(view);
    view->FinishPage();
    EXPECT_FALSE(view->PressDone()); // the manager closes it
    EXPECT_FALSE(Survey().webView());
    // The toolbar's button adds to the same counter as the injected one, taking it from 1 to 2.
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_TIMES_CLOSED), 2);
    Step();
    EXPECT_FALSE(engine::GameObject::Find(SurveyManager::SURVEY_OBJECT_NAME));
}

TEST_F(SurveyTest, ASurveyWithoutAnAddressIsNeitherCountedNorReported)
{
    // A missing address and an empty one must behave alike.
    for (const std::optional<std::string>& url :
         {std::optional<std::string>(), std::optional<std::string>("")})
    {
        Configure(3, 0, 0, 0, 0, url);
        Survey().ShowSurvey();
        Step();
        EXPECT_FALSE(Survey().webView());
        EXPECT_FALSE(engine::GameObject::Find(SurveyManager::SURVEY_OBJECT_NAME));
    }
    m_feed->DeliverEmpty();
    Survey().ShowSurvey();
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_TIMES_SHOWN), 0);
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_GAME_POPUP_TIMES_SHOWN), 0);
    // Not even the install event is there, though it would have come along with the first event
    // sent.
    EXPECT_TRUE(m_analytics->events.empty());
}

TEST_F(SurveyTest, TheFeedbackButtonShowsOnlyWhenOfferedAndOpensOnlyOnline)
{
    auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<VTGameCore::SurveyButton>();
    Step();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    Configure(3, 0, 0);
    auto* button = engine::GameObject::Create("Feedback")->AddComponent<VTGameCore::SurveyButton>();
    Step();
    EXPECT_TRUE(button->gameObject()->activeSelf());

    // The button stays visible offline, but pressing it neither opens the survey nor uses up one
    // of its showings.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    button->ButtonGiveFeedbackPressed();
    EXPECT_FALSE(Survey().webView());
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_TIMES_SHOWN), 0);

    // A carrier connection is enough to count as online.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    button->ButtonGiveFeedbackPressed();
    EXPECT_TRUE(Survey().webView());
    EXPECT_EQ(Counter(BucketGameCore::SURVEY_TIMES_SHOWN), 1);
}

} // namespace
