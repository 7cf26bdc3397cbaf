/*
 * Drives a transform through one timed movement, or simply waits. Play and PlayBackwards differ
 * only in the direction they give Begin, which sets up the run without touching the transform.
 * Update then advances the timer, turns it into a ratio for Apply, and repeats while passes
 * remain. When they run out, the callback receives the overshoot, which is how a Pattern starts
 * its next movement without losing time.
 */
#include "toolkit/patterns/PatternMovement.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "toolkit/patterns/Pattern.h"
#include "toolkit/splines/Spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace DEZarudiza
{

namespace
{
float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

float Turn(float degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270, while 450 becomes
    // 90.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0.f ? wrapped + 360.f : (wrapped >= 360.f ? 0.f : wrapped);
}
} // namespace

void PatternMovement::Awake()
{
    // Played by the pattern of its object, never by itself.
    if (GetComponent<Pattern>())
    {
        m_timeOffset = 0.f;
        // The callback comes only after the last pass, so a negative loop count here would keep
        // the Pattern from moving on.
        m_loops = 0;
        m_playAtStart = false;
        m_pingpong = false;
    }
}

void PatternMovement::Start()
{
    if (m_playAtStart) Play(nullptr, m_timeOffset, 1.f);
}

engine::Transform* PatternMovement::MovementTransform() const
{
    engine::Transform* set = m_MovementTransform.Get();
    return set ? set : transform();
}

void PatternMovement::Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed)
{
    m_active = true;
    m_internalReversed = reversed;
    m_currentLoops = m_loops;
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    // Update's end is shifted by m_initialTime too, so the phase changes where a pass starts but
    // not how long it lasts; timeOffset does shorten the first pass.
    m_timer = m_initialTime + timeOffset;
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier)
{
    Begin(std::move(callback), timeOffset, speedMultiplier, m_reversed);
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier)
{
    Begin(std::move(callback), timeOffset, speedMultiplier, !m_reversed);
}

void PatternMovement::Stop(bool reset)
{
    // An inactive movement returns early from Update, so a stopped one does not call back and a
    // Pattern does not advance.
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset) return;
    engine::Transform* target = MovementTransform();
    switch (m_type)
    {
    case TYPE::ROTATION:
        target->SetLocalRotation(engine::Quaternion::Euler(m_initial));
        break;
    case TYPE::SCALE:
        target->SetLocalScale(m_initial);
        break;
    case TYPE::POSITION:
        target->SetLocalPosition(m_initial);
        break;
    case TYPE::SPLINE:
        if (m_spline) target->SetLocalPosition(GetSplinePoint(0.f));
        target->SetLocalRotation(engine::Quaternion::identity());
        break;
    case TYPE::DELAY:
        break;
    }
}

void PatternMovement::Update()
{
    if (!m_active) return;
    const float end = m_duration + m_initialTime;
    if (m_timer < end)
    {
        m_timer += engine::Time::deltaTime() * m_speedMultiplier;
        float phase = m_timer;
        // With duration 2 and initial time 0.5 the timer runs from 0.5 to 2.5; at 2.3 the phase
        // has wrapped to 0.3, a ratio of 0.15.
        if (m_timer > m_duration && m_initialTime > 0.f) phase = m_timer - m_duration;
        // A zero duration takes the end value instead of dividing by zero.
        const float ratio = m_duration != 0.f ? std::min(phase / m_duration, 1.f) : 1.f;
        Apply(ratio);
    }
    if (m_timer >= end)
    {
        // Two loops give three passes. A negative count moves away from zero, so it does not end
        // the run.
        if (m_currentLoops != 0)
        {
            --m_currentLoops;
            // The overshoot goes into the next pass, so looping does not drift with the frame
            // rate.
            m_timer = m_initialTime + (m_timer - end);
            if (m_pingpong) m_internalReversed = !m_internalReversed;
            return;
        }
        // Cleared before the callback, which may start this same movement again, as a Pattern with
        // one movement does; clearing it afterwards would switch the new run off.
        m_active = false;
        // The callback may start this movement again, which replaces the stored one.
        Callback callback = std::exchange(m_callback, nullptr);
        if (callback) callback(m_timer - end);
    }
}

void PatternMovement::Apply(float ratio)
{
    engine::Transform* target = MovementTransform();
    switch (m_type)
    {
    case TYPE::DELAY:
        break;
    case TYPE::ROTATION:
        target->SetLocalRotation(engine::Quaternion::Euler(GetValue(ratio)));
        break;
    case TYPE::SCALE:
        target->SetLocalScale(GetValue(ratio));
        break;
    case TYPE::POSITION:
    {
        engine::Vector3 v = GetValue(ratio);
        if (const engine::Transform* parent = target->parent())
        {
            // Dividing by the parent's scale keeps the distance independent of it: 4 under a
            // parent scaled by 2 becomes a local 2.
            const engine::Vector3 scale = parent->lossyScale();
            v = engine::Vector3(v.x / scale.x, v.y / scale.y, v.z / scale.z);
        }
        target->SetLocalPosition(v);
        break;
    }
    case TYPE::SPLINE:
    {
        if (!m_spline) break;
        // Reversal mirrors the ratio before the curve, whereas GetValue swaps the ends and leaves
        // the curve alone. With a curve that squares its input, halfway through a reversed pass
        // the spline parameter is 0.25, but a position stands at 0.75 of the way from initial to
        // end.
        const float d = m_curve.Evaluate(m_internalReversed ? 1.f - ratio : ratio);
        target->SetLocalPosition(GetSplinePoint(d));
        if (m_orientateToSplineDirection) SplineRotation(d);
        break;
    }
    }
}

engine::Vector3 PatternMovement::GetValue(float ratio) const
{
    // The clamp keeps a curve that overshoots, say to 1.2, from carrying the value past its end.
    const float c = Clamp01(m_curve.Evaluate(ratio));
    const engine::Vector3& from = m_internalReversed ? m_end : m_initial;
    const engine::Vector3& to = m_internalReversed ? m_initial : m_end;
    return from + (to - from) * c;
}

void PatternMovement::SplineRotation(float distanceAlongSpline)
{
    engine::Transform* target = MovementTransform();
    const engine::Vector3 up = AxisOf(*target, m_rotationDirectionVector);
    target->LookAt(target->localPosition() + GetSplineDirection(distanceAlongSpline), up);
}

engine::Vector3 PatternMovement::GetSplinePoint(float t) const
{
    const Spline* spline = m_spline.Get();
    return spline ? spline->GetPoint(t) : engine::Vector3::zero();
}

engine::Vector3 PatternMovement::GetSplineDirection(float t) const
{
    const Spline* spline = m_spline.Get();
    if (!spline) return engine::Vector3::zero();
    const engine::Vector3 velocity = spline->GetVelocity(t);
    const float length = velocity.magnitude();
    // A nearly still point has no usable direction; zero is returned rather than a division by a
    // tiny length.
    return length > 0.00001f ? velocity / length : engine::Vector3::zero();
}

int PatternMovement::GetSplineCount() const
{
    const Spline* spline = m_spline.Get();
    return spline ? spline->CurveCount() : 0;
}

void PatternMovement::GrabRotationInitial()
{
    const engine::Vector3 e = MovementTransform()->localEulerAngles();
    m_initial = engine::Vector3(Turn(e.x), Turn(e.y), Turn(e.z));
}

void PatternMovement::GrabRotationEnd()
{
    const engine::Vector3 e = MovementTransform()->localEulerAngles();
    m_end = engine::Vector3(Turn(e.x), Turn(e.y), Turn(e.z));
}

void PatternMovement::GrabScaleInitial()
{
    m_initial = MovementTransform()->localScale();
}

void PatternMovement::GrabScaleEnd()
{
    m_end = MovementTransform()->localScale();
}

void PatternMovement::ApplyOffset(engine::Vector3 offset)
{
    m_initial += offset;
    m_end += offset;
}

} // namespace DEZarudiza
