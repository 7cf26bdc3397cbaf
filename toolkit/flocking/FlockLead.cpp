/*
 * Keeps the list of followers and answers the questions they ask about the flock: the push away
 * from neighbours, the nearest other follower and the centre of the group. Questions about the
 * leader go to the registered IFlockLead; the others walk m_flockAgentPawns in registration order
 * and cache nothing. Both nearest-agent searches share Closest and differ only in its filter and
 * starting bound.
 */
#include "toolkit/flocking/FlockLead.h"

#include "engine/scene/Transform.h"
#include "toolkit/flocking/FlockAgent.h"
#include "toolkit/flocking/IFlockLead.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DEZarudiza
{

namespace
{
// Followers this close count as coinciding, because a length of almost zero yields neither a
// direction nor a finite push.
constexpr float kTiny = 1e-5f;

// From one position to another on the horizontal plane.
engine::Vector3 Horizontal(const engine::Vector3& from, const engine::Vector3& to)
{
    return engine::Vector3(to.x - from.x, 0.f, to.z - from.z);
}
} // namespace

int FlockLead::RegisterFlockAgent(FlockAgent* agent)
{
    m_flockAgentPawns.emplace_back(agent);
    return SizeOfFlock();
}

void FlockLead::RemoveAgent(FlockAgent* agentToRemove)
{
    // An agent that is not listed leaves the list unchanged, and one registered twice stays listed
    // once.
    const auto found =
        std::find_if(m_flockAgentPawns.begin(), m_flockAgentPawns.end(),
                     [&](const engine::Ref<FlockAgent>& a) { return a.Get() == agentToRemove; });
    if (found != m_flockAgentPawns.end()) m_flockAgentPawns.erase(found);
}

engine::Vector3 FlockLead::GetLeadVelocity() const
{
    return m_flockLead ? m_flockLead->GetVelocity() : engine::Vector3::zero();
}

engine::Transform* FlockLead::GetLeadTransform() const
{
    return m_flockLead ? m_flockLead->GetTransform() : nullptr;
}

engine::Vector3 FlockLead::CumulativeRepulsiveForce(const FlockAgent* fromAgent) const
{
    engine::Vector3 force;
    if (!fromAgent) return force;
    const engine::Vector3 from = fromAgent->transform()->position();
    // With a range of 1.5 the reach is 15: a follower 3 away pushes with 1.5 / 3 = 0.5, and at the
    // edge the push has fallen to 0.1 before it is cut off.
    const float reach = 10.f * m_repulsiveRange;
    for (const engine::Ref<FlockAgent>& ref : m_flockAgentPawns)
    {
        const FlockAgent* other = ref.Get();
        if (!other || other == fromAgent) continue;
        const engine::Vector3 diff = Horizontal(from, other->transform()->position());
        const float sqr = diff.sqrMagnitude();
        if (sqr >= reach * reach) continue;
        const float distance = std::sqrt(sqr);
        if (distance <= kTiny) continue;
        force -= (diff / distance) * RepulsiveForce(distance);
    }
    return force;
}

FlockAgent* FlockLead::GetClosestAgent(const FlockAgent* fromTarget) const
{
    return Closest(fromTarget, nullptr, std::numeric_limits<float>::max());
}

FlockAgent* FlockLead::GetClosestAgentThatCanDoSomething(const FlockAgent* fromAgent,
                                                         const CanAgentDoSomething& canDoDelegate,
                                                         float radius) const
{
    return Closest(fromAgent, &canDoDelegate, radius * radius);
}

FlockAgent* FlockLead::Closest(const FlockAgent* from, const CanAgentDoSomething* canDo, float boundSqr) const
{
    if (!from) return nullptr;
    const engine::Vector3 at = from->transform()->position();
    FlockAgent* best = nullptr;
    for (const engine::Ref<FlockAgent>& ref : m_flockAgentPawns)
    {
        FlockAgent* other = ref.Get();
        if (!other || other == from) continue;
        // An empty predicate counts as no filter, since calling an empty std::function throws. The
        // predicate runs before the distance test, so it also sees agents outside the radius.
        if (canDo && *canDo && !(*canDo)(other)) continue;
        const float sqr = Horizontal(at, other->transform()->position()).sqrMagnitude();
        // Strictly closer only: the earlier follower wins a tie.
        if (sqr < boundSqr)
        {
            boundSqr = sqr;
            best = other;
        }
    }
    return best;
}

engine::Vector3 FlockLead::GetCentrePosition() const
{
    // Counting this object first keeps the divisor at one or more, even for an empty flock.
    engine::Vector3 sum = transform()->position();
    int count = 1;
    for (const engine::Ref<FlockAgent>& ref : m_flockAgentPawns)
        if (const FlockAgent* agent = ref.Get())
        {
            sum += agent->transform()->position();
            ++count;
        }
    return sum / static_cast<float>(count);
}

} // namespace DEZarudiza
