#include "services/routines/VTEase.h"

#include "engine/animation/AnimationCurve.h"

#include <cmath>

namespace VTGameCore
{
namespace
{
constexpr float PI = 3.1415927f;
constexpr float ELASTIC_C4 = 2.0943952f; // 2π/3: period 0.3
constexpr float ELASTIC_C5 = 1.3962635f; // 2π/4.5: period 0.45

float Pow2(float exponent)
{
    return std::exp2(exponent);
}
} // namespace

VTEase::EaseFunction VTEase::GetEase(Type type)
{
    switch (type)
    {
    case Type::IN_SINE:
        return EaseInSine;
    case Type::OUT_SINE:
        return EaseOutSine;
    case Type::IN_OUT_SINE:
        return EaseInOutSine;
    case Type::IN_BACK:
        return EaseInBack;
    case Type::OUT_BACK:
        return EaseOutBack;
    case Type::IN_OUT_BACK:
        return EaseInOutBack;
    case Type::IN_QUAD:
        return EaseInQuad;
    case Type::OUT_QUAD:
        return EaseOutQuad;
    case Type::IN_OUT_QUAD:
        return EaseInOutQuad;
    case Type::IN_CUBIC:
        return EaseInCubic;
    case Type::OUT_CUBIC:
        return EaseOutCubic;
    case Type::IN_OUT_CUBIC:
        return EaseInOutCubic;
    case Type::IN_QUART:
        return EaseInQuart;
    case Type::OUT_QUART:
        return EaseOutQuart;
    case Type::IN_OUT_QUART:
        return EaseInOutQuart;
    case Type::IN_QUINT:
        return EaseInQuint;
    case Type::OUT_QUINT:
        return EaseOutQuint;
    case Type::IN_OUT_QUINT:
        return EaseInOutQuint;
    case Type::IN_EXPO:
        return EaseInExpo;
    case Type::OUT_EXPO:
        return EaseOutExpo;
    case Type::IN_OUT_EXPO:
        return EaseInOutExpo;
    case Type::IN_CIRC:
        return EaseInCirc;
    case Type::OUT_CIRC:
        return EaseOutCirc;
    case Type::IN_OUT_CIRC:
        return EaseInOutCirc;
    case Type::IN_ELASTIC:
        return EaseInElastic;
    case Type::OUT_ELASTIC:
        return EaseOutElastic;
    case Type::IN_OUT_ELASTIC:
        return EaseInOutElastic;
    case Type::IN_BOUNCE:
        return EaseInBounce;
    case Type::OUT_BOUNCE:
        return EaseOutBounce;
    case Type::IN_OUT_BOUNCE:
        return EaseInOutBounce;
    case Type::LINEAR:
    case Type::NONE:
    default:
        return Linear;
    }
}

VTEase::EaseFunction VTEase::GetEase(std::shared_ptr<const engine::AnimationCurve> curve)
{
    if (!curve) return GetEase(Type::LINEAR);
    return [curve = std::move(curve)](float value) { return curve->Evaluate(value); };
}

float VTEase::Linear(float x)
{
    return x;
}

float VTEase::EaseInSine(float x)
{
    return 1.f - std::cos(x * PI / 2.f);
}
float VTEase::EaseOutSine(float x)
{
    return std::sin(x * PI / 2.f);
}
float VTEase::EaseInOutSine(float x)
{
    return -(std::cos(PI * x) - 1.f) / 2.f;
}

float VTEase::EaseInQuad(float x)
{
    return x * x;
}
float VTEase::EaseOutQuad(float x)
{
    return 1.f - (1.f - x) * (1.f - x);
}
float VTEase::EaseInOutQuad(float x)
{
    if (x < 0.5f) return 2.f * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u / 2.f;
}

float VTEase::EaseInCubic(float x)
{
    return x * x * x;
}
float VTEase::EaseOutCubic(float x)
{
    const float u = 1.f - x;
    return 1.f - u * u * u;
}
float VTEase::EaseInOutCubic(float x)
{
    if (x < 0.5f) return 4.f * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u * u / 2.f;
}

float VTEase::EaseInQuart(float x)
{
    return x * x * x * x;
}
float VTEase::EaseOutQuart(float x)
{
    const float u = 1.f - x;
    return 1.f - u * u * u * u;
}
float VTEase::EaseInOutQuart(float x)
{
    if (x < 0.5f) return 8.f * x * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u * u * u / 2.f;
}

float VTEase::EaseInQuint(float x)
{
    return x * x * x * x * x;
}
float VTEase::EaseOutQuint(float x)
{
    const float u = 1.f - x;
    return 1.f - u * u * u * u * u;
}
float VTEase::EaseInOutQuint(float x)
{
    if (x < 0.5f) return 16.f * x * x * x * x * x;
    const float u = 2.f - 2.f * x;
    return 1.f - u * u * u * u * u / 2.f;
}

float VTEase::EaseInExpo(float x)
{
    return x == 0.f ? 0.f : Pow2(10.f * x - 10.f);
}
float VTEase::EaseOutExpo(float x)
{
    return x == 1.f ? 1.f : 1.f - Pow2(-10.f * x);
}
float VTEase::EaseInOutExpo(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    if (x < 0.5f) return Pow2(20.f * x - 10.f) / 2.f;
    return (2.f - Pow2(10.f - 20.f * x)) / 2.f;
}

float VTEase::EaseInCirc(float x)
{
    return 1.f - std::sqrt(1.f - x * x);
}
float VTEase::EaseOutCirc(float x)
{
    const float u = x - 1.f;
    return std::sqrt(1.f - u * u);
}
float VTEase::EaseInOutCirc(float x)
{
    if (x < 0.5f)
    {
        const float u = 2.f * x;
        return (1.f - std::sqrt(1.f - u * u)) / 2.f;
    }
    const float u = 2.f - 2.f * x;
    return (std::sqrt(1.f - u * u) + 1.f) / 2.f;
}

float VTEase::EaseInBack(float x)
{
    return IN_BACK_C3 * x * x * x - IN_BACK_C1 * x * x;
}
float VTEase::EaseOutBack(float x)
{
    const float u = x - 1.f;
    return 1.f + OUT_BACK_C3 * u * u * u + OUT_BACK_C1 * u * u;
}
float VTEase::EaseInOutBack(float x)
{
    constexpr float c2 = IN_OUT_BACK_C2;
    if (x < 0.5f)
    {
        const float u = 2.f * x;
        return u * u * ((c2 + 1.f) * u - c2) / 2.f;
    }
    const float u = 2.f * x - 2.f;
    return (u * u * ((c2 + 1.f) * u + c2) + 2.f) / 2.f;
}

float VTEase::EaseInElastic(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    return -Pow2(10.f * x - 10.f) * std::sin((10.f * x - 10.75f) * ELASTIC_C4);
}
float VTEase::EaseOutElastic(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    return Pow2(-10.f * x) * std::sin((10.f * x - 0.75f) * ELASTIC_C4) + 1.f;
}
float VTEase::EaseInOutElastic(float x)
{
    if (x == 0.f) return 0.f;
    if (x == 1.f) return 1.f;
    if (x < 0.5f) return -(Pow2(20.f * x - 10.f) * std::sin((20.f * x - 11.125f) * ELASTIC_C5)) / 2.f;
    return Pow2(10.f - 20.f * x) * std::sin((20.f * x - 11.125f) * ELASTIC_C5) / 2.f + 1.f;
}

float VTEase::EaseOutBounce(float x)
{
    constexpr float n = OUT_BOUNCE_N1;
    constexpr float d = OUT_BOUNCE_D1;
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
float VTEase::EaseInBounce(float x)
{
    return 1.f - EaseOutBounce(1.f - x);
}
float VTEase::EaseInOutBounce(float x)
{
    if (x < 0.5f) return (1.f - EaseOutBounce(1.f - 2.f * x)) / 2.f;
    return (1.f + EaseOutBounce(2.f * x - 1.f)) / 2.f;
}

} // namespace VTGameCore
