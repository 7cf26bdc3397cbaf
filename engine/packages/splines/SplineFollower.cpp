/*
 * Each pose-related setter stores its value and calls ApplyPose, so a change shows without waiting
 * for a frame. Update turns speed and frame time into a distance for Move, which advances the
 * percent through the spline's Travel and then poses the object in the same way.
 */
#include "engine/packages/splines/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void SplineFollower::SetSpline(Spline* spline)
{
    m_spline = spline;
    ApplyPose();
}

void SplineFollower::SetPercent(double percent)
{
    m_percent = std::clamp(percent, 0.0, 1.0);
    ApplyPose();
}

void SplineFollower::SetMotionOffset(const Vector3& offset)
{
    m_motionOffset = offset;
    ApplyPose();
}

void SplineFollower::SetFaceDirection(bool face)
{
    m_faceDirection = face;
    ApplyPose();
}

void SplineFollower::SetRotationEvaluationOffset(double offset)
{
    m_rotationEvaluationOffset = offset;
    ApplyPose();
}

// A negative distance runs against m_direction, while the facing set in ApplyPose depends on
// m_direction alone. On a closed spline of length 10, going 5 forward from 0.8 moves 2 to the end,
// then 3 from the start, ending at 0.3.
void SplineFollower::Move(float distance)
{
    Spline* spline = m_spline.Get();
    if (!spline || distance == 0.f) return;
    SplineTravel travel = spline->Travel(m_percent, distance, m_direction);
    // Round a closed loop: what is left over continues from the other end.
    const bool forward = (m_direction == SplineDirection::Forward) == (distance > 0.f);
    float left = std::fabs(distance) - travel.moved;
    for (int laps = 0; spline->isClosed() && left > 1e-6f && laps < 64; ++laps)
    {
        const double restart = forward ? 0.0 : 1.0;
        const SplineTravel more =
            spline->Travel(restart, left, forward ? SplineDirection::Forward : SplineDirection::Backward);
        // A spline of no length travels nowhere, so the remainder would never shrink.
        if (more.moved <= 0.f) break;
        left -= more.moved;
        travel = more;
    }
    m_percent = travel.percent;
    // Percents 0 and 1 are the same place here; storing 0 leaves the next forward move the whole
    // loop ahead.
    if (spline->isClosed() && m_percent >= 1.0) m_percent = 0.0;
    ApplyPose();
}

void SplineFollower::Update()
{
    if (!m_follow || m_followSpeed == 0.f) return;
    Move(m_followSpeed * Time::deltaTime());
}

void SplineFollower::ApplyPose()
{
    Spline* spline = m_spline.Get();
    if (!spline || !transform()) return;
    const SplineSample sample = spline->Evaluate(m_percent);
    transform()->SetPosition(detail::OffsetAlong(sample, m_motionOffset));
    if (!m_faceDirection) return;
    SplineSample facing = sample;
    if (m_rotationEvaluationOffset != 0.0)
        facing = spline->Evaluate(detail::WrapPercent(*spline, m_percent + m_rotationEvaluationOffset));
    Vector3 forward = facing.forward;
    if (m_direction == SplineDirection::Backward) forward = -forward;
    transform()->SetRotation(m_facing.Get(forward, facing.up));
}

} // namespace engine
