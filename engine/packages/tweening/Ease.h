#pragma once

namespace engine
{

// The easing curves of tweens, in normalised form: from 0 at t = 0 to 1 at t = 1. `Unset`
// stands for "none named", which tweens read as the configurable default ease.
enum class Ease
{
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The classic easing equations in single precision. Values of t outside [0, 1] go through the
// same formulas; the circular curves have no value for |t| > 1.
namespace Easing
{
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kBackInOutOvershoot = 2.5949094f; // 1.70158 * 1.525
inline constexpr float kBounceFactor = 7.5625f;
inline constexpr float kBounceDivisor = 2.75f;

// Unset and values outside the enumeration are linear.
float Evaluate(Ease ease, float t);

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
} // namespace Easing

} // namespace engine
