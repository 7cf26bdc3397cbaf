/*
 * Poses the object from one spline sample after each setter and again every late update, which
 * lets a moving spline carry it along.
 */
#include "engine/packages/splines/SplinePositioner.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

void SplinePositioner::SetSpline(Spline* spline)
{
    m_spline = spline;
    ApplyPose();
}

void SplinePositioner::SetPercent(double percent)
{
    m_percent = std::clamp(percent, 0.0, 1.0);
    ApplyPose();
}

void SplinePositioner::SetOffset(const Vector3& offset)
{
    m_offset = offset;
    ApplyPose();
}

void SplinePositioner::SetApplyRotation(bool apply)
{
    m_applyRotation = apply;
    ApplyPose();
}

void SplinePositioner::ApplyPose()
{
    Spline* spline = m_spline.Get();
    if (!spline || !transform()) return;
    const SplineSample sample = spline->Evaluate(m_percent);
    transform()->SetPosition(detail::OffsetAlong(sample, m_offset));
    // Switching rotation off leaves the object's last rotation as it is; the offset still follows
    // the curve's directions.
    if (m_applyRotation) transform()->SetRotation(sample.rotation());
}

} // namespace engine
