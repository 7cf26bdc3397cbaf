/*
 * Drives a staged level through global touch events and checks how the player answers. A press
 * starts the timeline and the video and ramps animator speed up, while a release stops the video
 * and ramps the speed down; after the first press the engine's time scale follows the same ramps.
 * The later tests add the hint overlay, the level complete screen and a scene reload, which meet
 * the player through the shared completion event. Ramps last one second, so tests step 1.1 seconds
 * to be past their end.
 */
#include "core/ui/UIAnimator.h"
#include "devtools/creative/CPIAnimationPlayer.h"
#include "devtools/creative/CPICanvas.h"
#include "devtools/creative/CPICompletedEvent.h"
#include "devtools/creative/CPIFTUE.h"
#include "devtools/creative/CPILevelCompleteScreen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "toolkit/input/TouchArea.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace Tundrabit;
using engine::GameObject;
using Press = DEZarudiza::TouchArea::PressType;

// A one-second ramp takes 20 of these frames and moves by 0.05 in each. The tolerance of 0.06 at
// half way therefore allows for one frame more or less.
constexpr float DT = 0.05f;

// A staged level: an animated object, a timeline and a video, driven by the touch player.
class CreativeComponentsTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* staged = GameObject::Create("Staged");
        animator = GameObject::Create("Barista", staged->transform())->AddComponent<engine::Animator>();
        director =
            GameObject::Create("Timeline", staged->transform())->AddComponent<engine::PlayableDirector>();
        video = GameObject::Create("Video", staged->transform())->AddComponent<engine::VideoPlayer>();
        GameObject* holder = GameObject::Create("Player");
        // The holder stays inactive until both fields are filled, so that the player wakes with
        // its staged objects known. Waking it is enough to stop the animator, as the first test
        // checks without a step.
        holder->SetActive(false);
        player = holder->AddComponent<CPIAnimationPlayer>();
        player->m_gameObjects = {staged};
        player->m_playStopTime = 1.f;
        holder->SetActive(true);
    }
    // The event is static and names no target: it reaches whatever listens, so one call can drive
    // both the player and the overlay.
    static void Touch(Press press) { DEZarudiza::TouchArea::SendInputEvent(press); }

    engine::Animator* animator = nullptr;
    engine::PlayableDirector* director = nullptr;
    engine::VideoPlayer* video = nullptr;
    CPIAnimationPlayer* player = nullptr;
};

TEST_F(CreativeComponentsTest, TheFirstPressStartsTheTimelinesAndLaterOnesRampTheTimeScale)
{
    EXPECT_FLOAT_EQ(animator->speed(), 0.f) << "stopped at creation";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    Touch(Press::DOWN);
    EXPECT_EQ(director->state(), engine::PlayableDirector::PlayState::Playing);
    EXPECT_TRUE(video->isPlaying());
    StepSeconds(0.5, DT);
    EXPECT_NEAR(animator->speed(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "no time-scale ramp on the first press";
    // Together with the half second above this makes 1.1 seconds, past the end of the ramp.
    StepSeconds(0.6, DT);
    EXPECT_FLOAT_EQ(animator->speed(), 1.f);

    Touch(Press::UP);
    EXPECT_FALSE(video->isPlaying());
    // The time scale reaches one half after half a second and zero after one, though it is falling
    // itself. The ramp therefore has to run on unscaled time: on scaled time it would slow down
    // with its own effect and never arrive.
    StepSeconds(0.5, DT);
    EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.06f);
    StepSeconds(0.6, DT);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.f);

    // A click reported between release and press must not keep the second press from raising the
    // time scale from 0 to 1.
    Touch(Press::CLICKED);
    Touch(Press::DOWN);
    StepSeconds(1.1, DT);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(animator->speed(), 1.f);
}

TEST_F(CreativeComponentsTest, AReleaseBeforeAnyPressLeavesTheTimeScaleAlone)
{
    // Everything the release may touch gets a value that would show a change. The 0.7 is neither
    // end of a ramp, so a time scale that was written to cannot pass for one left alone.
    animator->SetSpeed(1.f);
    video->Play();
    engine::Time::SetTimeScale(0.7f);
    Touch(Press::UP);
    EXPECT_FALSE(video->isPlaying());
    StepSeconds(1.1, DT);
    EXPECT_FLOAT_EQ(animator->speed(), 0.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.7f);
    EXPECT_EQ(director->state(), engine::PlayableDirector::PlayState::Paused);
}

TEST_F(CreativeComponentsTest, ANewRampTakesOverFromTheOneStillRunning)
{
    Touch(Press::DOWN);
    StepSeconds(1.1, DT);
    Touch(Press::UP);
    StepSeconds(1.1, DT);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    // Press, then release a quarter of the way up: the values only fall from there, and the
    // press's ramp does not come back to write 1 at its end.
    Touch(Press::DOWN);
    // A quarter of the one-second ramp, so the release finds it still running with about 0.75
    // seconds to go.
    StepSeconds(0.25, DT);
    Touch(Press::UP);
    float lastSpeed = animator->speed();
    float lastScale = engine::Time::timeScale();
    // 24 frames make 1.2 seconds, longer than both the rest of the press's ramp and the whole ramp
    // of the release, so a late write from either would be caught.
    for (int frame = 0; frame < 24; ++frame)
    {
        Step(1, DT);
        EXPECT_LE(animator->speed(), lastSpeed + 1e-6f) << frame;
        EXPECT_LE(engine::Time::timeScale(), lastScale + 1e-6f) << frame;
        lastSpeed = animator->speed();
        lastScale = engine::Time::timeScale();
    }
    EXPECT_FLOAT_EQ(animator->speed(), 0.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
}

TEST_F(CreativeComponentsTest, AfterTheLevelCompletesTouchesChangeNothingAndTheOverlayIsGone)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(CPIFTUE::ANIM_CPI_FTUE_IN, 0.5f);
    controller->AddState(CPIFTUE::ANIM_CPI_FTUE_OUT, 0.5f);
    GameObject* hand = GameObject::Create("Hand");
    // Hand and canvas are assembled while inactive, so their components wake only once the states
    // and the screen they need are in place.
    hand->SetActive(false);
    hand->AddComponent<engine::Animator>()->SetController(controller);
    auto* handAnimator = hand->AddComponent<VTCore::UIAnimator>();
    handAnimator->AddState(CPIFTUE::ANIM_CPI_FTUE_IN);
    handAnimator->AddState(CPIFTUE::ANIM_CPI_FTUE_OUT);
    hand->AddComponent<CPIFTUE>();
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->SetActive(false);
    GameObject* screen = GameObject::Create("Level Complete", canvasObject->transform());
    canvasObject->AddComponent<CPICanvas>()->m_levelCompleteScreen = screen;
    hand->SetActive(true);
    canvasObject->SetActive(true);
    Step(1, DT);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(handAnimator->GetCurrentAnim(), CPIFTUE::ANIM_CPI_FTUE_IN);
    Touch(Press::DOWN);
    Step(1, DT);
    EXPECT_EQ(handAnimator->GetCurrentAnim(), CPIFTUE::ANIM_CPI_FTUE_OUT);
    Touch(Press::UP);
    Step(1, DT);
    EXPECT_EQ(handAnimator->GetCurrentAnim(), CPIFTUE::ANIM_CPI_FTUE_IN);

    // One event does three things before any further step: the hint hides, the screen shows and
    // the player is disabled.
    GameObject::Create("Complete Binding")->AddComponent<CPICompletedEvent>()->TriggerCompleteEvent();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(player->m_enabled);
    Touch(Press::DOWN);
    // Long enough for a whole ramp, so a press that still counted would have brought the speed to
    // 1.
    StepSeconds(1.1, DT);
    EXPECT_FLOAT_EQ(animator->speed(), 0.f);
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(CreativeComponentsTest, ContinueReloadsTheSceneAndTheTimeScaleComesBack)
{
    engine::SceneManager::Register(
        "Capture-Stage",
        [](engine::Scene) { GameObject::Create("Staged Player")->AddComponent<CPIAnimationPlayer>(); });
    engine::SceneManager::Get().LoadScene("Capture-Stage");
    Step(4, DT);
    // A Ref turns false when its object is destroyed, which a plain pointer could not show after
    // the reload.
    const engine::Ref<CPIAnimationPlayer> first(engine::FindObjectOfType<CPIAnimationPlayer>());
    ASSERT_TRUE(first);
    // Counted after the first load, so it holds the listeners of one running stage. An equal count
    // after the reload means the new player was added and the old one removed.
    const std::size_t listeners = CPICompletedEvent::CPILevelComplete.Count();
    engine::Time::SetTimeScale(0.3f);
    GameObject::Create("Continue")->AddComponent<CPILevelCompleteScreen>()->PressedContinue();
    Step(4, DT);
    EXPECT_FALSE(first) << "the reload took the staged level with it";
    EXPECT_TRUE(engine::FindObjectOfType<CPIAnimationPlayer>());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(CPICompletedEvent::CPILevelComplete.Count(), listeners) << "the old player let go of the event";
}

} // namespace
