#pragma once

#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplinePositioner.h" // Positioners come with followers.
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
    LookRotationMemo m_facing;
};

} // namespace engine
