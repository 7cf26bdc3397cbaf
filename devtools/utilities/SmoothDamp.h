#pragma once

#include "engine/math/Vector3.h"

namespace Tundrabit
{

// A critically damped smoothing step with its state; each call advances by the frame's delta time.
class SmoothDampFloat
{
public:
    SmoothDampFloat(float startValue, float smoothTime) : m_current(startValue), m_smoothTime(smoothTime) {}
    virtual ~SmoothDampFloat() = default;

    float CurrentValue() const { return m_current; }
    void SetSmoothTime(float smoothTime) { m_smoothTime = smoothTime; }
    virtual float SmoothDamp(float target);

protected:
    float m_speed = 0.f;
    float m_current;
    float m_smoothTime;
};

// Turns the shorter way round; the stored angle is not wrapped.
class SmoothDampAngle : public SmoothDampFloat
{
public:
    using SmoothDampFloat::SmoothDampFloat;
    float SmoothDamp(float target) override;
};

class SmoothDampVector3
{
public:
    SmoothDampVector3(const engine::Vector3& startValue, float smoothTime)
        : m_current(startValue), m_smoothTime(smoothTime)
    {
    }

    const engine::Vector3& CurrentValue() const { return m_current; }
    void SetSmoothTime(float smoothTime) { m_smoothTime = smoothTime; }
    engine::Vector3 SmoothDamp(const engine::Vector3& target);

protected:
    engine::Vector3 m_speed;
    engine::Vector3 m_current;
    float m_smoothTime;
};

} // namespace Tundrabit
