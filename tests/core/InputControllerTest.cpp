/*
 * Checks when mouse and touch input reaches the game and when an open popup or a full-screen ad
 * holds it back. The fixture wires settings, controller, UI scene and a probe component together;
 * the tests press buttons in the engine's input system, step frames and read what the probe saw
 * through the facade. The probe is needed because a press or release is visible only during the
 * frame, and is gone again when Step returns. Ads are simulated by raising their events.
 */
#include "CoreUITestScene.h"

#include "ads/AdEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/input/CoreInputInterface.h"
#include "core/input/VTInputController.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{

using VTCore::PopUpBase;
using VTCore::Zirodadu;
using Templates = VTCore::CorePopupTemplates;

// Asks the facade during its update, as game code does; created after the controller, so it
// runs after the controller's poll.
class InputProbe : public engine::Behaviour
{
    ENGINE_COMPONENT(InputProbe, "Tests.InputProbe")
public:
    int finger = 0;
    bool down = false, held = false, up = false;
    void Update() override
    {
        // The core is looked up anew each frame, so the probe keeps working after a test has
        // destroyed the controller.
        auto* core = Zirodadu::Core();
        down = core->GetMouseButtonDown(finger);
        held = core->GetMouseButton(finger);
        up = core->GetMouseButtonUp(finger);
    }
};

class InputControllerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        settings = engine::GameObject::Create("Input")->AddComponent<VTCore::CoreInputInterface>();
        // Popups block by type. Only this one is listed, so PopUpInfo can serve as the popup that
        // does not block.
        settings->AddPopUpToStopInput<VTCore::Network::PopUpForceConnection>();
        controller =
            engine::GameObject::Create("VTInputController")->AddComponent<VTCore::VTInputController>();
        controller->Initialise(settings);
        scene.Build(controller);
        probe = engine::GameObject::Create("probe")->AddComponent<InputProbe>();
    }

    engine::InputSystem& Input() { return Engine().System<engine::InputSystem>(); }
    // Presses finger 0 and reports whether the press reached the game in that frame.
    bool PressReaches()
    {
        Input().PressMouseButton(0);
        Step();
        // Read before the release, because the next Step overwrites the probe's fields. Releasing
        // and stepping once more lets every call begin with the button up.
        const bool reached = probe->down && probe->held;
        Input().ReleaseMouseButton(0);
        Step();
        return reached;
    }

    VTCore::CoreInputInterface* settings = nullptr;
    VTCore::VTInputController* controller = nullptr;
    coretest::CoreUITestScene scene;
    InputProbe* probe = nullptr;
};

TEST_F(InputControllerTest, PressHoldAndReleaseReachTheGameForOneFrameEach)
{
    Input().PressMouseButton(0);
    Step();
    EXPECT_TRUE(probe->down);
    EXPECT_TRUE(probe->held);
    EXPECT_FALSE(controller->GetMouseButtonDown(0)) << "the press lasts until the late update";
    EXPECT_TRUE(controller->GetMouseButton(0));
    Step();
    EXPECT_FALSE(probe->down);
    EXPECT_TRUE(probe->held);
    Input().ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(probe->up);
    EXPECT_FALSE(probe->held);
}

TEST_F(InputControllerTest, FingersBeyondTheConfiguredCountAlwaysAnswerFalse)
{
    probe->finger = 1;
    // Both buttons really are down in the input system, so the false answers for finger 1 come
    // from the configured finger count.
    Input().PressMouseButton(0);
    Input().PressMouseButton(1);
    Step();
    EXPECT_FALSE(probe->down);
    EXPECT_FALSE(probe->held);
    // A negative index must be answered with false, not used for a lookup.
    EXPECT_FALSE(controller->GetMouseButton(-1));
}

TEST_F(InputControllerTest, OnlyBlockingPopupsStopInputWhileOpen)
{
    auto* info = PopUpBase::ShowPopup<VTCore::PopUpInfo>(Templates::INFO_POPUP_PATH, {});
    EXPECT_FALSE(controller->ShowingPopUp());
    EXPECT_TRUE(PressReaches());

    auto* gate = PopUpBase::ShowPopup<VTCore::Network::PopUpForceConnection>(
        Templates::FORCE_CONNECTION_POPUP_PATH, {});
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(controller->ShowingPopUp());
    EXPECT_FALSE(PressReaches());

    info->Close(false);
    // The extra frames give the popup time to finish closing before input is tried again.
    Step(30);
    EXPECT_FALSE(PressReaches()) << "closing the other popup leaves input blocked";

    // The popup is destroyed without being closed first. The block has to end this way too, or
    // input would stay dead after a popup vanished.
    engine::Destroy(gate->gameObject());
    Step();
    EXPECT_FALSE(controller->ShowingPopUp());
    EXPECT_TRUE(PressReaches());
}

TEST_F(InputControllerTest, FullScreenAdBlocksInputUntilShownFailedOrAPopupClosed)
{
    VTAds::AdEvents::SendAdStartedShowEvent();
    EXPECT_FALSE(PressReaches());
    VTAds::AdEvents::SendAdShownEvent("level_end");
    EXPECT_TRUE(PressReaches());

    VTAds::AdEvents::SendAdStartedShowEvent();
    VTAds::AdEvents::SendAdFailedShowEvent();
    EXPECT_TRUE(PressReaches());

    VTAds::AdEvents::SendAdStartedShowEvent();
    // Neither a shown nor a failed event follows this ad start, so closing a popup is all that
    // ends the block. PopUpInfo does not block input itself, so opening it does not affect the
    // result.
    auto* info = PopUpBase::ShowPopup<VTCore::PopUpInfo>(Templates::INFO_POPUP_PATH, {});
    info->Close(false);
    Step(30);
    EXPECT_FALSE(controller->interstitialShowing());
    EXPECT_TRUE(PressReaches());
}

TEST_F(InputControllerTest, ShownAdDropsATouchHeldFromBeforeIt)
{
    Input().PressMouseButton(0);
    Step();
    VTAds::AdEvents::SendAdStartedShowEvent();
    Step();
    EXPECT_FALSE(probe->held);
    VTAds::AdEvents::SendAdShownEvent("rewarded");
    // The button has been down in the input system all along, and no ad blocks any more. The
    // controller still has to report nothing until there is a new press.
    Step();
    EXPECT_FALSE(probe->held) << "nothing pressed before the ad carries over";
}

TEST_F(InputControllerTest, AdsDoNotBlockWhenSoConfigured)
{
    settings->m_stopInputDuringAds = false;
    // Initialised again after the change, so the test does not depend on whether the controller
    // copies the flag or reads it live.
    controller->Initialise(settings);
    VTAds::AdEvents::SendAdStartedShowEvent();
    EXPECT_TRUE(PressReaches());
}

TEST_F(InputControllerTest, DestroyedControllerLeavesTheBusesAndTheFacadeAnswersFalse)
{
    engine::Destroy(controller->gameObject());
    Step();
    // A handler left behind would be called on a destroyed component at the next ad.
    EXPECT_TRUE(VTAds::AdEvents::AdStartedShow.Empty());
    // The button is really pressed, so the false below is the facade's answer for a missing
    // controller and not just idle input.
    Input().PressMouseButton(0);
    Step();
    EXPECT_FALSE(probe->held);
}

} // namespace
