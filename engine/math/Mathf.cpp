/*
 * Implements scalar maths as stateless functions, where the richer ones are built from a few small
 * ones. Clamp01 bounds the interpolation factors, Repeat carries the wrapping for PingPong and the
 * angle functions, and the float-to-int conversions end in one saturating cast. SmoothDamp is the
 * one that carries state between calls, in the velocity its caller owns and must pass back each
 * step.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace engine
{

namespace
{

// Float to int without the undefined behaviour of an out-of-range cast.
int SaturatingToInt(double value)
{
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Working from the floor makes negative halves come out right: -2.5 has floor -3 and fraction 0.5,
// and since -3 is odd the result is -2. For an infinity the fraction is NaN, and the last line
// still returns that infinity.
double RoundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor; // exact for any float input
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

// NaN fails both tests and is returned unchanged, so callers such as Clamp01 pass it on.
float Mathf::Clamp(float value, float min, float max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value)
{
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length)
{
    // floor rounds towards negative infinity, which is what wraps negative input: -90 with length
    // 360 gives -90 + 360 = 270. The clamp catches rounding errors that would land just outside
    // the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    // One full bounce is twice the length: with length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target)
{
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b)
{
    // The tolerance grows with the larger magnitude. The Epsilon term matters near zero, where the
    // relative part vanishes and the strict comparison would call 0 and 0 different.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    // Returning the target itself avoids overshoot and rounding residue. A negative maxDelta fails
    // this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // Within reach the caller's own target value is returned. Otherwise the step continues from
    // current without wrapping: 350 towards 10 by 5 aims at 370 and gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap approximation of exp(-x), accurate over the steps a frame takes.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;

    // Limits speed by pulling the target closer: from 0 to 10 with smoothTime 1 and maxSpeed 2,
    // the change is held to -2 and the working target becomes 2. The real target was saved above
    // for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never step past the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget))
    {
        // Reached when the output is beyond the target on the side of travel. Velocity is cleared
        // too, or the next step would carry on past it.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float f)
{
    return static_cast<float>(RoundHalfToEven(f));
}

float Mathf::Floor(float f)
{
    return std::floor(f);
}

float Mathf::Ceil(float f)
{
    return std::ceil(f);
}

int Mathf::RoundToInt(float f)
{
    return SaturatingToInt(RoundHalfToEven(f));
}

int Mathf::FloorToInt(float f)
{
    return SaturatingToInt(std::floor(static_cast<double>(f)));
}

int Mathf::CeilToInt(float f)
{
    return SaturatingToInt(std::ceil(static_cast<double>(f)));
}

float Mathf::Sign(float f)
{
    return f >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Abs(float f)
{
    return std::fabs(f);
}

int Mathf::Abs(int value)
{
    // Negating INT_MIN overflows an int, which is undefined behaviour.
    if (value == INT_MIN) return INT_MAX;
    return value < 0 ? -value : value;
}

float Mathf::Min(float a, float b)
{
    return a < b ? a : b;
}

int Mathf::Min(int a, int b)
{
    return a < b ? a : b;
}

float Mathf::Max(float a, float b)
{
    return a > b ? a : b;
}

int Mathf::Max(int a, int b)
{
    return a > b ? a : b;
}

float Mathf::Min(std::initializer_list<float> values)
{
    // An empty list has no first element to start from.
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values)
        result = Min(result, v);
    return result;
}

int Mathf::Min(std::initializer_list<int> values)
{
    if (values.size() == 0) return 0;
    int result = *values.begin();
    for (int v : values)
        result = Min(result, v);
    return result;
}

float Mathf::Max(std::initializer_list<float> values)
{
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values)
        result = Max(result, v);
    return result;
}

int Mathf::Max(std::initializer_list<int> values)
{
    if (values.size() == 0) return 0;
    int result = *values.begin();
    for (int v : values)
        result = Max(result, v);
    return result;
}

float Mathf::Sqrt(float f)
{
    return std::sqrt(f);
}

float Mathf::Pow(float f, float p)
{
    return std::pow(f, p);
}

float Mathf::Exp(float power)
{
    return std::exp(power);
}

float Mathf::Log(float f)
{
    return std::log(f);
}

float Mathf::Log(float f, float base)
{
    return std::log(f) / std::log(base);
}

float Mathf::Log10(float f)
{
    return std::log10(f);
}

float Mathf::Sin(float radians)
{
    return std::sin(radians);
}

float Mathf::Cos(float radians)
{
    return std::cos(radians);
}

float Mathf::Tan(float radians)
{
    return std::tan(radians);
}

float Mathf::Asin(float f)
{
    return std::asin(f);
}

float Mathf::Acos(float f)
{
    return std::acos(f);
}

float Mathf::Atan(float f)
{
    return std::atan(f);
}

float Mathf::Atan2(float y, float x)
{
    return std::atan2(y, x);
}

bool Mathf::IsPowerOfTwo(int value)
{
    // value & (value - 1) clears the lowest set bit: 8 & 7 is 0, while 12 & 11 leaves 8.
    return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value)
{
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 0;
    // Subtracting one first lets an exact power map to itself. The shifts then copy the top bit
    // into every lower one, so 5 goes 4, 7, 8 and 8 goes 7, 7, 8.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value)
{
    if (value <= 1) return 1;
    // Needs 64 bits because 2^31 does not fit an int, and NextPowerOfTwo would answer 0 there.
    const int64_t next = value > (1 << 30) ? (int64_t{1} << 31) : NextPowerOfTwo(value);
    const int64_t previous = next >> 1;
    // For 5 the distances to 4 and 8 are 1 and 3, giving 4; for 6 both are 2, and the strict
    // comparison picks 8.
    if (next > INT_MAX || value - previous < next - value) return static_cast<int>(previous);
    return static_cast<int>(next);
}

} // namespace engine
