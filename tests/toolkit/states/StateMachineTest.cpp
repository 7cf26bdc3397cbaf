/*
 * Checks when the state machine runs its enter, update, fixed and exit handlers, and what its
 * clocks read then. SetState only stores a request; the next Update carries it out, which is why
 * the tests step a frame before they look at the result. A Driver component calls Update once per
 * frame, while FixedUpdate is called by hand, and the fixture's handlers write each call to a list
 * that the tests compare.
 */
#include "toolkit/states/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using DEZarudiza::StateMachine;

// The values serve as state indices from 0 up, and Count, passed to the machine's constructor, is
// the first index out of range.
enum class Phase
{
    A,
    B,
    C,
    Count,
};

// Steps the machine from the engine's frames, as an owner does; the tests run the physics steps.
class Driver : public engine::Behaviour
{
    ENGINE_COMPONENT(Driver, "Tests.StateMachineDriver")

public:
    // Not owned, and used by Update without a null check, so it has to be set before the first
    // frame.
    StateMachine* machine = nullptr;
    void Update() override { machine->Update(); }
};

class StateMachineTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (Phase p : {Phase::A, Phase::B, Phase::C})
        {
            // 'A' plus the index gives the letter. The handlers capture it by value, because n is
            // gone when they run.
            const std::string n(1, static_cast<char>('A' + static_cast<int>(p)));
            machine.RegisterState(
                p, [this, n] { Record("enter " + n); }, [this, n] { Record("update " + n); },
                [this, n] { Record("exit " + n); }, [this, n] { Record("fixed " + n); });
        }
        auto* go = engine::GameObject::Create("Owner");
        go->AddComponent<Driver>()->machine = &machine;
    }

    void Record(const std::string& what)
    {
        // Both lists grow together, so times[i] is the state time seen by calls[i].
        calls.push_back(what);
        times.push_back(machine.GetStateTime());
    }

    StateMachine machine{Phase::Count};
    std::vector<std::string> calls;
    std::vector<float> times;
};

using Calls = std::vector<std::string>;

TEST_F(StateMachineTest, NothingRunsBeforeTheFirstRequest)
{
    machine.FixedUpdate();
    Step(3);
    EXPECT_TRUE(calls.empty());
    // -1 stands for no state, both here and in GetLastState.
    EXPECT_EQ(machine.GetState(), -1);
    EXPECT_EQ(machine.GetStateTimeFixed(), 0.f);
}

TEST_F(StateMachineTest, OnlyTheLastRequestOfAFrameIsEntered)
{
    machine.SetState(Phase::A);
    machine.SetState(Phase::B);
    EXPECT_FALSE(machine.IsState(Phase::B)) << "a pending request is not the current state";
    Step();
    // B overwrites the request for A, so A is neither entered nor exited.
    EXPECT_EQ(calls, (Calls{"enter B", "update B"}));
    EXPECT_TRUE(machine.IsState(Phase::B));
    EXPECT_EQ(machine.GetLastState(), -1);
}

TEST_F(StateMachineTest, AChangeExitsEntersAndUpdatesWithTheTimeRestarted)
{
    machine.SetState(Phase::A);
    // The first frame enters A at time 0 and the other nine add 0.1 each, which makes 0.9.
    Step(10, 0.1f);
    EXPECT_NEAR(machine.GetStateTime(), 0.9f, 1e-4f);
    calls.clear();
    times.clear();
    machine.SetState(Phase::C);
    Step(1, 0.1f);
    EXPECT_EQ(calls, (Calls{"exit A", "enter C", "update C"}));
    // Index 0 is the exit of A; the entry and the first update of C both see the clock already
    // back at 0.
    EXPECT_EQ(times[1], 0.f);
    EXPECT_EQ(times[2], 0.f);
    EXPECT_EQ(machine.GetLastState(), static_cast<int>(Phase::A));
    Step(1, 0.1f);
    EXPECT_NEAR(machine.GetStateTime(), 0.1f, 1e-5f);
}

TEST_F(StateMachineTest, ARequestInsideAnEnterHandlerRunsTheNextFrame)
{
    // Registering a state again replaces its handlers, and a null handler is skipped. So the first
    // frame records the entry alone, and B waits for the second.
    machine.RegisterState(
        Phase::A, [this] { Record("enter A"), machine.SetState(Phase::B); }, nullptr, nullptr, nullptr);
    machine.SetState(Phase::A);
    Step();
    EXPECT_EQ(calls, (Calls{"enter A"}));
    EXPECT_TRUE(machine.IsState(Phase::A));
    Step();
    EXPECT_EQ(calls, (Calls{"enter A", "enter B", "update B"}));
}

TEST_F(StateMachineTest, RequestingTheCurrentStateAgainKeepsItAndItsTime)
{
    machine.SetState(Phase::A);
    Step(5, 0.1f);
    calls.clear();
    machine.SetState(Phase::A);
    Step(1, 0.1f);
    EXPECT_EQ(calls, (Calls{"update A"}));
    // Four frames counted after the entry frame, plus this one: 5 * 0.1 = 0.5, with no restart.
    EXPECT_NEAR(machine.GetStateTime(), 0.5f, 1e-4f);
}

TEST_F(StateMachineTest, PhysicsStepsRunTheHandlerAndCountTheirOwnTime)
{
    machine.SetState(Phase::B);
    Step();
    calls.clear();
    // This request stays pending, since no frame follows it; the physics steps go on serving B.
    machine.SetState(Phase::C);
    machine.FixedUpdate();
    machine.FixedUpdate();
    EXPECT_EQ(calls, (Calls{"fixed B", "fixed B"})) << "physics steps never change the state";
    EXPECT_NEAR(machine.GetStateTimeFixed(), 2 * engine::Time::fixedDeltaTime(), 1e-5f);
}

TEST_F(StateMachineTest, StatesOutOfRangeAreLoggedAndIgnored)
{
    testsupport::LogCapture log;
    machine.SetState(Phase::A);
    machine.SetState(Phase::Count);
    machine.SetState(static_cast<Phase>(-1));
    machine.RegisterState(
        Phase::Count, [this] { Record("enter Count"); }, nullptr, nullptr, nullptr);
    Step();
    // One error for each of the two requests and one for the registration. The rejected requests
    // leave the pending A in place.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(machine.IsState(Phase::A));
}

// The machine calls back into this object, so it must stay alive for as long as the machine is
// stepped with it.
class Door : public DEZarudiza::IState
{
public:
    std::vector<std::string> calls;
    void OnEnter() override { calls.push_back("enter"); }
    void OnUpdate() override { calls.push_back("update"); }
    void OnFixedUpdate() override { calls.push_back("fixed"); }
    void OnExit() override { calls.push_back("exit"); }
};

TEST_F(StateMachineTest, AStateObjectSuppliesItsFourHandlers)
{
    Door door;
    machine.RegisterState(Phase::A, &door);
    machine.SetState(Phase::A);
    Step();
    machine.FixedUpdate();
    machine.SetState(Phase::B);
    Step();
    EXPECT_EQ(door.calls, (Calls{"enter", "update", "fixed", "exit"}));
}

} // namespace
