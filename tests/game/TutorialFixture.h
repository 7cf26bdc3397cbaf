/*
 * Builds a tutorial controller whose surroundings a test can steer and read: a screen state set by
 * hand, a log of step set-ups and clean-ups, and one window with an animator per step type. SetUp
 * loads the packaged content first, because MakeController hands the delay read from it to the
 * controller. The controller is given the addresses of the fixture's screen and log, so those
 * members are shared with it for the whole test.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/CafeContent.h"
#include "game/tutorial/FTUEController.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tutorialtest
{

using Type = Tazzaroll::FTUEController::FTUEType;
using FTUEStep = Tazzaroll::FTUEController::FTUEToShow;

// The screen as the test sets it.
class ScreenFlags final : public Tazzaroll::IFTUEScreen
{
public:
    Tazzaroll::FTUEScreenState state;
    Tazzaroll::FTUEScreenState Read() const override { return state; }
};

// Records each step's set-up and clean-up in the order they run.
class StepLog final : public Tazzaroll::FTUEController::IFTUESteps
{
public:
    std::vector<std::string> lines;
    void SetUpFTUE(FTUEStep& step) override
    {
        lines.push_back("up " + std::string(Tazzaroll::FTUEController::FTUETypeName(step.FtueType)));
    }
    void CleanUpFTUE(FTUEStep& step) override
    {
        lines.push_back("down " + std::string(Tazzaroll::FTUEController::FTUETypeName(step.FtueType)));
    }
};

// A controller with one inactive window per step type, on a screen that blocks nothing, with the
// packaged delay between chained steps.
class TutorialTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        std::string error;
        auto content = Tazzaroll::CafeContent::Load(error);
        // A failure returns before MakeController, so `controller` stays null; GoogleTest then
        // skips the test body.
        ASSERT_TRUE(content) << error;
        timeBetween = content->tuning.timeBetweenFTUEs;
        MakeController();
    }

    // Leaves any earlier controller alive, so a test that calls this in a loop destroys the old
    // one itself. Stored keys survive too: a step already shown stays refused until its key is
    // deleted.
    void MakeController()
    {
        controller = engine::GameObject::Create("Tutorial")->AddComponent<Tazzaroll::FTUEController>();
        controller->screen = &screen;
        controller->steps = &log;
        controller->timeBetweenFTUEs = timeBetween;
        auto fading = std::make_shared<engine::AnimatorController>();
        fading->AddState("Shown", 1.f, true);
        fading->AddParameter(Tazzaroll::FTUEController::ANIM_FADED_OUT,
                             engine::AnimatorControllerParameterType::Bool);
        // Entries are added in the order of the type values; a test that erases an entry by its
        // type's value depends on that.
        for (int i = 0; i < Tazzaroll::FTUEController::FTUE_TYPE_COUNT; ++i)
        {
            const auto type = static_cast<Type>(i);
            auto* window =
                engine::GameObject::Create(std::string(Tazzaroll::FTUEController::FTUETypeName(type)));
            window->AddComponent<engine::Animator>()->SetController(fading);
            window->SetActive(false);
            controller->AddFTUE(type, window);
        }
    }

    // The queue's types, head first.
    std::vector<Type> Queue() const
    {
        std::vector<Type> out;
        for (const FTUEStep* s : controller->ftuesToShowQueue)
            out.push_back(s->FtueType);
        return out;
    }

    engine::PreferenceStore& Prefs() { return Engine().Prefs(); }

    // Keeps its state across MakeController calls, so a blocker set for one controller also holds
    // for the next.
    ScreenFlags screen;
    StepLog log;
    float timeBetween = 0.f;
    Tazzaroll::FTUEController* controller = nullptr;
};

} // namespace tutorialtest
