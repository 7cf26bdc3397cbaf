/*
 * Implements stateless helpers for range mapping, angles, circle points, nearest-point search and
 * colours. Methods that build a rotation with Euler work in degrees, while those that pass an
 * angle straight to cos and sin need radians. The results depend on the arguments alone, except in
 * MoveInCircle, which reads the frame time, and MakeRandomColour, which draws from the engine's
 * generator.
 */
#include "services/extensions/MathHelper.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace VTGameCore
{
namespace
{
constexpr float kRadToDeg = 57.29578f;

// Hue, saturation and value in [0, 1] to an opaque colour.
engine::Color HsvToRgb(float h, float s, float v)
{
    // Only the fractional part of the hue counts, so it wraps. With h = 0.5, s = 1 and v = 1,
    // scaled is 3, the sector is 3 and f is 0, giving p = 0 and q = 1, which is cyan (0, 1, 1).
    const float scaled = (h - std::floor(h)) * 6.f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1.f - s);
    const float q = v * (1.f - s * f);
    const float t = v * (1.f - s * (1.f - f));
    switch (sector)
    {
    case 0:
        return {v, t, p, 1.f};
    case 1:
        return {q, v, p, 1.f};
    case 2:
        return {p, v, t, 1.f};
    case 3:
        return {p, q, v, 1.f};
    case 4:
        return {t, p, v, 1.f};
    default:
        return {v, p, q, 1.f};
    }
}

// Maps 0 to 1 onto 0 to 255, so 0.2 becomes 51. The clamp keeps channels outside that range within
// one byte.
int ToByte(float channel)
{
    return engine::Mathf::Clamp(engine::Mathf::RoundToInt(channel * 255.f), 0, 255);
}
} // namespace

engine::Vector2 MathHelper::Abs(engine::Vector2 v)
{
    return {std::fabs(v.x), std::fabs(v.y)};
}
engine::Vector3 MathHelper::Abs(engine::Vector3 v)
{
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
engine::Vector4 MathHelper::Abs(engine::Vector4 v)
{
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}

float MathHelper::MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax)
{
    // Taking 5 from 0..10 to 100..200 gives 5 * 100 / 10 + 100 = 150. inMin and inMax must differ,
    // as their difference is the divisor.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float MathHelper::MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax)
{
    const float v = MapFloatUnclamped(value, inMin, inMax, outMin, outMax);
    // The limits are compared as given, so outMin must not exceed outMax.
    if (v < outMin) return outMin;
    return v > outMax ? outMax : v;
}

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2)
{
    // The same line as MapFloatUnclamped, but the ratio is formed before scaling; values outside
    // the source range extrapolate, and from1 and to1 must differ.
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

int64_t MathHelper::LongPower(int64_t a, uint64_t n)
{
    // Multiplies as unsigned because signed overflow is undefined in C++, while unsigned wraps.
    // Negative bases still work: -2 to the power 3 converts back to -8. The loop runs n times, so
    // the cost grows with the exponent.
    uint64_t result = 1;
    const uint64_t base = static_cast<uint64_t>(a);
    for (uint64_t i = 0; i < n; ++i)
        result *= base;
    return static_cast<int64_t>(result);
}

float MathHelper::AngleBetween(engine::Vector2 vec1, engine::Vector2 vec2)
{
    const float dx = vec2.x - vec1.x;
    const float dy = vec2.y - vec1.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Nearly equal points give 0 instead of dividing by a tiny length. The clamp stops rounding
    // from pushing the ratio past 1, where acos returns NaN.
    const float angle =
        length < 1e-15f ? 0.f : std::acos(engine::Mathf::Clamp(dx / length, -1.f, 1.f)) * kRadToDeg;
    // acos yields only 0 to 180, so the sign comes from y: from (0, 0) to (0, -1) it gives 90,
    // returned as -90.
    return vec2.y < vec1.y ? -angle : angle;
}

float MathHelper::AngleBetween3D(engine::Vector3 vec1, engine::Vector3 vec2)
{
    const float dx = vec2.x - vec1.x;
    const float dy = vec2.y - vec1.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float angle =
        length < 1e-15f ? 0.f : std::acos(engine::Mathf::Clamp(dx / length, -1.f, 1.f)) * kRadToDeg;
    return vec2.z < vec1.z ? -angle : angle;
}

engine::Vector3 MathHelper::DirectionTo(engine::Vector3 from, engine::Vector3 target)
{
    const engine::Vector3 d = target - from;
    return d / d.magnitude();
}

engine::Vector3 MathHelper::PerpendicularVector2D(engine::Vector3 vector, bool left)
{
    return left ? engine::Vector3(vector.y, -vector.x, 0.f) : engine::Vector3(-vector.y, vector.x, 0.f);
}

engine::Vector3 MathHelper::RotateDirectionByAngle(engine::Vector3 direction, float angle)
{
    return engine::Quaternion::Euler(0.f, 0.f, angle) * direction;
}

engine::Quaternion MathHelper::LookAt2D(engine::Vector3 from, engine::Vector3 target)
{
    // The vector runs from target to from, and 90 is taken off, so the local -y axis ends up
    // facing the target. A target straight to the right gives 180 - 90 = 90 degrees.
    const float angle = std::atan2(from.y - target.y, from.x - target.x) * kRadToDeg - 90.f;
    return engine::Quaternion::Euler(0.f, 0.f, angle);
}

float MathHelper::AngleOnCircle(engine::Vector2 centre, engine::Vector2 point)
{
    // Zero lies on +x and the result is in radians, which suits the angleOnCircle argument of
    // MoveInCircle.
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

float MathHelper::AngleOnCircle3D(engine::Vector3 centre, engine::Vector3 point)
{
    return std::atan2(point.z - centre.z, point.x - centre.x);
}

engine::Vector3 MathHelper::MoveInCircle(engine::Vector3 centre, float radius, float angleOnCircle,
                                         float angularVelocity, bool clockWise)
{
    // The advanced angle is not returned, so the caller has to keep its own angle moving between
    // frames.
    const float a = angleOnCircle + (clockWise ? -1.f : 1.f) * angularVelocity * engine::Time::deltaTime();
    return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius, 0.f};
}

engine::Vector3 MathHelper::MoveInCircleByAngle3D(engine::Vector3 centre, float startAngle, float angle)
{
    const float a = startAngle + angle;
    return {centre.x + std::cos(a), 0.f, centre.z + std::sin(a)};
}

engine::Vector3 MathHelper::PointOnCircle(engine::Vector3 centre, float angle)
{
    // The circle has a fixed radius of 1, and z is set to 0 whatever the centre holds.
    return {centre.x + std::cos(angle), centre.y + std::sin(angle), 0.f};
}

engine::Vector3 MathHelper::PointOnCircle3D(engine::Vector3 centre, float angle)
{
    return {centre.x + std::cos(angle), 0.f, centre.z + std::sin(angle)};
}

engine::Vector3 MathHelper::RotateByAngle(engine::Vector3 vector, float angle)
{
    // Only the heading in the x-z plane survives; the vector's length and its y are dropped. The
    // angle is in radians.
    const float a = std::atan2(vector.z, vector.x) + angle;
    return {std::cos(a), 0.f, std::sin(a)};
}

engine::Transform* MathHelper::GetClosest(engine::Vector3 referencePoint,
                                          const std::vector<engine::Transform*>& transforms,
                                          float maxDistance)
{
    engine::Transform* closest = nullptr;
    // Starting from the limit lets one strict comparison enforce both maxDistance and the
    // earlier-wins tie rule.
    float best = maxDistance;
    for (engine::Transform* t : transforms)
    {
        if (!t) continue;
        const float distance = engine::Vector3::Distance(t->position(), referencePoint);
        if (distance < best)
        {
            best = distance;
            closest = t;
        }
    }
    return closest;
}

engine::Vector3 MathHelper::GetClosest(engine::Vector3 referencePoint,
                                       const std::vector<engine::Vector3>& points)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    engine::Vector3 closest(-inf, -inf, -inf);
    float best = inf;
    for (const auto& point : points)
    {
        const float distance = engine::Vector3::Distance(point, referencePoint);
        if (distance < best)
        {
            best = distance;
            closest = point;
        }
    }
    return closest;
}

float MathHelper::NormalizeAngle(float angle)
{
    const float r = std::fmod(angle, 360.f);
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    return r < 0.f ? r + 360.f : r;
}

float MathHelper::ClampAngle(float angle, float min, float max)
{
    // The start of the 360-degree window centred on the middle of the range. For -30..30 it is
    // -180, so an angle of 300 gives k = 1 and offset 360, and is raised to the lower limit of
    // 330.
    const float centre = (min + max) * 0.5f - 180.f;
    const float k = std::floor((angle - centre) / 360.f);
    const float offset = k == std::numeric_limits<float>::infinity()
                             ? 0.f
                             : 360.f * static_cast<float>(engine::Mathf::FloorToInt(k));
    float result = angle;
    if (result > offset + max) result = offset + max;
    return result >= offset + min ? result : offset + min;
}

engine::Quaternion MathHelper::RoundRotation2D(engine::Quaternion rotation, float anglePrecision)
{
    const float z = rotation.eulerAngles().z;
    const float lo = std::floor(z / anglePrecision) * anglePrecision;
    const float hi = std::ceil(z / anglePrecision) * anglePrecision;
    // With a precision of 45, z = 50 lies between 45 and 90 and becomes 45. The strict comparison
    // sends a tie such as 67.5 to 90.
    const float chosen = std::fabs(lo - z) < std::fabs(hi - z) ? lo : hi;
    return engine::Quaternion::Euler(0.f, 0.f, chosen);
}

engine::Vector3 MathHelper::LimitMagnitude(engine::Vector3 vector, float maxMagnitude)
{
    // Comparing squares avoids a square root for vectors already within the limit. With a limit of
    // 2, (3, 4, 0) has 25 > 4 and is scaled to (1.2, 1.6, 0).
    if (vector.sqrMagnitude() <= maxMagnitude * maxMagnitude) return vector;
    const float length = vector.magnitude();
    const engine::Vector3 unit = length > 1e-5f ? vector / length : engine::Vector3::zero();
    return unit * maxMagnitude;
}

float MathHelper::KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue)
{
    // Keys outside the range hold the end values because the ratio is clamped, not the result;
    // this also lets minValue exceed maxValue.
    const float t = engine::Mathf::Clamp01((key - minKey) / (maxKey - minKey));
    return minValue + (maxValue - minValue) * t;
}

engine::Color MathHelper::MakeRandomColour()
{
    // Stopping the hue at 0.8 leaves out the last fifth of the wheel, from violet through pink
    // back to red.
    const float hue = engine::Random::Range(0.f, 0.8f);
    const float saturation = engine::Random::Range(0.5f, 0.8f);
    const float value = engine::Random::Range(0.8f, 1.f);
    return HsvToRgb(hue, saturation, value);
}

engine::Color MathHelper::HexToColor(const std::string& hexCode)
{
    engine::Color colour(0.f, 0.f, 0.f, 0.f);
    // Returns a fresh zero colour on failure, so nothing the parser may have written to colour
    // leaks out.
    if (!engine::Color::TryParseHtmlString("#" + hexCode, colour)) return engine::Color(0.f, 0.f, 0.f, 0.f);
    return colour;
}

std::string MathHelper::ColorToHex(engine::Color colour)
{
    // Eight digits and the terminator. ToByte guarantees two digits per channel; an unclamped 2.0
    // would print as 1FE and overrun the layout.
    char text[9];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", ToByte(colour.r), ToByte(colour.g),
                  ToByte(colour.b), ToByte(colour.a));
    return text;
}

bool MathHelper::AreColoursEqual(engine::Color colour1, engine::Color colour2, float tolerance)
{
    // The comparison is strict, so a tolerance of 0 reports even identical colours as different.
    return std::fabs(colour1.r - colour2.r) < tolerance && std::fabs(colour1.g - colour2.g) < tolerance &&
           std::fabs(colour1.b - colour2.b) < tolerance && std::fabs(colour1.a - colour2.a) < tolerance;
}

} // namespace VTGameCore
