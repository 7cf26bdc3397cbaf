/*
 * Checks how followers steer relative to a flock lead: the pull towards it, velocity matching,
 * mutual repulsion, neighbour search and what is left when members leave or are destroyed. The
 * fixture feeds the lead position and velocity through a stub, and followers hand their velocities
 * to recording stubs when the engine steps. Tests that call the calculation directly see the value
 * before the speed limit; those that step the engine see what was sent.
 */
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "toolkit/flocking/FlockAgent.h"
#include "toolkit/flocking/FlockLead.h"
#include "toolkit/flocking/IFlockLead.h"
#include "toolkit/flocking/IFlockableAgent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using DEZarudiza::FlockAgent;
using DEZarudiza::FlockLead;
using engine::Vector3;

struct Leader : DEZarudiza::IFlockLead
{
    Vector3 velocity;
    engine::Transform* at = nullptr;
    Vector3 GetVelocity() override { return velocity; }
    engine::Transform* GetTransform() override { return at; }
};

struct Mover : DEZarudiza::IFlockableAgent
{
    std::vector<Vector3> sent;
    void SetVelocity(Vector3 velocity) override { sent.push_back(velocity); }
    Vector3 GetCurrentVelocity() override { return sent.empty() ? Vector3() : sent.back(); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

// A leader at the origin of its own object and followers with a personal-space factor of 1.
class FlockingTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Leader");
        lead = go->AddComponent<FlockLead>();
        leader.at = go->transform();
        lead->RegisterFlockable(&leader);
    }

    FlockAgent* Agent(Vector3 at)
    {
        auto* go = engine::GameObject::Create("Follower");
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<FlockAgent>();
        agent->m_minPersonalSpaceWeighting = agent->m_maxPersonalSpaceWeighting = 1.f;
        movers.push_back(std::make_unique<Mover>());
        agent->RegisterFlockableAgent(movers.back().get());
        agent->SetFlockLead(lead);
        return agent;
    }

    Leader leader;
    FlockLead* lead = nullptr;
    // Agents are given the raw addresses, so the movers must stay put when the vector grows. The
    // index follows the order of Agent() calls.
    std::vector<std::unique_ptr<Mover>> movers;
};

TEST_F(FlockingTest, ASingleFollowerIsPulledAndMatchesTheLeaderWithinTheSpeedLimit)
{
    leader.at->SetPosition({10, 5, 0}); // height plays no part
    leader.velocity = {0, 0, 2};
    FlockAgent* agent = Agent({0, 0, 0});
    // At 10 units the pull is full, 46.8 along x, and the leader's speed of 2 adds 1 along z. The
    // limit of 10 is not applied in this calculation.
    ExpectNear(agent->CalculateFlockVelocity(), {46.8f, 0, 1});
    Step();
    ASSERT_EQ(movers[0]->sent.size(), 1u);
    EXPECT_NEAR(movers[0]->sent[0].magnitude(), 10.f, 1e-4f);
    ExpectNear(movers[0]->sent[0], Vector3(46.8f, 0, 1).normalized() * 10.f);
    ExpectNear(agent->LastKnownVelocity(), movers[0]->sent[0]);
}

TEST_F(FlockingTest, ThePullStartsAtTheMinimumRangeAndIsFullFromTheMaximum)
{
    FlockAgent* agent = Agent({0, 0, 0});
    struct Case
    {
        float distance, strength;
    };
    // Strength rises linearly between 2 and 8 units: at 5 it is (5 - 2) / (8 - 2) = 0.5, a pull of
    // 23.4.
    for (const Case c : {Case{1, 0}, Case{2, 0}, Case{5, 0.5f}, Case{8, 1}, Case{20, 1}})
    {
        leader.at->SetPosition({0, 0, c.distance});
        ExpectNear(agent->CalculateFlockVelocity(), {0, 0, 46.8f * c.strength});
    }
}

TEST_F(FlockingTest, RepulsionFallsWithDistanceAndEndsAtTenRanges)
{
    FlockAgent* agent = Agent({0, 0, 0});
    FlockAgent* other = Agent({0, 0, 0});
    EXPECT_EQ(lead->CumulativeRepulsiveForce(agent), Vector3()); // one spot: no push
    struct Case
    {
        float distance, push;
    };
    // The push is 1.5 / distance and is cut off at 15 rather than fading out: at 14.9 about 0.1 is
    // left. The height of 3 must affect neither distance nor direction.
    for (const Case c : {Case{1.5f, 1.f}, Case{3.f, 0.5f}, Case{14.9f, 1.5f / 14.9f}, Case{15.f, 0.f}})
    {
        other->transform()->SetPosition({c.distance, 3, 0});
        ExpectNear(lead->CumulativeRepulsiveForce(agent), {-c.push, 0, 0});
    }
}

TEST_F(FlockingTest, NotMovingTowardsTheLeaderKeepsMatchingWithATenthOfTheRepulsion)
{
    leader.at->SetPosition({0, 0, 30});
    leader.velocity = {0, 0, 2};
    FlockAgent* agent = Agent({0, 0, 0});
    Agent({1.5f, 0, 0});
    agent->SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    // The neighbour at 1.5 units pushes with 1, of which a tenth remains. A pull from 30 units
    // would add 46.8 along z, so only matching is left there.
    ExpectNear(agent->CalculateFlockVelocity(), {-0.1f, 0, 1});
}

TEST_F(FlockingTest, AnAgentThatMayNotMoveSendsZeroAndKeepsItsLastVelocity)
{
    leader.at->SetPosition({0, 0, 5});
    FlockAgent* agent = Agent({0, 0, 0});
    Step();
    const Vector3 moving = agent->LastKnownVelocity();
    ExpectNear(moving, {0, 0, 10}); // a pull of 23.4, limited
    // Zero is sent on both steps rather than nothing, while the remembered velocity stays that of
    // the last real move.
    agent->SetCanMove(false);
    Step(2);
    ASSERT_EQ(movers[0]->sent.size(), 3u);
    EXPECT_EQ(movers[0]->sent[1], Vector3());
    EXPECT_EQ(movers[0]->sent[2], Vector3());
    EXPECT_EQ(agent->LastKnownVelocity(), moving);

    agent->SetCanMove(true);
    agent->RemoveFlockLead();
    Step();
    EXPECT_EQ(movers[0]->sent.back(), Vector3());
    EXPECT_EQ(lead->SizeOfFlock(), 0);
}

TEST_F(FlockingTest, ClosestFollowersAndTheSearchRadius)
{
    FlockAgent* from = Agent({0, 0, 0});
    FlockAgent* near = Agent({1.9f, 0, 0});
    FlockAgent* far = Agent({0, 0, 2.1f});
    // The searching follower is in the flock too, at distance 0, but is not returned.
    EXPECT_EQ(lead->GetClosestAgent(from), near);
    auto all = [](FlockAgent*) { return true; };
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(from, all, 2.f), near);
    auto notNear = [near](FlockAgent* a) { return a != near; };
    // With near rejected, far at 2.1 units lies outside a radius of 2 but inside 2.2.
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(from, notNear, 2.f), nullptr);
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(from, notNear, 2.2f), far);

    // A tie goes to the earlier follower.
    far->transform()->SetPosition({0, 0, -1.9f});
    EXPECT_EQ(lead->GetClosestAgent(from), near);
}

TEST_F(FlockingTest, FollowersDestroyedInTheFlockAreSkipped)
{
    FlockAgent* agent = Agent({0, 0, 0});
    FlockAgent* doomed = Agent({1, 0, 0});
    lead->RegisterFlockAgent(agent); // listed twice now
    EXPECT_EQ(lead->SizeOfFlock(), 3);
    // Removal takes out one entry, not both, so the agent is still listed.
    lead->RemoveAgent(agent);
    EXPECT_EQ(lead->SizeOfFlock(), 2);

    engine::Destroy(doomed->gameObject());
    Step(2);
    EXPECT_EQ(lead->CumulativeRepulsiveForce(agent), Vector3());
    EXPECT_EQ(lead->GetClosestAgent(agent), nullptr);
    lead->transform()->SetPosition({3, 3, 3});
    // The average of the lead at (3, 3, 3) and the living follower at the origin. Counting the
    // destroyed one in the divisor would give 1 instead of 1.5.
    ExpectNear(lead->GetCentrePosition(), {1.5f, 1.5f, 1.5f});

    engine::Destroy(lead->gameObject());
    Step();
    movers[0]->sent.clear();
    Step();
    ASSERT_EQ(movers[0]->sent.size(), 1u);
    EXPECT_EQ(movers[0]->sent[0], Vector3());
}

} // namespace
