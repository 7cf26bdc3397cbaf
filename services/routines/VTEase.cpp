/*
 * Turns an easing choice into a callable float-to-float function that a tween can apply to its
 * progress. A caller picks either a Type or an animation curve, and both GetEase overloads return
 * the same EaseFunction, so the code applying it need not know the source. The static curve
 * functions forward to engine::Easing and keep no state, so they can also be called directly.
 * Linear is the common fallback of both overloads.
 */
#include "services/routines/VTEase.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/packages/tweening/Ease.h"

namespace VTGameCore
{

// Each result wraps a pointer to a static member, so it owns nothing that could expire. A new Type
// value needs its own case here; without one it still compiles and eases linearly.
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
    // An integer cast to Type, such as 40, ends here too, so the caller gets a callable function
    // and not an empty std::function, which would throw when called.
    case Type::LINEAR:
    case Type::NONE:
    default:
        return Linear;
    }
}

VTEase::EaseFunction VTEase::GetEase(std::shared_ptr<const engine::AnimationCurve> curve)
{
    // Testing once here lets the lambda below dereference the curve without a check on every call.
    if (!curve) return GetEase(Type::LINEAR);
    // The lambda owns a share of the curve, so the curve outlives the caller's pointer, and copies
    // of the returned function all read the same curve object.
    return [curve = std::move(curve)](float value) { return curve->Evaluate(value); };
}

// The curves themselves belong to the engine's tweening package; the framework names them.
float VTEase::Linear(float x)
{
    return engine::Easing::Linear(x);
}
float VTEase::EaseInSine(float x)
{
    return engine::Easing::InSine(x);
}
float VTEase::EaseOutSine(float x)
{
    return engine::Easing::OutSine(x);
}
float VTEase::EaseInOutSine(float x)
{
    return engine::Easing::InOutSine(x);
}
float VTEase::EaseInQuad(float x)
{
    return engine::Easing::InQuad(x);
}
float VTEase::EaseOutQuad(float x)
{
    return engine::Easing::OutQuad(x);
}
// By the classic equation the first half is 2x², so x = 0.25 gives 0.125, and the two halves meet
// at 0.5.
float VTEase::EaseInOutQuad(float x)
{
    return engine::Easing::InOutQuad(x);
}
float VTEase::EaseInCubic(float x)
{
    return engine::Easing::InCubic(x);
}
float VTEase::EaseOutCubic(float x)
{
    return engine::Easing::OutCubic(x);
}
float VTEase::EaseInOutCubic(float x)
{
    return engine::Easing::InOutCubic(x);
}
float VTEase::EaseInQuart(float x)
{
    return engine::Easing::InQuart(x);
}
float VTEase::EaseOutQuart(float x)
{
    return engine::Easing::OutQuart(x);
}
float VTEase::EaseInOutQuart(float x)
{
    return engine::Easing::InOutQuart(x);
}
float VTEase::EaseInQuint(float x)
{
    return engine::Easing::InQuint(x);
}
float VTEase::EaseOutQuint(float x)
{
    return engine::Easing::OutQuint(x);
}
float VTEase::EaseInOutQuint(float x)
{
    return engine::Easing::InOutQuint(x);
}
float VTEase::EaseInExpo(float x)
{
    return engine::Easing::InExpo(x);
}
float VTEase::EaseOutExpo(float x)
{
    return engine::Easing::OutExpo(x);
}
float VTEase::EaseInOutExpo(float x)
{
    return engine::Easing::InOutExpo(x);
}
// By the classic equation, 1 - sqrt(1 - x²), x = 0.6 gives 1 - 0.8 = 0.2.
float VTEase::EaseInCirc(float x)
{
    return engine::Easing::InCirc(x);
}
float VTEase::EaseOutCirc(float x)
{
    return engine::Easing::OutCirc(x);
}
float VTEase::EaseInOutCirc(float x)
{
    return engine::Easing::InOutCirc(x);
}
// The classic back curves leave the 0 to 1 range on the way: the in form first dips below 0, the
// out form passes 1 before settling. Callers must accept such values.
float VTEase::EaseInBack(float x)
{
    return engine::Easing::InBack(x);
}
float VTEase::EaseOutBack(float x)
{
    return engine::Easing::OutBack(x);
}
float VTEase::EaseInOutBack(float x)
{
    return engine::Easing::InOutBack(x);
}
float VTEase::EaseInElastic(float x)
{
    return engine::Easing::InElastic(x);
}
float VTEase::EaseOutElastic(float x)
{
    return engine::Easing::OutElastic(x);
}
float VTEase::EaseInOutElastic(float x)
{
    return engine::Easing::InOutElastic(x);
}
// The classic in form mirrors the out form, 1 - OutBounce(1 - x): OutBounce(0.2) is 0.3025, so x =
// 0.8 gives 0.6975.
float VTEase::EaseInBounce(float x)
{
    return engine::Easing::InBounce(x);
}
float VTEase::EaseOutBounce(float x)
{
    return engine::Easing::OutBounce(x);
}
float VTEase::EaseInOutBounce(float x)
{
    return engine::Easing::InOutBounce(x);
}

} // namespace VTGameCore
