/*
 * Checks that the animator helper reports the end of a state through a callback, at most once per
 * accepted play and in an exact frame. Each test plays states through the helper on a two-layer
 * controller, steps the engine in fixed frames and counts callbacks. The helper keeps one record
 * per layer, which a new play replaces and which lets it resume after being disabled.
 */
#include "services/animation/AnimatorHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using VTGameCore::AnimatorHelper;

// One eighth is exact in binary floating point, so summed frames hit clip ends such as 0.25 s and
// 0.5 s without rounding, and the tests can demand exact frame counts.
constexpr float kDt = 0.125f;

class AnimatorHelperTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddLayer("Base Layer");
        c->AddState("Idle", 1.f, true);
        c->AddState("Wave", 0.5f);
        c->AddState("Empty", 0.f);
        c->AddState("Loop", 0.5f, true);
        c->AddState("Long", 2.f);
        c->AddLayer("Face");
        c->AddState("Blink", 0.25f, false, 1);
        c->AddState("Smile", 1.f, true, 1);
        object = engine::GameObject::Create("Barista");
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(c);
        helper = object->AddComponent<AnimatorHelper>();
        helper->SetStates({"Idle", "Wave", "Empty", "Loop", "Long", "Blink", "Smile"});
    }

    // Steps frames until `flag` counts up or `limit` frames pass; answers the frames run.
    int StepUntil(const int& count, int target, int limit = 40)
    {
        int frames = 0;
        while (count < target && frames < limit)
        {
            Step(1, kDt);
            ++frames;
        }
        return frames;
    }

    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    AnimatorHelper* helper = nullptr;
};

TEST_F(AnimatorHelperTest, StateRunToItsEndCallsBackOnceInTheFirstFrameAtNormalisedTimeOne)
{
    int calls = 0;
    helper->Play("Wave", [&] { ++calls; });
    // Frame 1 sees the state start; four advances of 0.125 s reach the end of the 0.5 s clip.
    EXPECT_EQ(StepUntil(calls, 1), 5);
    Step(20, kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(helper->GetCurrentStateName(), "Wave");
    EXPECT_TRUE(helper->activeKeys().empty());
}

TEST_F(AnimatorHelperTest, EmptyClipCallsBackInTheFrameAfterItBecameActive)
{
    int calls = 0;
    helper->Play("Empty", [&] { ++calls; });
    // Frame 1 sees the state start; with a length of zero no advance is needed, so frame 2 already
    // reports the end.
    EXPECT_EQ(StepUntil(calls, 1), 2);
}

TEST_F(AnimatorHelperTest, StateLeftForAnotherCallsBackWhenTheOtherShows)
{
    int calls = 0;
    helper->Play("Long", [&] { ++calls; });
    Step(2, kDt);
    // Goes past the helper straight to the animator, so the helper can only notice the change in
    // its next frame; hence no call before the Step.
    animator->Play("Idle", 0, 0.f);
    EXPECT_EQ(calls, 0);
    Step(1, kDt);
    EXPECT_EQ(calls, 1);
    Step(1, kDt);
    EXPECT_EQ(helper->GetCurrentStateName(), "Long") << "the finished record keeps its state";
}

TEST_F(AnimatorHelperTest, SecondPlayOnALayerReplacesTheFirstAndItsCallback)
{
    int first = 0, second = 0;
    helper->Play("Long", [&] { ++first; });
    Step(1, kDt);
    helper->Play("Wave", [&] { ++second; });
    // Twenty frames are 2.5 s, longer than the 2 s clip of the replaced play, so a surviving first
    // callback would have shown up.
    Step(20, kDt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AnimatorHelperTest, LayersAreTrackedIndependently)
{
    int base = 0, face = 0;
    helper->Play("Wave", [&] { ++base; });
    helper->Play(
        "Blink", [&] { ++face; }, 0.f, false, 0.f, 1);
    // One frame to see the start plus two advances of 0.125 s for the 0.25 s clip.
    EXPECT_EQ(StepUntil(face, 1), 3);
    EXPECT_EQ(base, 0);
    StepUntil(base, 1);
    Step(20, kDt);
    EXPECT_EQ(base, 1);
    EXPECT_EQ(face, 1);
    EXPECT_EQ(helper->GetCurrentStateName(1), "Blink");
}

TEST_F(AnimatorHelperTest, LoopingStateCallsBackAfterItsFirstLoop)
{
    int calls = 0;
    helper->Play("Loop", [&] { ++calls; });
    EXPECT_EQ(StepUntil(calls, 1), 5);
    // Another 2.5 s is five more rounds of the 0.5 s loop, none of which may call back.
    Step(20, kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorHelperTest, PlaysThatAreRefusedDoNothingAtAll)
{
    int first = 0, refused = 0;
    helper->Play("Long", [&] { ++first; });
    Step(1, kDt);
    helper->Play(
        "Long", [&] { ++refused; }, 0.f, true);  // already playing
    helper->Play("Unknown", [&] { ++refused; }); // not registered
    helper->Play(
        "Blink", [&] { ++refused; }, 0.f, false, 0.f, 0); // not on that layer
    // The running play must still finish with its own callback, so a refused play may not disturb
    // the layer's record either.
    StepUntil(first, 1, 60);
    EXPECT_EQ(first, 1);

    helper->StopAnimator();
    helper->Play("Wave", [&] { ++refused; });
    helper->SetEnabled(false);
    // This play meets both obstacles at once, since the animator is still stopped when the helper
    // is disabled.
    helper->Play("Wave", [&] { ++refused; });
    Step(20, kDt);
    EXPECT_EQ(refused, 0);
}

TEST_F(AnimatorHelperTest, EnablingAgainResumesEachLayerWhereItWas)
{
    helper->Play("Long");
    helper->Play("Smile", {}, 0.f, false, 0.f, 1);
    Step(5, kDt);
    // Despite its name the value is compared with normalizedTime below, so it is a fraction of the
    // clip: about 0.5 s of 2 s, or 0.25, after five frames.
    const float seen = helper->layerDatas().at(0).currentlClipTime;
    ASSERT_GT(seen, 0.2f);
    helper->SetEnabled(false);
    EXPECT_FALSE(animator->enabled());
    helper->SetEnabled(true);
    EXPECT_TRUE(animator->enabled());
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Long"));
    EXPECT_FLOAT_EQ(info.normalizedTime, seen);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Smile"));

    helper->m_turnOnAnimatorOnEnable = false;
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(AnimatorHelperTest, CallbackMayStartTheNextPlayOnTheSameLayer)
{
    int waved = 0, emptied = 0;
    helper->Play("Wave",
                 [&]
                 {
                     ++waved;
                     // Replaces the layer's record from inside its own callback. If the helper
                     // cleared the record after calling back, this new play would be lost and
                     // emptied would stay 0.
                     helper->Play("Empty", [&] { ++emptied; });
                 });
    StepUntil(waved, 1);
    EXPECT_EQ(StepUntil(emptied, 1), 2);
    Step(10, kDt);
    EXPECT_EQ(waved, 1);
    EXPECT_EQ(emptied, 1);
}

TEST_F(AnimatorHelperTest, RegistryLooksUpByNameAndHash)
{
    EXPECT_TRUE(helper->HasAnimationStateWithName("Wave"));
    EXPECT_FALSE(helper->HasAnimationStateWithName("wave"));
    helper->ChangeAnimaState(1, "Bow");
    // Renaming entry 1, formerly Wave, leaves its cached hash at -1, yet the lookup by hash must
    // still find it under the new name.
    EXPECT_EQ(helper->GetAnimationList()[1]->animationNameHash, -1);
    EXPECT_EQ(helper->GetAnimStateFromAnimationNameHash(engine::Animator::StringToHash("Bow")),
              helper->GetAnimStateFromAnimationName("Bow"));
    // The controller has only layers 0 and 1, so an index without a record answers an empty name.
    EXPECT_EQ(helper->GetCurrentStateName(3), "");
}

} // namespace
