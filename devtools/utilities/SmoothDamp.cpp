/*
 * Advances a stored value towards a target once per call, keeping the speed between calls; the
 * angle version first moves the target to the nearest equivalent turn.
 */
#include "devtools/utilities/SmoothDamp.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tundrabit
{

namespace
{
constexpr float NO_SPEED_LIMIT = std::numeric_limits<float>::infinity();
}

float SmoothDampFloat::SmoothDamp(float target)
{
    m_current = engine::Mathf::SmoothDamp(m_current, target, m_speed, m_smoothTime, NO_SPEED_LIMIT,
                                          engine::Time::deltaTime());
    return m_current;
}

float SmoothDampAngle::SmoothDamp(float target)
{
    const float d = target - m_current;
    // From 350 to 10, d is -340 and r is 20, so the target passed on is 370; from 10 to 350, r is
    // 340 and then -20.
    float r = std::clamp(d - std::floor(d / 360.f) * 360.f, 0.f, 360.f);
    if (r > 180.f) r -= 360.f;
    return SmoothDampFloat::SmoothDamp(m_current + r);
}

engine::Vector3 SmoothDampVector3::SmoothDamp(const engine::Vector3& target)
{
    m_current = engine::Vector3::SmoothDamp(m_current, target, m_speed, m_smoothTime, NO_SPEED_LIMIT,
                                            engine::Time::deltaTime());
    return m_current;
}

} // namespace Tundrabit
