#pragma once

#include "engine/packages/splines/Spline.h"
#include "engine/scene/Component.h"

namespace engine
{

// Holds its object at a percent of a spline, following the spline when it moves.
class SplinePositioner : public Behaviour
{
    ENGINE_COMPONENT(SplinePositioner, "Splines.SplinePositioner")

public:
    Spline* spline() const { return m_spline.Get(); }
    void SetSpline(Spline* spline);
    double percent() const { return m_percent; }
    void SetPercent(double percent);
    const Vector3& offset() const { return m_offset; }
    void SetOffset(const Vector3& offset);
    bool applyRotation() const { return m_applyRotation; }
    void SetApplyRotation(bool apply);

    void ApplyPose();
    void LateUpdate() override { ApplyPose(); }

private:
    Ref<Spline> m_spline;
    double m_percent = 0;
    Vector3 m_offset;
    bool m_applyRotation = true;
};

} // namespace engine
