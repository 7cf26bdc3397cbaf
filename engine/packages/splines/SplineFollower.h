#pragma once

#include "engine/packages/splines/Spline.h"
#include "engine/scene/Component.h"

namespace engine
{

// Places its object on a spline at a percent and, while `follow` is set, moves it along at
// `followSpeed` world units per second of scaled time. On a closed spline it goes round and
// round; on an open one it stops at the end it runs into. The object sits at the curve point
// plus `motionOffset`, taken along the curve's right, up and forward directions, and, with
// `faceDirection`, faces along the curve as seen `rotationEvaluationOffset` percent ahead.
class SplineFollower : public Behaviour
{
    ENGINE_COMPONENT(SplineFollower, "Splines.SplineFollower")

public:
    Spline* spline() const { return m_spline.Get(); }
    void SetSpline(Spline* spline);
    double percent() const { return m_percent; }
    // Puts the object there at once.
    void SetPercent(double percent);

    float followSpeed() const { return m_followSpeed; }
    void SetFollowSpeed(float speed) { m_followSpeed = speed; }
    bool follow() const { return m_follow; }
    void SetFollow(bool follow) { m_follow = follow; }
    SplineDirection direction() const { return m_direction; }
    void SetDirection(SplineDirection direction) { m_direction = direction; }
    const Vector3& motionOffset() const { return m_motionOffset; }
    void SetMotionOffset(const Vector3& offset);
    bool faceDirection() const { return m_faceDirection; }
    void SetFaceDirection(bool face);
    double rotationEvaluationOffset() const { return m_rotationEvaluationOffset; }
    void SetRotationEvaluationOffset(double offset);

    // Moves by `distance` world units in the follow direction, as one frame of following does.
    void Move(float distance);
    // Puts the object where the percent says.
    void ApplyPose();

    void Update() override;

private:
    Ref<Spline> m_spline;
    double m_percent = 0;
    float m_followSpeed = 1.f;
    bool m_follow = true;
    SplineDirection m_direction = SplineDirection::Forward;
    Vector3 m_motionOffset;
    bool m_faceDirection = true;
    double m_rotationEvaluationOffset = 0;
};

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

namespace detail
{
// A sample's position moved by an offset along its right, up and forward directions.
Vector3 OffsetAlong(const SplineSample& sample, const Vector3& offset);
// A percent wrapped into [0, 1) on a closed spline and clamped to [0, 1] on an open one.
double WrapPercent(const Spline& spline, double percent);
// The share of the spline between two clip percents: on a closed spline a range whose end lies
// before its start runs on through the spline's end; on an open one it is empty.
double ClipSpan(const Spline& spline, double from, double to);
} // namespace detail

} // namespace engine
