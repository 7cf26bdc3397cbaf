/*
 * Measures a pointer stroke from press to release and raises at most one swipe per release. Update
 * stores position and time on the press, and on the release tests speed, distance and then
 * direction, the horizontal axis before the vertical one. Raise calls the code-registered action
 * before the UI event list.
 */
#include "services/swipe/SwipeDetector.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace VTGameCore
{
namespace
{
// In double precision, so that a stroke at exactly the threshold angle does not round
// under it.
double AngleDegrees(engine::Vector2 from, engine::Vector2 to)
{
    const double lengths = std::sqrt((double(from.x) * from.x + double(from.y) * from.y) *
                                     (double(to.x) * to.x + double(to.y) * to.y));
    if (lengths < 1e-15) return 0.0;
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
    const double cosine = std::clamp((double(from.x) * to.x + double(from.y) * to.y) / lengths, -1.0, 1.0);
    return std::acos(cosine) * 180.0 / 3.14159265358979323846;
}
} // namespace

void SwipeDetector::Setup(float minDist, float minSeed, float maxAngleDiff)
{
    m_minDist = minDist;
    m_minSpeed = minSeed;
    m_maxAngleDiff = maxAngleDiff;
}

void SwipeDetector::AddListenerSwipeUp(std::function<void()> callback)
{
    m_onSwipeUpAction.Add(std::move(callback));
}
void SwipeDetector::AddListenerSwipeDown(std::function<void()> callback)
{
    m_onSwipeDownAction.Add(std::move(callback));
}
void SwipeDetector::AddListenerSwipeLeft(std::function<void()> callback)
{
    m_onSwipeLeftAction.Add(std::move(callback));
}
void SwipeDetector::AddListenerSwipeRight(std::function<void()> callback)
{
    m_onSwipeRightAction.Add(std::move(callback));
}

void SwipeDetector::Raise(const engine::Event<>& action, const engine::UIEvent<>& list)
{
    action.Raise();
    list.Invoke();
}

void SwipeDetector::Update()
{
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector2 position(pointer.x, pointer.y);
    if (engine::Input::GetMouseButtonDown(0))
    {
        m_startPos = position;
        m_mouseDownTime = engine::Time::time();
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;

    const engine::Vector2 stroke = position - m_startPos;
    const float distance = stroke.magnitude();
    const float duration = engine::Time::time() - m_mouseDownTime;
    // A zero duration would divide by zero, so any movement counts as fast then. With the default
    // 1500, 90 units in 0.05 s give 1800 and pass; in 0.1 s they give 900 and fail.
    const bool fastEnough = duration <= 0.f ? distance > 0.f : distance / duration > m_minSpeed;
    if (!fastEnough || !(distance > m_minDist)) return;

    const engine::Vector2 dir = distance > 0.00001f ? stroke / distance : engine::Vector2::zero();
    // The angle is measured from the left: a stroke to the left gives 0 and one to the right 180,
    // hence the mirrored test with 180 - a.
    const double a = AngleDegrees(dir, engine::Vector2(-1.f, 0.f));
    if (m_maxAngleDiff > a)
        Raise(m_onSwipeRightAction, m_onSwipeRight);
    else if (m_maxAngleDiff > 180.0 - a)
        Raise(m_onSwipeLeftAction, m_onSwipeLeft);
    else
    {
        // Reached only when neither horizontal test matched, so with a limit above 45, where the
        // sectors overlap, the horizontal swipe wins. The comparisons are strict: at a limit of
        // 45, an exact diagonal raises nothing.
        const double u = AngleDegrees(dir, engine::Vector2(0.f, 1.f));
        if (m_maxAngleDiff > u)
            Raise(m_onSwipeUpAction, m_onSwipeUp);
        else if (m_maxAngleDiff > 180.0 - u)
            Raise(m_onSwipeDownAction, m_onSwipeDown);
    }
}

} // namespace VTGameCore
