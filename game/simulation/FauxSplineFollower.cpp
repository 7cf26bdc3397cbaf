#include "game/simulation/FauxSplineFollower.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TimeManager.h"

#include <algorithm>
#include <cstring>

namespace Tazzaroll
{

namespace
{
// Half the width of the window around the last placement that a carrier still there is searched
// in; far more than a frame of travel at the fastest belt, far less than the distance between
// two sides of a loop.
constexpr double PROJECTION_WINDOW = 0.05;

// Exact equality, unlike Vector3's tolerant one: a cached answer is reused only for the very point.
bool SameBits(const engine::Vector3& a, const engine::Vector3& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

double FauxSplineFollower::Project()
{
    const engine::Spline* spline = trackSpline.Get();
    if (!spline) return 0;
    const engine::Vector3 position = transform()->position();
    // A carrier left where it was placed asks the same question at the turn it faces and again
    // at the next frame's travel; the answer holds while the loop keeps its shape.
    const uint64_t revision = spline->revision();
    if (m_lastProjection.spline == spline->GetInstanceID() && m_lastProjection.revision == revision &&
        m_lastProjection.placedPercent == m_placedPercent &&
        m_lastProjection.hasPlacement == m_hasPlacement && SameBits(m_lastProjection.position, position) &&
        SameBits(m_lastProjection.placedAt, m_placedAt))
        return m_lastProjection.percent;
    const double percent = ProjectAfresh(*spline, position);
    m_lastProjection = {spline->GetInstanceID(), revision, position, m_hasPlacement, m_placedAt,
                        m_placedPercent,         percent};
    return percent;
}

double FauxSplineFollower::ProjectAfresh(const engine::Spline& spline, const engine::Vector3& position) const
{
    if (!m_hasPlacement || !(position == m_placedAt)) return spline.Project(position, 0.0, 1.0);
    // Still where it was put: the nearest point lies next to that percent, so a window search
    // answers as the whole loop would, for a fraction of the work.
    const double from = m_placedPercent - PROJECTION_WINDOW;
    const double to = m_placedPercent + PROJECTION_WINDOW;
    if (from >= 0.0 && to <= 1.0) return spline.Project(position, from, to);
    // Across the loop's start: the part below 1 and the part above 0, the upper one winning a
    // tie, as the whole-loop search answers the start itself with 1.
    const double upper = spline.Project(position, from < 0.0 ? from + 1.0 : from, 1.0);
    const double lower = spline.Project(position, 0.0, to > 1.0 ? to - 1.0 : to);
    const auto distance = [&](double p) { return (spline.EvaluatePosition(p) - position).sqrMagnitude(); };
    return distance(lower) < distance(upper) ? lower : upper;
}

double FauxSplineFollower::GetDistanceTravelled()
{
    double p = Project();
    if (p == 1.0) p = static_cast<double>(WRAP_PERCENT);
    if (recipe && percentToWinMin <= p && p <= percentToWinMax) recipe->CheckSendOff();
    return p;
}

double FauxSplineFollower::Move()
{
    const double p = GetDistanceTravelled();
    if (!trackSpline) return p;
    return trackSpline->Travel(p, speed * TimeManager::DeltaTime()).percent;
}

double FauxSplineFollower::GetRotationPercent()
{
    if (!trackSpline) return 0;
    const double p = Project();
    return trackSpline->Travel(p + faceRotationEvaluationOffset, speed * TimeManager::DeltaTime()).percent;
}

void FauxSplineFollower::Place(double percent)
{
    transform()->SetPosition(trackSpline->EvaluatePosition(percent) + offset);
    m_placedAt = transform()->position();
    m_placedPercent = percent;
    m_hasPlacement = true;
}

void FauxSplineFollower::SetPercent(double percent)
{
    if (trackSpline) Place(percent);
}

void FauxSplineFollower::Update()
{
    if (!trackSpline) return;
    if (follow)
    {
        const double p = GetDistanceTravelled();
        // The sale may have ended this carrier.
        if (!trackSpline) return;
        Place(trackSpline->Travel(p, speed * TimeManager::DeltaTime()).percent);
    }
    if (faceDirection)
    {
        const double percent = GetRotationPercent();
        const engine::Spline& spline = *trackSpline;
        const uint64_t revision = spline.revision();
        if (m_lastFacing.spline != spline.GetInstanceID() || m_lastFacing.revision != revision ||
            std::memcmp(&m_lastFacing.percent, &percent, sizeof percent) != 0)
            m_lastFacing = {spline.GetInstanceID(), revision, percent, spline.EvaluateTangent(percent)};
        transform()->SetRotation(m_facing.Get(m_lastFacing.forward, engine::Vector3::up()));
    }
}

void RotateConveyor::Update()
{
    const engine::Vector3 angles = engine::Vector3::up() * (rotateSpeed * engine::Time::deltaTime());
    if (!m_hasStep || !SameBits(angles, m_stepAngles))
    {
        m_hasStep = true;
        m_stepAngles = angles;
        m_step = engine::Quaternion::Euler(angles);
    }
    transform()->Rotate(m_step);
}

void SetSplineFollowerBasedOnFauxSplineFollower::Awake()
{
    _splineFollower = GetComponent<engine::SplineFollower>();
    _fauxSplineFollower = GetComponent<FauxSplineFollower>();
    if (!_splineFollower || !_fauxSplineFollower) return;
    _splineFollower->SetSpline(_fauxSplineFollower->trackSpline.Get());
    _splineFollower->SetFollowSpeed(_fauxSplineFollower->speed);
    _fauxSplineFollower->SetEnabled(false);
    _splineFollower->SetEnabled(true);
}

} // namespace Tazzaroll
