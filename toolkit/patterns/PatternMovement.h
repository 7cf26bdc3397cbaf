#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "toolkit/splines/DirectionVector.h"

#include <functional>

namespace engine
{
class Transform;
} // namespace engine

namespace DEZarudiza
{

class Spline;

// One timed movement of a transform: a rotation, scale or position from an initial to an end
// value shaped by a curve, a path along a spline, or a plain delay. It can loop and ping-pong.
// On an object with a Pattern it is played by the pattern.
class PatternMovement : public engine::Behaviour
{
    ENGINE_COMPONENT(PatternMovement, "DEZarudiza.PatternMovement")

public:
    enum class TYPE
    {
        DELAY = 0,
        ROTATION = 1,
        SCALE = 2,
        POSITION = 3,
        SPLINE = 4,
    };

    using DirectionVector = DEZarudiza::DirectionVector;

    // Called with the time that overshot the end.
    using Callback = std::function<void(float residualTime)>;

    TYPE m_type = TYPE::DELAY;
    // Euler angles in degrees, a scale or a local position.
    engine::Vector3 m_initial;
    engine::Vector3 m_end = engine::Vector3::one();
    bool m_pingpong = false;
    bool m_reversed = false;
    // Seconds per pass.
    float m_duration = 0.f;
    // Extra passes after the first; negative for no end.
    int m_loops = 0;
    // Time ratio to interpolation factor (for a spline, to its parameter).
    engine::AnimationCurve m_curve;
    // A positive phase starts a pass in mid-cycle and wraps once.
    float m_initialTime = 0.f;
    float m_timeOffset = 0.f;
    bool m_playAtStart = false;
    engine::Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    engine::Color m_directionColour{0.f, 1.f, 0.f, 1.f};

    void Play(Callback callback, float timeOffset = 0.f, float speedMultiplier = 1.f);
    void PlayBackwards(Callback callback, float timeOffset = 0.f, float speedMultiplier = 1.f);
    void Pause() { m_active = false; }
    // With reset the transform goes back to the start.
    void Stop(bool reset = true);

    engine::Vector3 GetValue(float ratio) const;
    void SplineRotation(float distanceAlongSpline);
    engine::Vector3 GetSplinePoint(float t) const;
    engine::Vector3 GetSplineDirection(float t) const;
    int GetSplineCount() const;
    engine::Color GetSplineDirectionColour() const { return m_directionColour; }
    void SetEditorValues(engine::Color direction) { m_directionColour = direction; }

    void GrabRotationInitial();
    void GrabRotationEnd();
    void GrabScaleInitial();
    void GrabScaleEnd();
    void SetPositionInitial(engine::Vector3 pos) { m_initial = pos; }
    void SetPositionEnd(engine::Vector3 pos) { m_end = pos; }
    void ApplyOffset(engine::Vector3 offset);
    void SetLoops(int loops) { m_loops = loops; }
    void SetMovementTarget(engine::Transform* trans) { m_MovementTransform = trans; }

    int Loops() const { return m_loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    engine::Vector3 Initial() const { return m_initial; }
    engine::Vector3 End() const { return m_end; }
    engine::Vector3 GetStart() const { return m_initial; }
    engine::Vector3 GetEnd() const { return m_end; }
    engine::Transform* MovementTransform() const;
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector direction) { m_rotationDirectionVector = direction; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }

    bool IsActive() const { return m_active; }
    float Timer() const { return m_timer; }
    bool IsReversed() const { return m_internalReversed; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed);
    void Apply(float ratio);

    float m_timer = 0.f;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 0.f;
    engine::Ref<engine::Transform> m_MovementTransform;
};

} // namespace DEZarudiza
