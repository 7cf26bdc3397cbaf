/*
 * Steers one follower of a flock. Joining a leader registers the agent there, which lets the
 * leader supply the repulsion, weights and ranges used here. Each update sums attraction, the
 * leader's velocity and repulsion, limits the sum and passes it to the mover.
 */
#include "toolkit/flocking/FlockAgent.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "services/extensions/MathHelper.h"
#include "toolkit/flocking/FlockLead.h"
#include "toolkit/flocking/IFlockableAgent.h"

#include <algorithm>

namespace DEZarudiza
{

void FlockAgent::SetFlockLead(FlockLead* flockLead)
{
    // Leaving comes first, so the agent is taken off its former leader before the reference to it
    // is overwritten.
    if (FlockLead* current = m_flockLead.Get()) current->RemoveAgent(this);
    m_flockLead = flockLead;
    if (flockLead) flockLead->RegisterFlockAgent(this);
}

void FlockAgent::Start()
{
    const float u = std::clamp(engine::Random::value(), 0.f, 1.f);
    // Interpolates between the two limits: with 0.8 and 1.25, a draw of 0.5 gives 1.025. It
    // replaces a weighting set before Start.
    m_personalSpaceWeighting =
        m_minPersonalSpaceWeighting + (m_maxPersonalSpaceWeighting - m_minPersonalSpaceWeighting) * u;
}

engine::Vector3 FlockAgent::CalculateFlockVelocity() const
{
    const FlockLead* lead = m_flockLead.Get();
    if (!m_canMove || !lead || !lead->Flockable()) return engine::Vector3::zero();
    const engine::Vector3 leadVelocity = lead->GetLeadVelocity();
    const engine::Vector3 repulsion = lead->CumulativeRepulsiveForce(this);
    float repulsionWeight = lead->RepulsionWeighting();
    engine::Vector3 attraction;
    // Attraction stays zero in this mode, and a repulsion weight of 2 drops to 0.1.
    if (m_followMode == FollowMode::DONT_MOVE_TOWARDS_LEADER)
        repulsionWeight *= DONT_MOVE_REPULSION_SHARE;
    else if (const engine::Transform* leader = lead->GetLeadTransform())
    {
        engine::Vector3 toLead = leader->position() - transform()->position();
        // Height is ignored, so the pull is horizontal and its distance is measured on the ground
        // plane.
        toLead.y = 0.f;
        const float distance = toLead.magnitude();
        const float strength = VTGameCore::MathHelper::KeyInterpolate(distance, lead->MinAttractionRange(),
                                                                      lead->MaxAttractionRange(), 0.f, 1.f);
        // Dividing by distance makes a unit direction: (3,0,4) at distance 5 with strength 0.5
        // gives (0.3,0,0.4). The guard avoids dividing by zero when the agent stands on its
        // leader.
        if (distance > 1e-5f) attraction = toLead * (strength / distance);
    }
    return lead->AttractionWeighting() * attraction + lead->VelocityMatchWeighting() * leadVelocity +
           repulsionWeight * m_personalSpaceWeighting * repulsion;
}

void FlockAgent::Update()
{
    engine::Vector3 velocity;
    const FlockLead* lead = m_flockLead.Get();
    if (m_canMove && lead && lead->Flockable())
    {
        velocity = VTGameCore::MathHelper::LimitMagnitude(CalculateFlockVelocity(), lead->MaxVelocity());
        m_lastKnownVelocity = velocity;
    }
    // The mover is told even when the velocity is zero, so it does not keep an old one;
    // m_lastKnownVelocity still holds the last value computed while following.
    if (m_flockableAgent) m_flockableAgent->SetVelocity(velocity);
}

} // namespace DEZarudiza
