/*
 * Follows popups from ShowPopup to their destruction: placement on the canvas, the count of active
 * popups, the events, the sounds and the analytics calls. Closing runs in stages: sound and
 * analytics event at once, then the outro if there is one, then the caller's callback, and last
 * the drop in the count and the destruction. The tests step frames of fixed length to stop between
 * these stages. RecordingPopUpServices lists the service calls in order, and the fixture collects
 * the popup events.
 */
#include "CoreUITestScene.h"

#include "analytics/AnalyticsAccess.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/SplashScreenUI.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioAccess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using VTCore::PopUpBase;
using VTCore::PopUpInfo;
using VTCore::Zirodadu;
using Templates = VTCore::CorePopupTemplates;
namespace Events = VTCore::Events;

constexpr float kDt = 1.f / 60.f;

class PopupTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene.Build();
        services.InstallNow();
        // Even with a null argument these calls matter: sounds and analytics events reach the
        // recording services only when both accesses have been initialised.
        Zirodadu::InitialiseAudioZirodadu(nullptr);
        Zirodadu::InitialiseAnalyticsZirodadu(nullptr);
        Events::CoreEvents::PopupShown.Add([this](PopUpBase* p) { shown.push_back(p); });
        Events::CoreEvents::PopupClosed.Add([this](PopUpBase* p) { closed.push_back(p); });
        Events::UIEvents::PopUpClosed.Add([this](int count) { closedCounts.push_back(count); });
    }

    // Returns null when no popup could be shown, for instance without a canvas.
    PopUpInfo* ShowInfo(std::function<void()> closedCallback = {})
    {
        return PopUpBase::ShowPopup<PopUpInfo>(Templates::INFO_POPUP_PATH, std::move(closedCallback));
    }

    coretest::CoreUITestScene scene;
    coretest::RecordingPopUpServices services;
    std::vector<PopUpBase*> shown, closed;
    // Holds the count that comes with each PopUpClosed event, which is the number of popups still
    // active afterwards.
    std::vector<int> closedCounts;
};

TEST_F(PopupTest, ShowPopupPutsTheCopyOnTopOfTheCoreCanvasAndCountsIt)
{
    engine::GameObject::Create("Hud", scene.canvas->transform());
    std::vector<int> shownCounts;
    Events::UIEvents::PopUpShown.Add([&](int count) { shownCounts.push_back(count); });

    PopUpInfo* popup = ShowInfo();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), scene.canvas->transform());
    // Hud takes index 0, so index 1 is the last sibling, and the last sibling is drawn on top.
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(shown, (std::vector<PopUpBase*>{popup}));
    EXPECT_EQ(shownCounts, (std::vector<int>{1}));
    // Without a localisation service the template shows its keys.
    EXPECT_EQ(popup->m_bodyText->text(), Templates::KEY_NO_CONNECTION);
}

TEST_F(PopupTest, NoCanvasOrNoPopupOfTheTypeAnswersNoneAndCountsNothing)
{
    // The info template has no SplashScreenUI component, so its copy is made before the lookup
    // fails.
    EXPECT_EQ(PopUpBase::ShowPopup<VTCore::SplashScreenUI>(Templates::INFO_POPUP_PATH, {}), nullptr);
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpInfo>("Popups/Missing", {}), nullptr);
    scene.ui->m_canvas = nullptr;
    EXPECT_EQ(ShowInfo(), nullptr);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_TRUE(shown.empty());

    // The copies made stay where they were; destroying them leaves the count alone.
    const auto copies = engine::FindObjectsOfType<PopUpInfo>();
    // Two of the three failed calls left a copy: the one with the wrong type and the one without a
    // canvas. The missing path had nothing to copy.
    ASSERT_EQ(copies.size(), 2u);
    for (PopUpInfo* copy : copies)
        engine::Destroy(copy->gameObject());
    Step();
    // A popup that was never counted must not be subtracted, or the count would drop to -2 here.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_TRUE(closed.empty());
}

TEST_F(PopupTest, CloseWithOutroClosesTheEventAtOnceAndTheCallbackWhenTheOutroEnds)
{
    int callbacks = 0;
    int countSeenByCallback = -1;
    PopUpInfo* popup = ShowInfo(
        [&]
        {
            ++callbacks;
            countSeenByCallback = PopUpBase::NumPopupsActive();
        });
    popup->CreateSchema();
    Step(30, kDt); // the intro plays out
    // The raw pointer dangles once the popup is destroyed; the Ref turns false and can still be
    // asked.
    const engine::Ref<PopUpInfo> ref(popup);

    popup->Close(true);
    // The analytics event, key 0, is closed inside Close, although the popup stays on screen for
    // its outro.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"open VTCore.PopUpInfo", "sound", "close 0 "}));
    EXPECT_EQ(callbacks, 0);
    // The animator needs a frame before it reports the outro as its current animation.
    Step(1, kDt);
    EXPECT_EQ(popup->GetComponent<VTCore::UIAnimator>()->GetCurrentAnim(), "Outro");
    EXPECT_EQ(callbacks, 0);

    // One frame has already passed since Close. The limit of 60 makes an outro that never ends
    // fail the test and not hang it.
    int frames = 1;
    while (callbacks == 0 && frames < 60)
    {
        Step(1, kDt);
        ++frames;
    }
    EXPECT_EQ(callbacks, 1);
    // The callback must not come early: the frames times 1/60 s have to cover the whole
    // transition.
    EXPECT_GE(frames * kDt, Templates::TRANSITION_LENGTH);
    // The callback runs before the popup is taken off the count, so it still sees its own popup as
    // active.
    EXPECT_EQ(countSeenByCallback, 1);
    EXPECT_FALSE(ref) << "destroyed at the end of the frame that ended the outro";
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(closedCounts, (std::vector<int>{0}));
    Step(30, kDt);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PopupTest, PopupWithoutOutroClosesAtOnceAndWithoutSoundWhenAsked)
{
    int callbacks = 0;
    auto* splash = PopUpBase::ShowPopup<VTCore::SplashScreenUI>(Templates::SPLASH_PATH, [&] { ++callbacks; });
    ASSERT_NE(splash, nullptr);
    const engine::Ref<VTCore::SplashScreenUI> ref(splash);
    splash->Close(false);
    // With no outro to wait for, the callback runs inside Close itself, before any frame.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(services.Count("sound"), 0);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopupTest, AnalyticsEventIsOpenedOnceAndClosedOnlyWhenOpen)
{
    PopUpInfo* plain = ShowInfo();
    EXPECT_EQ(plain->GetSchema(), nullptr);
    plain->Close(false);
    EXPECT_TRUE(services.calls.empty()) << "no event, no analytics call";

    PopUpInfo* popup = ShowInfo();
    popup->CreateSchema();
    // The second call finds the event open and does nothing, so there is one "open" entry, and the
    // next popup gets key 1.
    popup->CreateSchema();
    EXPECT_EQ(services.Count("open VTCore.PopUpInfo"), 1);
    EXPECT_EQ(popup->analyticSchemaKey(), 0);
    auto* schema = static_cast<coretest::RecordingPopUpServices::Schema*>(popup->GetSchema());
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->popupType, "VTCore.PopUpInfo");

    // The close button marks an event without a close type, and keeps one already set.
    popup->OnClosedPopUpPressed();
    EXPECT_EQ(services.calls.back(), "close 0 Close");
    PopUpInfo* accepted = ShowInfo();
    accepted->CreateSchema();
    accepted->GetSchema()->SetCloseType("accept");
    accepted->OnClosedPopUpPressed();
    EXPECT_EQ(services.calls.back(), "close 1 accept");
}

TEST_F(PopupTest, WithoutTheAnalyticsAccessNoEventIsOpened)
{
    RestartEngine();
    scene.Build();
    services.InstallNow();
    PopUpInfo* popup = ShowInfo();
    popup->CreateSchema();
    // -1 means that no event is open; 0 is a valid key, the first one given out.
    EXPECT_EQ(popup->analyticSchemaKey(), -1);
    popup->Close(true);
    EXPECT_TRUE(services.calls.empty()) << "no sound either without the audio access";
}

TEST_F(PopupTest, BackButtonClosesOnlyALonePopupThatAllowsIt)
{
    int closedFirst = 0, closedSecond = 0;
    PopUpInfo* first = ShowInfo([&] { ++closedFirst; });
    ShowInfo([&] { ++closedSecond; });
    Events::CoreEvents::SendSystemBackPressedEvent();
    Step(60, kDt);
    // With two popups open the back button closes neither, not even the upper one.
    EXPECT_EQ(closedFirst + closedSecond, 0);

    first->Close(false);
    // 60 frames are 1 s, enough for the outro. Until it ends, the first popup still counts and
    // would block the back button.
    Step(60, kDt);
    Events::CoreEvents::SendSystemBackPressedEvent();
    Step(60, kDt);
    EXPECT_EQ(closedSecond, 1);

    auto* gate = PopUpBase::ShowPopup<VTCore::Network::PopUpForceConnection>(
        Templates::FORCE_CONNECTION_POPUP_PATH, {});
    ASSERT_NE(gate, nullptr);
    // Closing plays its sound at once, so an unchanged count right after the event shows that no
    // close has begun.
    const int sounds = services.Count("sound");
    Events::CoreEvents::SendSystemBackPressedEvent();
    EXPECT_EQ(services.Count("sound"), sounds) << "not closing";
    // Kept short, because this popup closes itself after a while when there is a connection.
    Step(10, kDt);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(PopupTest, InfoPopupThroughTheFacadeKeepsOrReplacesItsBodyText)
{
    int closedCalls = 0;
    Zirodadu::Core()->ShowPopUpInfo([&] { ++closedCalls; });
    Zirodadu::Core()->ShowPopUpInfo({}, "Try again later");
    // The facade calls are made for their effect, so the popups are looked up here; the checks
    // rely on getting them in the order they were shown.
    const auto popups = engine::FindObjectsOfType<PopUpInfo>();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->m_bodyText->text(), Templates::KEY_NO_CONNECTION);
    EXPECT_EQ(popups[1]->m_bodyText->text(), "Try again later");

    auto* okay =
        popups[0]->transform()->Find("Panel/OkayButton")->gameObject()->GetComponent<engine::Button>();
    EXPECT_TRUE(okay->Click());
    EXPECT_EQ(services.Count("sound"), 1);
    Step(60, kDt);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(PopupTest, OutroOfAnInactivePopupNeverFinishes)
{
    int callbacks = 0;
    PopUpInfo* popup = ShowInfo([&] { ++callbacks; });
    popup->gameObject()->SetActive(false);
    // The outro does not advance on an inactive object, so neither the callback nor the drop in
    // the count comes, even after 2 s. Code that hides a popup before closing it must not wait for
    // the callback.
    popup->Close(false);
    Step(120, kDt);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(PopupTest, ForceConnectionPopupClosesItselfOnceConnected)
{
    int callbacks = 0;
    auto* gate = PopUpBase::ShowPopup<VTCore::Network::PopUpForceConnection>(
        Templates::FORCE_CONNECTION_POPUP_PATH, [&] { ++callbacks; });
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::Text>()->text(),
              Templates::KEY_FORCE_CONNECTION_TITLE);
    // Without the connection gate the core access reports no airplane mode: connected.
    Step(30, kDt);
    // Half a second in, the popup has not begun to close: it stays up for a moment even when the
    // connection is there.
    EXPECT_EQ(services.Count("sound"), 0);
    Step(60, kDt);
    EXPECT_EQ(services.Count("sound"), 1);
    // The 90 frames in all, 1.5 s, cover both that wait and the outro, since the callback comes
    // only after the outro.
    EXPECT_EQ(callbacks, 1);
}

} // namespace
