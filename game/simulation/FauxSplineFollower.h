#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{
class Spline;
class SplineFollower;
} // namespace engine

namespace Tazzaroll
{

class Recipe;

// The carrier of a dish on a loop. It projects its own position onto the loop each frame and
// travels on from there, so a carrier moved by hand continues from where it is; it wraps from the
// loop's end to its start and asks its dish to sell itself inside the sale window.
class FauxSplineFollower : public engine::Behaviour
{
    ENGINE_COMPONENT(FauxSplineFollower, "Tazzaroll.FauxSplineFollower")
public:
    // A projection that lands exactly on the loop's end continues from here (single precision).
    static constexpr float WRAP_PERCENT = 0.00001f;

    engine::Ref<engine::Spline> trackSpline;
    float speed = 0.f;
    bool follow = false;
    bool faceDirection = false;
    engine::Vector3 offset{0.f, 0.1f, 0.f};
    double percentToWinMin = 0;
    double percentToWinMax = 0;
    engine::Ref<Recipe> recipe;
    double faceRotationEvaluationOffset = 0;

    // The carrier's percent after the wrap, with the sale check.
    double GetDistanceTravelled();
    // Where this frame's travel would end, without moving.
    double Move();
    double GetRotationPercent();
    void SetPercent(double percent);
    // The projection of the carrier's position onto the whole loop.
    double Project();

protected:
    void Update() override;

private:
    // The carrier's last placement by this component; a carrier still there projects near it.
    bool m_hasPlacement = false;
    engine::Vector3 m_placedAt;
    double m_placedPercent = 0;
    // The last projection and everything it depended on: the loop (by id and shape revision),
    // the point and the placement that narrows the search.
    struct Projection
    {
        int spline = 0;
        uint64_t revision = 0;
        engine::Vector3 position;
        bool hasPlacement = false;
        engine::Vector3 placedAt;
        double placedPercent = 0;
        double percent = 0;
    };
    Projection m_lastProjection;
    // The last facing tangent and the loop and percent it was read at: a carrier at rest faces
    // the same way frame after frame.
    struct Facing
    {
        int spline = 0;
        uint64_t revision = 0;
        double percent = 0;
        engine::Vector3 forward;
    };
    Facing m_lastFacing;
    engine::LookRotationMemo m_facing;
    void Place(double percent);
    double ProjectAfresh(const engine::Spline& spline, const engine::Vector3& position) const;
};

// Spins its object, a turning part of the conveyor.
class RotateConveyor : public engine::Behaviour
{
    ENGINE_COMPONENT(RotateConveyor, "Tazzaroll.RotateConveyor")
public:
    float rotateSpeed = 0.f;

protected:
    void Update() override;

private:
    // The last frame's turn: frames of one length turn by the same angle, so its rotation is
    // worked out again only when the angle changes.
    bool m_hasStep = false;
    engine::Vector3 m_stepAngles;
    engine::Quaternion m_step;
};

// Hands an object configured with a carrier over to the spline package's follower.
class SetSplineFollowerBasedOnFauxSplineFollower : public engine::Behaviour
{
    ENGINE_COMPONENT(SetSplineFollowerBasedOnFauxSplineFollower,
                     "Tazzaroll.SetSplineFollowerBasedOnFauxSplineFollower")
public:
    engine::Ref<engine::SplineFollower> _splineFollower;
    engine::Ref<FauxSplineFollower> _fauxSplineFollower;

protected:
    void Awake() override;
};

} // namespace Tazzaroll
