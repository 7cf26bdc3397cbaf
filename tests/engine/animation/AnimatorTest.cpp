/*
 * Drives an Animator over a small state machine and checks state times, events, transitions,
 * parameters, and what happens when it is disabled, copied or given bad names. SetUp builds the
 * machine and an object carrying a recorder and the animator. Tests move time either with Update,
 * which advances one animator by the given seconds, or with Step, which runs whole engine frames.
 * Events reach handlers registered by name on the animator's own object, while finished states are
 * collected in a list. Times read back are normalised, seconds divided by the clip's length, so
 * 0.6 s of a 2 s clip is 0.3.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Records the animation events it receives, registered by name as a machine would.
class EventRecorder : public Behaviour
{
    ENGINE_COMPONENT(EventRecorder, "Tests.EventRecorder")
public:
    std::vector<std::string> calls;
    std::vector<int> ints;
    void Awake() override
    {
        // Each instance registers itself in Awake with a lambda that captures its own this, so an
        // event on a copied object lands in the copy's lists and not in the original's.
        AnimationEvents::Register(this, "SpawnSlices",
                                  [this](const AnimationEvent& e)
                                  {
                                      calls.push_back("SpawnSlices");
                                      ints.push_back(e.intParameter);
                                  });
        // Wrapped as std::function<void()> because this handler takes no event, unlike the one
        // above, which reads the event's int parameter.
        AnimationEvents::Register(this, "ShootDust",
                                  std::function<void()>([this] { calls.push_back("ShootDust"); }));
    }
};

// Runs an action when its object's animator shoots dust.
class DustAction : public Behaviour
{
    ENGINE_COMPONENT(DustAction, "Tests.DustAction")
public:
    // Empty until a test sets it. The handler looks at it on each event, so setting it to nullptr
    // switches the action off while the handler stays registered.
    std::function<void()> action;
    void Awake() override
    {
        AnimationEvents::Register(this, "ShootDust",
                                  std::function<void()>(
                                      [this]
                                      {
                                          if (action) action();
                                      }));
    }
};

// Idle and Spin loop over 1 s; Cut (2 s) and Outro (0.5 s) play once. A trigger leads from Idle to
// Cut, and Cut goes back to Idle at its end. Spin and Outro have no transition out, so a test that
// plays them stays there until it asks for something else.
class AnimatorTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto c = std::make_shared<AnimatorController>();
        c->name = "Machine";
        c->AddState("Idle", 1.0f, true);
        auto& cut = c->AddState("Cut", 2.0f);
        // The time is in seconds of the clip: 1 of Cut's 2, so normalised 0.5. The 7 at the end is
        // the int parameter that the recorder stores.
        cut.events.push_back({"SpawnSlices", 1.0f, "", 0.0f, 7});
        auto& spin = c->AddState("Spin", 1.0f, true);
        spin.events.push_back({"ShootDust", 0.5f, "", 0.0f, 0});
        c->AddState("Outro", 0.5f);
        c->AddParameter("CutAvocado", AnimatorControllerParameterType::Trigger);
        c->AddParameter("Pulsing", AnimatorControllerParameterType::Bool);
        // The defaults of Level and Blend differ from zero, so a return to the default can be told
        // from a plain clear.
        c->AddParameter("Level", AnimatorControllerParameterType::Int).defaultInt = 2;
        c->AddParameter("Blend", AnimatorControllerParameterType::Float).defaultFloat = 0.5f;
        c->AddTransition("Idle", "Cut").conditions.push_back({AnimatorConditionMode::If, "CutAvocado", 0});
        // Needs no condition: reaching normalised 1.0 is enough, which takes 2 s or twenty steps
        // of 0.1 from the start of Cut.
        auto& back = c->AddTransition("Cut", "Idle");
        back.hasExitTime = true;
        back.exitTime = 1.0f;
        controller = c;

        object = GameObject::Create("Basket");
        recorder = object->AddComponent<EventRecorder>();
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        animator->stateFinished.Add([this](int layer, int hash) { finished.push_back({layer, hash}); });
    }

    std::shared_ptr<AnimatorController> controller;
    GameObject* object = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
    // Layer and state name hash of each finish reported by the fixture's animator, in order of
    // arrival.
    std::vector<std::pair<int, int>> finished;
};

TEST_F(AnimatorTest, NameHashIsStableFnv1a)
{
    // Published FNV-1a 32-bit test vectors.
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("")), 0x811C9DC5u);
    // The cast reads the hash as the unsigned 32-bit number in which the vectors are written.
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("a")), 0xE40C292Cu);
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("foobar")), 0xBF9CF968u);
    // Checked by the compiler, so both functions must stay usable in constant expressions and give
    // the same value.
    static_assert(Animator::StringToHash("Idle") == HashAnimatorName("Idle"));

    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Cut"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Outro")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Nope")));
    // A layer that does not exist is answered with false, even for a state name that layer 0
    // knows.
    EXPECT_FALSE(animator->HasState(3, Animator::StringToHash("Idle")));
}

TEST_F(AnimatorTest, EventFiresOnceAtItsTimeAcrossSpeedChanges)
{
    animator->Play("Cut", 0, 0.0f);
    // The event sits at 1 s of a 2 s clip: normalised 0.5.
    animator->Update(0.6f); // 0.3
    EXPECT_TRUE(recorder->calls.empty());
    animator->SetSpeed(0.5f);
    animator->Update(0.6f); // 0.45
    EXPECT_TRUE(recorder->calls.empty());
    animator->SetSpeed(3.0f);
    animator->Update(0.1f); // 0.6: crosses 0.5
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->ints, std::vector<int>{7});
    // Running backwards by 0.05 stops short of the event at 0.5, so the 0.15 forwards that follows
    // has nothing to cross.
    animator->SetSpeed(-1.0f);
    animator->Update(0.1f); // back to 0.55, still past the event
    animator->SetSpeed(1.0f);
    animator->Update(0.3f); // 0.7
    EXPECT_EQ(recorder->calls.size(), 1u) << "an event fires once per pass";
}

TEST_F(AnimatorTest, LargeFramesFireEachPassOnce)
{
    struct Case
    {
        const char* state;
        float start;
        float frame;
        size_t expected;
    };
    // The end of a frame's range counts: 0.6 + 0.9 lands on 1.5 and fires. A start on the event
    // counts right after Play, as in the third row; between running frames that point must belong
    // to one of them only, or the event would fire twice.
    const Case cases[] = {
        {"Cut", 0.0f, 30.0f, 1},  // not looping: one pass however long the frame
        {"Spin", 0.0f, 2.75f, 3}, // looping: passes at 0.5, 1.5, 2.5
        {"Spin", 0.5f, 0.5f, 1},  // a fresh start on the event's time fires it
        {"Spin", 0.25f, 0.2f, 0}, // stops short of it
        {"Spin", 0.6f, 0.9f, 1},  // wraps round to 1.5
    };
    for (const auto& c : cases)
    {
        recorder->calls.clear();
        // An explicit time restarts the state even when it is already current, as Spin is from the
        // third row on. Without it a row would run on from where the one before stopped.
        animator->Play(c.state, 0, c.start);
        animator->Update(c.frame);
        EXPECT_EQ(recorder->calls.size(), c.expected) << c.state << " from " << c.start << " by " << c.frame;
    }
}

TEST_F(AnimatorTest, EventsWithoutReceiverWarnAndOthersAreUntouched)
{
    GameObject* other = GameObject::Create("Other");
    // Has handlers under the same names on another object: a lookup by event name alone would call
    // this one too.
    auto* otherRecorder = other->AddComponent<EventRecorder>();
    auto bare = std::make_shared<AnimatorController>();
    bare->AddState("Blink", 1.0f).events.push_back({"Missing", 0.1f, "", 0.0f, 0});
    auto* lonely = GameObject::Create("Lonely")->AddComponent<Animator>();
    lonely->SetController(bare);
    testsupport::LogCapture log;
    lonely->Update(0.5f);
    EXPECT_TRUE(log.Contains("'Missing' on 'Lonely' has no receiver", LogLevel::Warning));

    animator->Play("Cut", 0, 0.0f);
    animator->Update(1.5f);
    EXPECT_EQ(recorder->calls.size(), 1u);
    EXPECT_TRUE(otherRecorder->calls.empty()) << "events reach only the animator's own object";

    Destroy(recorder);
    // One frame lets the destruction take effect. The handlers go with the component, so the same
    // event now finds no receiver.
    Step();
    animator->Play("Cut", 0, 0.0f);
    animator->Update(1.5f);
    EXPECT_TRUE(log.Contains("'SpawnSlices' on 'Basket' has no receiver", LogLevel::Warning));
}

TEST_F(AnimatorTest, CrossFadeShowsTheOldStateUntilTheBlendEndsThenReportsTheFinish)
{
    animator->Play("Idle", 0, 0.0f);
    Step(3, 0.1f);                      // Idle at 0.3
    // The blend length is a share of the old state: 0.2 of Idle's 1 s is 0.2 s, or two steps.
    // Taken from Outro's 0.5 s it would be 0.1 s and over after the first step.
    animator->CrossFade("Outro", 0.2f); // 0.2 of Idle's second
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Outro"));

    Step(1, 0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(1, 0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // Outro started together with the blend, so it has run 0.2 s of its 0.5 s, which is 0.4. Each
    // further step of 0.1 s adds 0.2.
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Outro"));
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-4f) << "the new state ran during the blend";
    EXPECT_TRUE(finished.empty());

    Step(2, 0.1f); // 0.8
    EXPECT_TRUE(finished.empty());
    Step(1, 0.1f); // 1.0
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(0, Animator::StringToHash("Outro")));
    // A state that does not loop goes on counting past 1 after it has finished, so the report must
    // come from the crossing of 1 and not from being above it.
    Step(10, 0.1f);
    EXPECT_EQ(finished.size(), 1u) << "once per play";
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clipLength, 0.5f);
}

TEST_F(AnimatorTest, TriggerStartsTheStateAndExitTimeReturns)
{
    Step(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("CutAvocado");
    // This frame takes the transition and leaves Cut at 0. Cut then gains 0.05 a step, which puts
    // its event on the tenth step after this one and its end on the twentieth.
    Step(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Cut"));
    EXPECT_FALSE(animator->GetBool("CutAvocado")) << "the transition consumed the trigger";
    Step(9, 0.1f); // Cut at 0.45
    EXPECT_TRUE(recorder->calls.empty());
    Step(1, 0.1f); // 0.5
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"SpawnSlices"});
    Step(10, 0.1f); // 1.0: back to Idle
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step(10, 0.1f);
    EXPECT_EQ(recorder->calls.size(), 1u) << "no trigger, no second cut";

    animator->SetTrigger("CutAvocado");
    // Taken back before a frame could act on it, the trigger must leave no trace: Idle goes on.
    animator->ResetTrigger("CutAvocado");
    Step(2, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ANewControllerBringsItsOwnTransitionsAndParameters)
{
    // The same names in another order, a transition on another trigger, and from any state one
    // on an int that re-enters the current state only with a trigger condition beside it.
    auto other = std::make_shared<AnimatorController>();
    other->AddState("Idle", 1.0f, true);
    other->AddState("Spin", 1.0f, true);
    other->AddParameter("Level", AnimatorControllerParameterType::Int);
    other->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    other->AddParameter("CutAvocado", AnimatorControllerParameterType::Bool);
    other->AddTransition("Idle", "Spin").conditions.push_back({AnimatorConditionMode::If, "Go", 0});
    // An empty source name makes this a transition from any state, Spin itself included.
    auto& again = other->AddTransition("", "Spin");
    again.conditions.push_back({AnimatorConditionMode::Greater, "Level", 3});
    // Makes a re-entry visible: Spin would start again at 0.5, while running on from its entry
    // gives the 0.1 expected below.
    again.offset = 0.5f;
    animator->SetTrigger("CutAvocado"); // on the old controller, a trigger
    // The swap replaces parameters along with states. The trigger set on the old controller must
    // not carry over to the bool that now has its name, nor start a transition of the new machine.
    animator->SetController(other);
    Step(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetBool("CutAvocado", true); // a bool now
    EXPECT_TRUE(animator->GetBool("CutAvocado"));
    animator->SetTrigger("Go");
    Step(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_FALSE(animator->GetBool("Go")) << "consumed";
    animator->SetInteger("Level", 4);
    Step(1, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f)
        << "no trigger condition: the current state is not entered again";

    animator->SetController(controller);
    animator->SetTrigger("CutAvocado");
    Step(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Cut")) << "the first controller's again";
}

TEST_F(AnimatorTest, AnimatorsTurnedOnOrOffDuringAFrameOrBetweenFramesAreSeenAtOnce)
{
    // The basket spins and shoots dust at half a turn; the others come after it in the list.
    const auto make = [&](const char* name)
    {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->SetController(controller);
        a->Play("Spin", 0, 0.0f);
        return a;
    };
    // Added to the basket beside the recorder, so both receive its dust event.
    auto* dust = object->AddComponent<DustAction>();
    Animator* woken = make("Woken");
    Animator* stopped = make("Stopped");
    Animator* between = make("Between");
    // Turning the object off drops the Spin it was given; when woken it starts again in Idle, and
    // its 0.1 after one frame is Idle's time.
    woken->gameObject()->SetActive(false);
    // Starting at 0.1 puts the basket on its event at the fourth step, when the others, which
    // started at 0, reach 0.4.
    animator->Play("Spin", 0, 0.1f);
    // Runs inside the basket's own update, so both changes hit animators that come later in the
    // same pass: one must still be advanced in it and the other must not.
    dust->action = [&]
    {
        woken->gameObject()->SetActive(true);
        stopped->SetEnabled(false);
    };
    Step(3, 0.1f); // the basket reaches 0.4
    EXPECT_NEAR(stopped->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
    Step(1, 0.1f); // 0.5: dust
    EXPECT_NEAR(woken->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f) << "woken in the pass";
    EXPECT_TRUE(stopped->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "stopped in the pass";
    EXPECT_NEAR(between->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);

    // The action refers to Woken, which is destroyed below, so it is dropped before another dust
    // event could run it.
    dust->action = nullptr;
    between->gameObject()->SetActive(false); // back to its default state, Idle
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(between->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "off between frames";
    between->gameObject()->SetActive(true);
    // Woken comes before Between in the list; its end must neither cost Between a step nor give it
    // two.
    Destroy(woken->gameObject());
    Step(1, 0.1f);
    EXPECT_NEAR(between->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f) << "on again";
    Step(1, 0.1f);
    EXPECT_NEAR(between->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f)
        << "past an animator that died";
}

TEST_F(AnimatorTest, DisablingReturnsToDefaultsAndPlayWhileDisabledDoesNothing)
{
    animator->Play("Spin", 0, 0.25f);
    animator->SetBool("Pulsing", true);
    animator->SetInteger("Level", 5);
    Step(2, 0.1f);
    // Disabling takes effect at once, without a frame: the state goes back to Idle at 0 and each
    // parameter to its declared default, so Level reads 2 and not 5.
    animator->SetEnabled(false);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FALSE(animator->GetBool("Pulsing"));
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.5f);

    // Ignored rather than put off: after two frames Idle is still the current state.
    animator->Play("Spin", 0, 0.0f);
    Step(2, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f)
        << "not advanced while disabled";

    animator->SetEnabled(true);
    Step(1, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, PlayWithoutTimeKeepsTheCurrentStateGoing)
{
    // Layer -1 leaves the choice of layer to the animator; here the state turns up on layer 0.
    animator->Play("Spin", -1, 0.5f);
    animator->Update(0.25f);
    // With no time given, a state that is already current keeps its position, 0.5 + 0.25. An
    // explicit time sets it back, and a state that was not current, as Cut below, starts at 0.
    animator->Play("Spin");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    animator->Play("Spin", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->Play(Animator::StringToHash("Cut"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Cut"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, CopiesStartFreshAndCallTheirOwnHandlers)
{
    animator->Play("Spin", 0, 0.25f);
    // Copied while the original is in Spin at 0.25; the copy must not take over that running
    // state.
    GameObject* copy = Instantiate(object);
    auto* copyAnimator = copy->GetComponent<Animator>();
    EXPECT_TRUE(copyAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    copyAnimator->Play("Spin", 0, 0.0f);
    // Six steps take the copy from 0 to 0.6 and the original from 0.25 to 0.85, so each passes its
    // own event at 0.5 once.
    Step(6, 0.1f);
    EXPECT_EQ(copy->GetComponent<EventRecorder>()->calls, std::vector<std::string>{"ShootDust"});
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"ShootDust"}) << "the original fired its own at 0.5";
    EXPECT_TRUE(finished.empty()) << "listeners stay with the original";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeIsStopped)
{
    auto* unscaled = GameObject::Create("Menu")->AddComponent<Animator>();
    unscaled->SetController(controller);
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // A scale of 0 makes the scaled frame time 0 while the unscaled one stays 0.1, so three steps
    // add nothing here and 0.3 there.
    Time::SetTimeScale(0.0f);
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, BadNamesWarnAndLeaveStateAlone)
{
    // A state and a time other than the defaults, so that a reset caused by one of the refused
    // calls would show.
    animator->Play("Spin", 0, 0.25f);
    testsupport::LogCapture log;
    animator->Play("Nowhere", 0, 0.0f);
    EXPECT_TRUE(log.Contains("state 'Nowhere', which does not exist", LogLevel::Warning));
    animator->CrossFade("Nowhere", 0.5f);
    animator->Play("Spin", 4, 0.0f);
    EXPECT_TRUE(log.Contains("layer 4, which does not exist", LogLevel::Warning));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    log.Clear();
    animator->SetBool("Missing", true);
    EXPECT_TRUE(log.Contains("parameter 'Missing' does not exist", LogLevel::Warning));
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.0f);
    // The type is checked and not converted: the write is refused and Level keeps its default of
    // 2.
    animator->SetFloat("Level", 3.0f);
    EXPECT_TRUE(log.Contains("of type Int", LogLevel::Warning));
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(9).shortNameHash, 0);

    // Without a controller, a play request warns, while queries answer with zero or false.
    auto* empty = GameObject::Create("Empty")->AddComponent<Animator>();
    log.Clear();
    empty->Play("Idle");
    EXPECT_TRUE(log.Contains("has no controller", LogLevel::Warning));
    EXPECT_EQ(empty->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_FALSE(empty->GetBool("Pulsing"));
    // Nothing is checked after this; with no controller, Update only has to return normally.
    empty->Update(1.0f);
}

} // namespace
