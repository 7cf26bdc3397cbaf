/*
 * Tests when the rating prompt appears and what its popup does with the stars and buttons. The
 * fixture boots a small core around a save store, so a test can end one process and start another
 * on the same data. StageLoad is the usual route to the prompt: it counts a play, asks the manager
 * through the facade and runs a frame. The popup tests start from a prompt obtained that way,
 * while the template tests open the popup directly and click its buttons.
 */
#include "services/rating/RatePopUp.h"
#include "services/rating/RatePopUpTemplate.h"
#include "services/rating/RatingAccess.h"
#include "services/rating/RatingInterface.h"
#include "services/rating/RatingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/queue/EventsQueue.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/Application.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/review/ReviewService.h"
#include "settings/SettingsManagerFixture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using VTCore::Zirodadu;
using VTRating::RatePopUp;
using VTRating::RatingsManager;

namespace
{

constexpr const char* kPopupPath = "Test/RatePopUp";

// A rating popup template: five stars, texts, the main button and the input-blocking layer.
void BuildRatePopUp(engine::GameObject& root)
{
    auto* popup = root.AddComponent<RatePopUp>();
    for (int i = 0; i < 5; ++i)
    {
        // These stars carry no Button, so tests using this template call OnStarPressed themselves.
        auto* star = engine::GameObject::Create("Star" + std::to_string(i), root.transform())
                         ->AddComponent<VTCore::UIAnimator>();
        popup->m_stars.push_back(star);
    }
    const auto text = [&](const char* name)
    { return engine::GameObject::Create(name, root.transform())->AddComponent<engine::Text>(); };
    popup->m_title = text("Title");
    popup->m_content = text("Content");
    popup->m_button = engine::GameObject::Create("Button", root.transform());
    popup->m_buttonText =
        engine::GameObject::Create("ButtonText", popup->m_button->transform())->AddComponent<engine::Text>();
    popup->m_lockInputLayer = engine::GameObject::Create("Lock", root.transform());
    popup->m_lockInputLayer->SetActive(false);
}

class RatingTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Resources::RegisterPrefab(kPopupPath, &BuildRatePopUp);
        Boot();
    }
    void TearDown() override
    {
        // The version is static state that NextProcess may have changed, so it is put back for the
        // next test.
        VTCore::Application::SetApplicationVersion(VTCore::Application::BUILD_VERSION);
        EngineTest::TearDown();
    }

    // The save store comes first because the play statistics are initialised with it. The facade
    // is handed raw pointers while the fixture keeps ownership, so these objects must outlive any
    // call made through it. Settings are not installed here; a test calls UseSettings itself, and
    // again after NextProcess.
    void Boot()
    {
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        auto* ui = root->AddComponent<VTCore::CoreUIInterface>();
        ui->m_canvas = engine::RectTransform::Create("CoreCanvas", root->transform())
                           ->gameObject()
                           ->AddComponent<engine::Canvas>();
        m_coreUI = std::make_unique<VTCore::CoreUI>();
        m_coreUI->Initialise(ui);
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr,
                                         m_coreUI.get(), nullptr, nullptr, nullptr, nullptr);
        m_rating = root->AddComponent<VTRating::RatingInterface>();
        m_rating->m_prefabRatingPopUp = kPopupPath;
        m_manager = std::make_unique<RatingsManager>(m_rating);
        Zirodadu::InitialiseRatingZirodadu(m_manager.get());
    }

    // Saves as a pause does and starts the next process on the same data.
    void NextProcess(const char* version = VTCore::Application::BUILD_VERSION)
    {
        m_save->Save();
        // The manager and the statistics go before the save store, because the statistics were
        // given a pointer to it.
        m_manager.reset();
        m_stats.reset();
        m_save.reset();
        RestartEngine();
        VTCore::Application::SetApplicationVersion(version);
        engine::Resources::RegisterPrefab(kPopupPath, &BuildRatePopUp);
        Boot();
    }

    void UseSettings(const std::string& json)
    {
        m_start.document = settingstest::ParseSettings(json);
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
    }

    // A stage load as the game does it: count the play, ask for the prompt.
    void StageLoad()
    {
        m_stats->RecordANewPlay();
        Zirodadu::Rating()->TryShowRatingPopUp();
        Step();
    }

    static RatePopUp* Popup() { return engine::FindObjectOfType<RatePopUp>(); }
    bool Shown() const { return m_save->GetBool("RATING_SHOWN", "", false); }

    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<VTCore::CoreUI> m_coreUI;
    VTRating::RatingInterface* m_rating = nullptr;
    std::unique_ptr<RatingsManager> m_manager;
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
};

// The prompt is due from the second play. With a threshold of 4, three stars count as low and four
// as high.
constexpr const char* kEnabled =
    R"({"ratingsSettings":{"enabled":true,"showAfterXGames":2,"ratingReviewThreshold":4},
    "links":{"appstoreAndroidURL":"market://details?id=tazza"}})";

TEST_F(RatingTest, DefaultSettingsNeverShowThePrompt)
{
    UseSettings("{}");
    // Four plays are twice what kEnabled asks for, so a missing prompt is not due to too few
    // plays.
    for (int i = 0; i < 4; ++i)
        StageLoad();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Shown());
}

TEST_F(RatingTest, ShowsAtTheSecondPlayAndNeverAgain)
{
    UseSettings(kEnabled);
    StageLoad();
    EXPECT_EQ(Popup(), nullptr) << "one play";
    EXPECT_FALSE(Shown());
    StageLoad();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown());

    engine::DestroyImmediate(Popup()->gameObject());
    NextProcess();
    UseSettings(kEnabled);
    StageLoad();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RatingTest, AnUpdatedInstallNeverShowsThePrompt)
{
    NextProcess("99.1.0");
    UseSettings(kEnabled);
    // Three plays exceed the required two; what holds the prompt back is that the saved data began
    // under another version.
    for (int i = 0; i < 3; ++i)
        StageLoad();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RatingTest, NothingShownLeavesThePromptForLater)
{
    UseSettings(kEnabled);
    // The path is read when the prompt is due, not when the manager is built, so clearing it now
    // takes effect. The second load reaches the required two plays but has nothing to show, and
    // the flag must stay unset or the third load could not try again.
    m_rating->m_prefabRatingPopUp.clear();
    StageLoad();
    StageLoad();
    EXPECT_FALSE(Shown()) << "no template: nothing was shown";

    m_rating->m_prefabRatingPopUp = kPopupPath;
    StageLoad();
    EXPECT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown());
}

TEST_F(RatingTest, NativeReviewIsMarkedOnlyWhenItsFlowLaunches)
{
    UseSettings(R"({"ratingsSettings":{"enabled":true,"native":true,"showAfterXGames":1}})");
    platform::review::ReviewManager::SetRequestError(platform::review::ReviewErrorCode::ErrorRequestingFlow);
    StageLoad();
    Step(2);
    EXPECT_EQ(platform::review::ReviewManager::RequestCount(), 1);
    EXPECT_EQ(platform::review::ReviewManager::LaunchCount(), 0);
    EXPECT_FALSE(Shown());

    platform::review::ReviewManager::SetRequestError(platform::review::ReviewErrorCode::NoError);
    // The failed request left the flag unset, so this load asks again, and the launch then sets
    // it.
    StageLoad();
    Step(2);
    EXPECT_EQ(platform::review::ReviewManager::LaunchCount(), 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Popup(), nullptr);
}

class RatePopUpTest : public RatingTest
{
protected:
    // Two loads meet showAfterXGames in kEnabled. A failed ASSERT here makes the test framework
    // skip the test body, so tests can use m_popup unchecked. After the popup closes that pointer
    // is stale, and Popup() must be asked instead.
    void SetUp() override
    {
        RatingTest::SetUp();
        UseSettings(kEnabled);
        StageLoad();
        StageLoad();
        m_popup = Popup();
        ASSERT_NE(m_popup, nullptr);
        Step();
    }
    std::string Content() const { return m_popup->m_content->text(); }
    bool ButtonShown() const { return m_popup->m_button->activeSelf(); }

    RatePopUp* m_popup = nullptr;
};

TEST_F(RatePopUpTest, StartsAskingWithTheButtonHidden)
{
    EXPECT_EQ(m_popup->m_title->text(), "RatingWidget.Title");
    EXPECT_EQ(Content(), "RatingWidget.PleaseRate");
    EXPECT_FALSE(ButtonShown());
}

TEST_F(RatePopUpTest, ALowRatingOffersFeedbackLaterAndCanStillBeRaised)
{
    m_popup->OnStarPressed(3);
    EXPECT_EQ(Content(), "RatingWidget.Low");
    // The feedback button appears between 1.4 and 1.6 seconds after a low rating, as this test and
    // the next one bracket it. Stopping at 1.4 leaves the rating open to change.
    StepSeconds(1.4f, 0.1f);
    EXPECT_FALSE(ButtonShown());

    m_popup->OnStarPressed(5);
    EXPECT_EQ(Content(), "RatingWidget.HighPrize");
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(m_popup->m_buttonText->text(), "RatingWidget.Rate");
    // Two more seconds bring the time since the first star to 3.4, well past the point where that
    // rating's routine would have relabelled the button.
    StepSeconds(2.f, 0.1f);
    EXPECT_EQ(m_popup->m_buttonText->text(), "RatingWidget.Rate")
        << "the stopped feedback routine stays stopped";

    m_popup->OnStarPressed(1);
    EXPECT_EQ(m_popup->rating(), 5) << "rated: further stars are ignored";
}

TEST_F(RatePopUpTest, ALowRatingShowsTheFeedbackButtonAfterItsDelay)
{
    m_popup->OnStarPressed(3);
    StepSeconds(1.6f, 0.1f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(m_popup->m_buttonText->text(), "RatingWidget.Feedback");
    m_popup->OnStarPressed(5);
    EXPECT_EQ(m_popup->rating(), 3);

    m_popup->OnConfirmPressed();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // subject and what follows it are left open.
    EXPECT_EQ(engine::Application::openedURLs().back().rfind("mailto:Feedback.EmailRecipient?subject=", 0),
              0u);
}

TEST_F(RatePopUpTest, AHighRatingOpensTheStoreAndClosesOnReturn)
{
    // Four equals the threshold, the lowest rating treated as high.
    m_popup->OnStarPressed(4);
    EXPECT_EQ(Content(), "RatingWidget.HighPrize");
    m_popup->OnConfirmPressed();
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=tazza");
    EXPECT_TRUE(m_popup->m_lockInputLayer->activeSelf());

    StepSeconds(1.f, 0.1f);
    EXPECT_NE(Popup(), nullptr) << "still waiting for the player to come back";
    // Losing and regaining focus stands for the trip to the store and back; the popup waits for it
    // before closing, and the second that follows gives it time to go.
    engine::Engine::Instance().SetApplicationFocus(false);
    engine::Engine::Instance().SetApplicationFocus(true);
    StepSeconds(1.f, 0.1f);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RatePopUpTest, ConfirmingOfflineKeepsThePopupOpen)
{
    m_popup->OnStarPressed(5);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    const std::size_t opened = engine::Application::openedURLs().size();
    m_popup->OnConfirmPressed();
    StepSeconds(1.f, 0.1f);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_EQ(engine::Application::openedURLs().size(), opened);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The framework's own rating template, shown by path as the boot scene names it.
class RatePopUpTemplateTest : public RatingTest
{
protected:
    void SetUp() override
    {
        RatingTest::SetUp();
        VTRating::RatePopUpTemplate::Register();
        m_rating->m_prefabRatingPopUp = VTRating::RatePopUpTemplate::PATH;
    }
    // Goes straight to the popup, past the manager's play count and shown flag, so a test can open
    // as many as it needs. The Step gives the new popup its first frame.
    RatePopUp* Show()
    {
        RatePopUp* popup =
            VTCore::PopUpBase::ShowPopup<RatePopUp>(VTRating::RatePopUpTemplate::PATH, nullptr);
        Step();
        return popup;
    }
    static void Click(RatePopUp* popup, const std::string& path)
    {
        engine::Transform* part = popup->transform()->Find("Panel/" + path);
        // ASSERT_NE needs a function returning void, and on failure it leaves this helper, not the
        // calling test.
        ASSERT_NE(part, nullptr) << path;
        part->gameObject()->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(RatePopUpTemplateTest, EachStarButtonRatesWithItsNumberOfStars)
{
    for (int stars = 1; stars <= VTRating::RatePopUpTemplate::STAR_COUNT; ++stars)
    {
        SCOPED_TRACE(stars);
        RatePopUp* popup = Show();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->m_stars.size(), 5u);
        // Names count from 1 and m_stars from 0: Star3 gives rating 3, filling indices 0, 1 and 2
        // and leaving 3 and 4 empty.
        Click(popup, "Star" + std::to_string(stars));
        EXPECT_EQ(popup->rating(), stars);
        StepSeconds(0.6f, 0.05f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(popup->m_stars[static_cast<std::size_t>(i)]->GetCurrentAnim(),
                      i < stars ? RatePopUp::ANIM_FILLEDIN : RatePopUp::ANIM_EMPTY)
                << "star " << i;
        engine::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(RatePopUpTemplateTest, TheConfirmAndNotNowButtonsReachThePopup)
{
    UseSettings(kEnabled);
    RatePopUp* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_title->text(), RatePopUp::TEXT_TITLE);
    EXPECT_FALSE(popup->m_button->activeSelf());
    EXPECT_FALSE(popup->m_lockInputLayer->activeSelf());

    Click(popup, "Star5");
    ASSERT_TRUE(popup->m_button->activeSelf());
    EXPECT_EQ(popup->m_buttonText->transform()->parent(), popup->m_button->transform());
    EXPECT_EQ(popup->m_buttonText->text(), RatePopUp::TEXT_RATE);
    Click(popup, "ConfirmButton");
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=tazza");
    EXPECT_TRUE(popup->m_lockInputLayer->activeSelf());

    // Closes the popup without any change of focus, although the confirm step is still waiting for
    // the player's return.
    Click(popup, "NotNowButton");
    StepSeconds(1.f, 0.1f);
    EXPECT_EQ(Popup(), nullptr);
}

// Needs no engine, as EscapeURL is static. Form encoding writes a space as a plus sign, which mail
// programs may show literally, so a space must become %20, while a real plus becomes %2B and
// cannot be confused with it.
TEST(RatingEscape, FormEncodesAndSpellsSpacesForMail)
{
    EXPECT_EQ(RatePopUp::EscapeURL("Tazza Roll: a+b & c/d"), "Tazza%20Roll%3A%20a%2Bb%20%26%20c%2Fd");
}

} // namespace
