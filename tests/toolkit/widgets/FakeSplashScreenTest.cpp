/*
 * Checks that the splash screen covers the game, shows the localised loading text and removes
 * itself when the level-generated event is sent.
 */
#include "toolkit/widgets/FakeSplashScreen.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"
#include "toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

namespace
{

using VTGameCore::Events::GameCoreEvents;

class FakeSplashScreenTest : public toolkittest::ToolkitTest
{
};

TEST_F(FakeSplashScreenTest, ItCoversUntilTheLevelIsGenerated)
{
    // Taken before the splash exists, so the last check can compare against it.
    const size_t listeners = GameCoreEvents::LevelGeneratedEvent.Count();
    auto* cover = engine::RectTransform::Create("Splash")->gameObject();
    auto* group = cover->AddComponent<engine::CanvasGroup>();
    // Starts low so that the 1 read below must come from the splash, which sets it while being
    // added.
    group->SetAlpha(0.2f);
    auto* label = engine::RectTransform::Create("Loading", cover->transform())
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    // The reference turns false once the component is destroyed, where a raw pointer would dangle.
    engine::Ref<DEZarudiza::FakeSplashScreen> splash(cover->AddComponent<DEZarudiza::FakeSplashScreen>());
    EXPECT_EQ(group->alpha(), 1.f);
    // Set only after the component has woken; the text is filled in during the steps.
    splash->m_loadingText = label;
    Step(10);
    EXPECT_EQ(label->text(), VTCore::Zirodadu::Localisation()->GetLocalisedString("LoadingScreen.Loading"));
    EXPECT_FALSE(label->text().empty());
    ASSERT_TRUE(splash);

    GameCoreEvents::SendLevelGeneratedEvent();
    Step();
    EXPECT_FALSE(splash);
    EXPECT_EQ(GameCoreEvents::LevelGeneratedEvent.Count(), listeners) << "it leaves the event when it goes";
}

} // namespace
