#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace DEZarudiza
{

class FlockAgent;
class IFlockLead;

// A leader and its followers, with the tuning every follower reads. Distances are measured on
// the horizontal x-z plane. Followers destroyed without leaving the flock stay listed but are
// skipped by every query.
class FlockLead : public engine::Behaviour
{
    ENGINE_COMPONENT(FlockLead, "DEZarudiza.FlockLead")

public:
    using CanAgentDoSomething = std::function<bool(FlockAgent*)>;

    // Followers closer than ten times this push each other.
    float m_repulsiveRange = 1.5f;
    // The pull towards the leader starts here and is full from the maximum on.
    float m_minAttractionRange = 2.f;
    float m_maxAttractionRange = 8.f;
    float m_repulsionWeighting = 2.f;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10.f;

    float MinAttractionRange() const { return m_minAttractionRange; }
    float MaxAttractionRange() const { return m_maxAttractionRange; }
    float RepulsionWeighting() const { return m_repulsionWeighting; }
    float VelocityMatchWeighting() const { return m_velocityMatchWeighting; }
    float AttractionWeighting() const { return m_attractionWeighting; }
    float MaxVelocity() const { return m_maxVelocity; }

    void RegisterFlockable(IFlockLead* flockable) { m_flockLead = flockable; }
    IFlockLead* Flockable() const { return m_flockLead; }
    // Appends without a duplicate test; answers the new number of followers.
    int RegisterFlockAgent(FlockAgent* agent);
    // The first occurrence.
    void RemoveAgent(FlockAgent* agentToRemove);
    // The agents keep their reference to this leader.
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() const { return static_cast<int>(m_flockAgentPawns.size()); }

    // Zero and null without a registered leader.
    engine::Vector3 GetLeadVelocity() const;
    engine::Transform* GetLeadTransform() const;

    float RepulsiveForce(float distance) const { return m_repulsiveRange / distance; }
    // The push on an agent away from each near follower, falling with the inverse distance.
    engine::Vector3 CumulativeRepulsiveForce(const FlockAgent* fromAgent) const;
    // The earlier follower wins a tie; null when there is no other follower.
    FlockAgent* GetClosestAgent(const FlockAgent* fromTarget) const;
    // Only followers closer than `radius` for which the predicate holds.
    FlockAgent* GetClosestAgentThatCanDoSomething(const FlockAgent* fromAgent,
                                                  const CanAgentDoSomething& canDoDelegate,
                                                  float radius) const;
    // The mean of this object's position and every follower's.
    engine::Vector3 GetCentrePosition() const;

private:
    // The nearest other live follower whose squared distance is below the bound.
    FlockAgent* Closest(const FlockAgent* from, const CanAgentDoSomething* canDo, float boundSqr) const;

    std::vector<engine::Ref<FlockAgent>> m_flockAgentPawns;
    IFlockLead* m_flockLead = nullptr;
};

} // namespace DEZarudiza
