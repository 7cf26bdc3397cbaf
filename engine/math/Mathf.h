#pragma once

#include <initializer_list>
#include <limits>

namespace engine
{

// Scalar helpers with the conventions game code expects: angles in degrees, clamped
// interpolation by default, and rounding of halves to the even neighbour.
class Mathf
{
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float; Approximately scales it as its floor.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float LerpAngle(float a, float b, float t);
    static float SmoothStep(float from, float to, float t);

    // t wrapped into [0, length), also for negative t.
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);

    static bool Approximately(float a, float b);

    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped spring towards target; never passes it. deltaTime is the
    // step to advance, passed by the caller so the result depends on no global clock.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float f);
    static float Floor(float f);
    static float Ceil(float f);
    // Results outside the int range saturate; NaN gives 0.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f);
    static float Abs(float f);
    // Saturates: Abs(INT_MIN) is INT_MAX.
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Max(float a, float b);
    static int Max(int a, int b);
    // The many-value forms answer 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    // Zero and negative values are not powers of two.
    static bool IsPowerOfTwo(int value);
    // The smallest power of two >= value (1 for values <= 1); 0 when it does not fit an int.
    static int NextPowerOfTwo(int value);
    // The nearest power of two, the larger one on a tie (1 for values <= 1, 2^30 above it).
    static int ClosestPowerOfTwo(int value);
};

} // namespace engine
