#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DEZarudiza
{

class FlockLead;
class IFlockableAgent;

// A follower: each frame it works out a velocity from the pull towards its leader, the leader's
// velocity and the push of the other followers, and hands it to its mover (zero when it may not
// move or has no live leader).
class FlockAgent : public engine::Behaviour
{
    ENGINE_COMPONENT(FlockAgent, "DEZarudiza.FlockAgent")

public:
    enum class FollowMode
    {
        NORMAL = 0,
        DONT_MOVE_TOWARDS_LEADER = 1,
    };

    // Share of the repulsion weight kept when not moving towards the leader.
    static constexpr float DONT_MOVE_REPULSION_SHARE = 0.05f;

    float m_minPersonalSpaceWeighting = 0.8f;
    float m_maxPersonalSpaceWeighting = 1.25f;

    void RegisterFlockableAgent(IFlockableAgent* agent) { m_flockableAgent = agent; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode followMode) { m_followMode = followMode; }
    // Leaves the flock it is in, then joins the new one (none: no flock).
    void SetFlockLead(FlockLead* flockLead);
    void RemoveFlockLead() { SetFlockLead(nullptr); }
    FlockLead* GetFlockLead() const { return m_flockLead.Get(); }

    // The velocity before the speed limit.
    engine::Vector3 CalculateFlockVelocity() const;

    float PersonalSpaceWeighting() const { return m_personalSpaceWeighting; }
    void SetPersonalSpaceWeighting(float weighting) { m_personalSpaceWeighting = weighting; }
    engine::Vector3 LastKnownVelocity() const { return m_lastKnownVelocity; }

    // Draws the personal-space factor.
    void Start() override;
    void Update() override;

private:
    bool m_canMove = true;
    float m_personalSpaceWeighting = 1.f;
    engine::Ref<FlockLead> m_flockLead;
    engine::Vector3 m_lastKnownVelocity;
    IFlockableAgent* m_flockableAgent = nullptr;
    FollowMode m_followMode = FollowMode::NORMAL;
};

} // namespace DEZarudiza
