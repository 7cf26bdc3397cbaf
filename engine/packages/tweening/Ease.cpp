/*
 * Maps a progress value to an eased one, either through Evaluate's choice by enum or by calling a
 * curve directly. The curves are stateless and don't clamp their input. Most Out curves are their
 * In curve turned round, 1 - In(1 - x), and the InOut ones join two half-size pieces at x = 0.5.
 */
#include "engine/packages/tweening/Ease.h"

#include <cmath>

namespace engine::Easing
{
namespace
{
constexpr float PI = 3.1415927f;
// Has to stay exactly 1 above kBackOvershoot: InBack(1) is the difference of the two and must come
// to 1.
constexpr float BACK_C3 = 2.70158f;      // the overshoot + 1
constexpr float ELASTIC_C4 = 2.0943952f; // 2 pi / 3: period 0.3
constexpr float ELASTIC_C5 = 1.3962635f; // 2 pi / 4.5: period 0.45

float Pow2(float exponent)
{
    return std::exp2(exponent);
}
} // namespace

// Unset and values outside the enum act as Linear and return t unchanged.
float Evaluate(Ease ease, float t)
{
    switch (ease)
    {
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return OutSine(t);
    case Ease::InOutSine:
        return InOutSine(t);
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return OutQuad(t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return OutCubic(t);
    case Ease::InOutCubic:
        return InOutCubic(t);
    case Ease::InQuart:
        return InQuart(t);
    case Ease::OutQuart:
        return OutQuart(t);
    case Ease::InOutQuart:
        return InOutQuart(t);
    case Ease::InQuint:
        return InQuint(t);
    case Ease::OutQuint:
        return OutQuint(t);
    case Ease::InOutQuint:
        return InOutQuint(t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return OutExpo(t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return OutCirc(t);
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOutBounce(t);
    case Ease::Unset:
    case Ease::Linear:
    default:
        return t;
    }
}

float Linear(float x)
{
    return x;
}

float InSine(float x)
{
    return 1.f - std::cos(x * PI / 2.f);
}
float OutSine(float x)
{
    return std::sin(x * PI / 2.f);
}
float InOutSine(float x)
{
    return -(std::cos(PI * x) - 1.f) / 2.f;
}

float InQuad(float x)
{
    return x * x;
}
float OutQuad(float x)
{
    return 1.f - (1.f - x) * (1.f - x);
}
// Both halves give 0.5 in the middle: 2 * 0.25 on the left, and with u = 1, 1 - 1/2 on the right.
// The higher powers work alike, with leading factors 4, 8 and 16 to make up for the smaller power
// of 0.5.
float InOutQuad(float x)
{
    if (x < 0.5f) return 2.f * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u / 2.f;
}

float InCubic(float x)
{
    return x * x * x;
}
float OutCubic(float x)
{
    const float u = 1.f - x;
    return 1.f - u * u * u;
}
float InOutCubic(float x)
{
    if (x < 0.5f) return 4.f * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u * u / 2.f;
}

float InQuart(float x)
{
    return x * x * x * x;
}
float OutQuart(float x)
{
    const float u = 1.f - x;
    return 1.f - u * u * u * u;
}
float InOutQuart(float x)
{
    if (x < 0.5f) return 8.f * x * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u * u * u / 2.f;
}

float InQuint(float x)
{
    return x * x * x * x * x;
}
float OutQuint(float x)
{
    const float u = 1.f - x;
    return 1.f - u * u * u * u * u;
}
float InOutQuint(float x)
{
    if (x < 0.5f) return 16.f * x * x * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u * u * u * u / 2.f;
}

float InExpo(float x)
{
    // The formula alone would start at 2^-10, about 0.001, so 0 is answered exactly; at x = 1 it
    // reaches 2^0 = 1 by itself.
    return x == 0.f ? 0.f : Pow2(10.f * x - 10.f);
}
float OutExpo(float x)
{
    // Here the end is the inexact side: the formula gives about 0.999 at x = 1.
    return x == 1.f ? 1.f : 1.f - Pow2(-10.f * x);
}
float InOutExpo(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    if (x < 0.5f) return Pow2(20.f * x - 10.f) / 2.f;
    return (2.f - Pow2(10.f - 20.f * x)) / 2.f;
}

float InCirc(float x)
{
    // x must lie within [-1, 1]; beyond that the root of a negative number is not a number.
    // OutCirc needs [0, 2] and InOutCirc [0, 1].
    return 1.f - std::sqrt(1.f - x * x);
}
float OutCirc(float x)
{
    const float u = x - 1.f;
    return std::sqrt(1.f - u * u);
}
float InOutCirc(float x)
{
    if (x < 0.5f)
    {
        const float u = 2.f * x;
        return (1.f - std::sqrt(1.f - u * u)) / 2.f;
    }
    const float u = 2.f - 2.f * x;
    return (std::sqrt(1.f - u * u) + 1.f) / 2.f;
}

float InBack(float x)
{
    // The squared term wins at first, so the curve dips to about -0.1 near x = 0.42 before rising
    // to 1. Callers must accept values outside [0, 1].
    return BACK_C3 * x * x * x - kBackOvershoot * x * x;
}
float OutBack(float x)
{
    const float u = x - 1.f;
    return 1.f + BACK_C3 * u * u * u + kBackOvershoot * u * u;
}
float InOutBack(float x)
{
    constexpr float c2 = kBackInOutOvershoot;
    if (x < 0.5f)
    {
        const float u = 2.f * x;
        return u * u * ((c2 + 1.f) * u - c2) / 2.f;
    }
    // u runs from -1 to 0 here; at -1 the bracket gives -1, so the result is (-1 + 2) / 2 = 0.5,
    // where the first half ended.
    const float u = 2.f * x - 2.f;
    return (u * u * ((c2 + 1.f) * u + c2) + 2.f) / 2.f;
}

float InElastic(float x)
{
    // The formula would leave a small remainder at 0, and rounding could miss 1, so both ends are
    // returned exactly.
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    return -Pow2(10.f * x - 10.f) * std::sin((10.f * x - 10.75f) * ELASTIC_C4);
}
float OutElastic(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    return Pow2(-10.f * x) * std::sin((10.f * x - 0.75f) * ELASTIC_C4) + 1.f;
}
float InOutElastic(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    // At x = 0.5 the sine's argument is a quarter period below zero, so it is -1 and both halves
    // give 0.5.
    if (x < 0.5f) return -(Pow2(20.f * x - 10.f) * std::sin((20.f * x - 11.125f) * ELASTIC_C5)) / 2.f;
    return Pow2(10.f - 20.f * x) * std::sin((20.f * x - 11.125f) * ELASTIC_C5) / 2.f + 1.f;
}

// Four parabolas, each centred on its own span and lifted so that its low point comes nearer to 1.
// They join at 1 as long as n equals d * d: at x = 1/d the first gives n / (d * d) = 1 and the
// second 0.25 + 0.75. Changing one constant alone opens jumps between them.
float OutBounce(float x)
{
    constexpr float n = kBounceFactor;
    constexpr float d = kBounceDivisor;
    if (x < 1.f / d) return n * x * x;
    if (x < 2.f / d)
    {
        const float u = x - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (x < 2.5f / d)
    {
        const float u = x - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    const float u = x - 2.625f / d;
    return n * u * u + 0.984375f;
}
float InBounce(float x)
{
    return 1.f - OutBounce(1.f - x);
}
float InOutBounce(float x)
{
    // Each half runs a whole bounce at double speed and half height; both use OutBounce(0) = 0 at
    // the middle and so meet at 0.5.
    if (x < 0.5f) return (1.f - OutBounce(1.f - 2.f * x)) / 2.f;
    return (1.f + OutBounce(2.f * x - 1.f)) / 2.f;
}

} // namespace engine::Easing
