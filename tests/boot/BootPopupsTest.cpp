/*
 * Boots the game offline and checks two popups that show over the first stage: the rating prompt
 * and the forced upgrade. Both tests enter through BootToFirstStage, which hands over the settings
 * document between two stretches of stepped time. Popups are then found by scanning for live
 * objects of their type, so the tests count instances and compare the popup's parent with the core
 * UI canvas.
 */
#include "BootFixture.h"

#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopupForceUpgrade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/glue/LocalisationKeys.h"
#include "server/Server.h"
#include "server/ServerInterface.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/rating/RatePopUp.h"
#include "services/rating/RatingAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using boottest::BootTest;
using VTCore::Zirodadu;
using Keys = Tazzaroll::LocalisationKeys;

// Has to match appstoreAndroidURL in the document that BootToFirstStage supplies, since the
// upgrade test compares the opened address with it.
constexpr const char* kStoreURL = "market://details?id=tazza";

// Offline boot to the first stage with a settings document that enables the rating prompt
// after one play and names the store page.
class BootPopupsTest : public BootTest
{
protected:
    // Returns void because the ASSERT macros need it; a failed assertion leaves only this helper,
    // not the test that called it.
    void BootToFirstStage()
    {
        Boot();
        StepSeconds(1.0);
        FreshDocument(R"({"ratingsSettings":{"enabled":true,"native":false,"showAfterXGames":1},
                          "links":{"appstoreAndroidURL":"market://details?id=tazza"}})");
        StepSeconds(12.0);
        ASSERT_TRUE(MainSceneLoaded());
    }

    static engine::Transform* CoreCanvas()
    {
        auto* ui = engine::FindObjectOfType<VTCore::CoreUIInterface>();
        return ui && ui->m_canvas ? ui->m_canvas->transform() : nullptr;
    }
};

TEST_F(BootPopupsTest, TheFirstStageWithTheConditionsMetShowsTheRatingPopupOnce)
{
    BootToFirstStage();
    const auto popups = engine::FindObjectsOfType<VTRating::RatePopUp>();
    ASSERT_EQ(popups.size(), 1u);
    const VTRating::RatePopUp* popup = popups.front();
    EXPECT_EQ(popup->transform()->parent(), CoreCanvas());
    EXPECT_EQ(popup->m_stars.size(), 5u);
    EXPECT_EQ(popup->m_content->text(),
              Zirodadu::Localisation()->GetLocalisedString(Keys::RatingWidget_PleaseRate));

    // A second request while the first popup is up must leave the count at one; the step gives an
    // extra popup a frame to appear.
    Zirodadu::Rating()->TryShowRatingPopUp();
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<VTRating::RatePopUp>().size(), 1u) << "once per install";
}

// The template lives with the boot object, so a demand for an update after the first scene is
// gone still finds it.
TEST_F(BootPopupsTest, AnUpdateDemandShowsTheForcedUpgradePopupFromTheBootTemplate)
{
    BootToFirstStage();
    auto* serverInterface = engine::FindObjectOfType<VTServer::ServerInterface>();
    ASSERT_NE(serverInterface, nullptr);
    const engine::GameObject* model = serverInterface->GetForceUpgradePopUp();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->activeInHierarchy());

    Boots()->server()->ProcessUpdateAvailable();
    Step();
    const auto shown = engine::FindObjectsOfType<VTServer::PopupForceUpgrade>();
    ASSERT_EQ(shown.size(), 1u);
    engine::GameObject* popup = shown.front()->gameObject();
    // Exactly one popup that is not the model means a separate object was shown, and that the
    // inactive template is not counted.
    EXPECT_NE(popup, model);
    EXPECT_EQ(popup->transform()->parent(), CoreCanvas());

    Zirodadu::LocalisationAccess* texts = Zirodadu::Localisation();
    for (const auto& [path, key] : {std::pair{"Panel/Title", Keys::ForceUpgrade_Title},
                                    std::pair{"Panel/BodyText", Keys::ForceUpgrade_Body},
                                    std::pair{"Panel/UpgradeButton/Label", Keys::ForceUpgrade_Button}})
    {
        SCOPED_TRACE(path);
        engine::Transform* part = popup->transform()->Find(path);
        ASSERT_NE(part, nullptr);
        const std::string text = part->gameObject()->GetComponent<engine::Text>()->text();
        EXPECT_EQ(text, texts->GetLocalisedString(key));
        // If the lookup handed back the key itself, both sides above would still agree, so this
        // also demands a real text.
        EXPECT_NE(text, key);
    }

    // The list of opened addresses keeps growing, so the click is measured against the count just
    // before it.
    const std::size_t opened = engine::Application::openedURLs().size();
    popup->transform()->Find("Panel/UpgradeButton")->gameObject()->GetComponent<engine::Button>()->Click();
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(), kStoreURL);
    StepSeconds(1.0);
    EXPECT_EQ(engine::FindObjectsOfType<VTServer::PopupForceUpgrade>().size(), 1u) << "the popup stays open";
}

} // namespace
