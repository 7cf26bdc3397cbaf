/*
 * Builds coroutines that wait, or that interpolate positions, scales, rotations, colours and
 * floats frame by frame. A public tween usually forwards to a template helper shared by its Type
 * and Curve overloads, which gets the easing function and yields an inner routine. The inner loop
 * advances its own time, applies the eased value, calls the value callback and yields; after the
 * loop it calls the finished callback. Colour and alpha tweens of an object reuse the colour loop
 * by putting the write inside its value callback. Progress lives in coroutine locals, so tweens
 * share only the objects they write.
 */
#include "services/routines/CoroutineUtils.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace VTGameCore
{
namespace
{
using engine::Color;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// Gives the length of the current frame on the chosen clock. The inner routines ask again at each
// step and do not store it across a yield, since frames differ in length.
float FrameTime(bool unscaledTime)
{
    return unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

// Holds v between 0 and 1: -0.5 gives 0, 0.4 stays as it is and 1.3 gives 1.
float Clamp01(float v)
{
    return v < 0.f ? 0.f : std::min(v, 1.f);
}

// One step of a duration tween: false once the elapsed time is past the duration (the
// finishing step); otherwise advances the elapsed time and gives the eased progress.
bool Advance(float& elapsed, float duration, const VTEase::EaseFunction& function, bool clamp,
             bool unscaledTime, float& eased)
{
    // An elapsed time equal to the duration still gets a step. With a duration of 1 and frames of
    // 0.25, elapsed is 0, 0.25, 0.5, 0.75 and 1 at this test, so five steps run and the sixth call
    // returns false. A negative or NaN duration fails the comparison at once and gives no step.
    // eased is left untouched on this return.
    if (!(elapsed <= duration)) return false;
    // Read once and used for both t and elapsed, so the two cannot disagree about the frame.
    const float dt = FrameTime(unscaledTime);
    // A zero duration has nothing to divide by: it is complete at once, or after one step
    // held at the end when the frame has time to give.
    if (duration == 0.f && dt == 0.f) return false;
    // Progress already includes the present frame, so the first step lies past the start: a
    // duration of 2 with a frame of 0.5 begins at 0.25, not at 0.
    float t = duration == 0.f ? 1.f : (elapsed + dt) / duration;
    // Comes after t is computed because t adds dt itself. Moved above that line, the frame would
    // be counted twice.
    elapsed += dt;
    // The last step usually runs over: elapsed 0.9, a frame of 0.2 and a duration of 1 give 1.1.
    // Cutting it to 1 makes the easing function answer for its exact end.
    if (clamp) t = Clamp01(t);
    eased = function(t);
    // The function's result needs its own clamp, because it can leave the range even when t is
    // inside it: an overshoot of 1.1 is held at 1. Tweens that should show the overshoot pass
    // clamp as false.
    if (clamp) eased = Clamp01(eased);
    return true;
}

// e is not limited here: 1.5 between an x of 0 and an x of 10 gives 15. Keeping the value between
// the ends is left to the clamp in Advance.
Vector3 LerpVector3(const Vector3& a, const Vector3& b, float e)
{
    return {a.x + e * (b.x - a.x), a.y + e * (b.y - a.y), a.z + e * (b.z - a.z)};
}

// Alpha is interpolated like the other channels, which lets the alpha tweens run through the
// colour loop. A channel that is equal at both ends has a difference of 0 and stays put whatever e
// is.
Color LerpColor(const Color& a, const Color& b, float e)
{
    return {a.r + e * (b.r - a.r), a.g + e * (b.g - a.g), a.b + e * (b.b - a.b), a.a + e * (b.a - a.a)};
}

// Normalised linear interpolation along the shorter arc; extrapolates unless clamped.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t, bool clamp)
{
    // This is the one clamp in a RotateToInternal step. That routine hands over the raw eased
    // progress, which can be above 1 in its last step.
    if (clamp) t = Clamp01(t);
    // A quaternion and its negation describe the same rotation, and a negative dot product means
    // that b is the form lying further away. From (0, 0, 0, 1) to (0, 0, 0, -1) the flip makes
    // both ends equal; without it the halfway point would be all zeros, which cannot be
    // normalised.
    if (Quaternion::Dot(a, b) < 0.f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    // A straight blend between two different unit quaternions falls short of unit length, so it is
    // normalised before it serves as a rotation.
    return Quaternion::Normalize(Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                            a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t));
}

// Reports an empty material by a named exception before it is dereferenced. It is called from the
// write callbacks, so the check is repeated at each step, and the exception comes out of the
// running routine and not out of the call that built the tween.
engine::Material& RequireMaterial(const std::shared_ptr<engine::Material>& material)
{
    if (!material) throw engine::MissingReferenceException("The material of the tween is missing");
    return *material;
}

// Use the returned reference at once and do not keep it: the renderer may have been given another
// material by the next step.
engine::Material& RequireMaterial(engine::Renderer& renderer)
{
    return RequireMaterial(renderer.material());
}

// c is a copy, so the caller's colour stays as it was and can be used for both ends of a tween.
Color WithAlpha(Color c, float alpha)
{
    c.a = alpha;
    return c;
}

// The public tweens: the first step picks the easing function and runs the inner routine.
template <typename Ease>
engine::Routine Move(bool isLocal, engine::Transform* transform, Vector3 origin, Vector3 target,
                     float duration, Ease ease, CoroutineUtils::VectorCallback onValueChanged,
                     CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The parameters are taken by value because this is a coroutine: they wait in its frame until
    // the first step, when the public method that passed them may have returned. References to
    // that method's parameters would dangle by then. finishedCallback goes into the inner routine,
    // so it runs before this outer one ends.
    co_yield CoroutineUtils::MoveToInternal(isLocal, transform, origin, target, duration,
                                            VTEase::GetEase(ease), std::move(onValueChanged),
                                            std::move(finishedCallback), clamp, unscaledTime);
}

// Layered like Move, but without an isLocal flag, since the inner routine only sets the local
// scale.
template <typename Ease>
engine::Routine Scale(engine::Transform* transform, Vector3 startScale, Vector3 endScale, float duration,
                      Ease ease, CoroutineUtils::VectorCallback onValueChanged,
                      CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    co_yield CoroutineUtils::ScaleToInternal(transform, startScale, endScale, duration, VTEase::GetEase(ease),
                                             std::move(onValueChanged), std::move(finishedCallback), clamp,
                                             unscaledTime);
}

// There is no clamp to pass on, because RotateInternal limits the eased progress itself.
// rotationSpeed stands where RotateOver has a duration, and the compiler cannot tell the two
// floats apart.
template <typename Ease>
engine::Routine RotateBySpeed(engine::Transform* transform, Vector3 targetRot, float rotationSpeed, Ease ease,
                              CoroutineUtils::VectorCallback onValueChanged,
                              CoroutineUtils::Callback finishedCallback, bool unscaledTime)
{
    co_yield CoroutineUtils::RotateInternal(transform, targetRot, rotationSpeed, VTEase::GetEase(ease),
                                            std::move(onValueChanged), std::move(finishedCallback),
                                            unscaledTime);
}

// isLocal decides in the inner routine which rotation is read as the start and which is written.
// The two must agree, or the tween would begin from a rotation measured in another space.
template <typename Ease>
engine::Routine RotateOver(bool isLocal, engine::Transform* transform, Vector3 targetRot, float duration,
                           Ease ease, CoroutineUtils::VectorCallback onValueChanged,
                           CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    co_yield CoroutineUtils::RotateToInternal(isLocal, transform, targetRot, duration, VTEase::GetEase(ease),
                                              std::move(onValueChanged), std::move(finishedCallback), clamp,
                                              unscaledTime);
}

// finishedCallback comes before ease here but after it in Vector and Colour, following the public
// methods. Mind the order when a call is copied from one to another.
template <typename Ease>
engine::Routine Float(float startValue, float endValue, float duration,
                      CoroutineUtils::FloatCallback valueChangedCallback,
                      CoroutineUtils::Callback finishedCallback, Ease ease, bool clamp, bool unscaledTime)
{
    co_yield CoroutineUtils::LerpFloatInternal(startValue, endValue, duration, VTEase::GetEase(ease),
                                               std::move(valueChangedCallback), std::move(finishedCallback),
                                               clamp, unscaledTime);
}

// Has no target object: the values get out only through valueChangedCallback. With an empty one
// the routine just counts time and then calls finishedCallback.
template <typename Ease>
engine::Routine Vector(Vector3 startValue, Vector3 endValue, float duration,
                       CoroutineUtils::VectorCallback valueChangedCallback, Ease ease,
                       CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    co_yield CoroutineUtils::LerpVectorInternal(startValue, endValue, duration, VTEase::GetEase(ease),
                                                std::move(valueChangedCallback), std::move(finishedCallback),
                                                clamp, unscaledTime);
}

// Serves the colour tweens without an object and also, through LerpAlpha and LerpColour, the alpha
// tweens of graphics, materials and renderers.
template <typename Ease>
engine::Routine Colour(Color startColour, Color endColour, float duration,
                       CoroutineUtils::ColourCallback valueChangedCallback, Ease ease,
                       CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    co_yield CoroutineUtils::LerpColourInternal(startColour, endColour, duration, VTEase::GetEase(ease),
                                                std::move(valueChangedCallback), std::move(finishedCallback),
                                                clamp, unscaledTime);
}

// A colour tween whose value callback first writes the colour to a target.
template <typename Ease, typename Write>
engine::Routine ColourOf(Write write, Color startColour, Color endColour, float duration, Ease ease,
                         CoroutineUtils::ColourCallback onValueChanged,
                         CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // write is moved from the coroutine's parameters into the callback, which is then handed to
    // the inner routine. Both captures are held by value, so nothing points back to the function
    // that made them.
    auto callback = [write = std::move(write), onValueChanged = std::move(onValueChanged)](const Color& c)
    {
        // The target is written first, so a listener that looks at the object finds the colour it
        // is being told about.
        write(c);
        if (onValueChanged) onValueChanged(c);
    };
    co_yield CoroutineUtils::LerpColourInternal(startColour, endColour, duration, VTEase::GetEase(ease),
                                                std::move(callback), std::move(finishedCallback), clamp,
                                                unscaledTime);
}

// An ordinary function and not a coroutine: the Ref is made during the call, while the easing
// function is chosen later, in the first step of ColourOf. The lambda is passed by value and so
// outlives this function.
template <typename Ease>
engine::Routine GraphicColour(engine::Graphic* graphic, Color startColour, Color endColour, float duration,
                              Ease ease, CoroutineUtils::ColourCallback onValueChanged,
                              CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return ColourOf([target = Ref<engine::Graphic>(graphic)](const Color& c) { target->SetColor(c); },
                    startColour, endColour, duration, std::move(ease), std::move(onValueChanged),
                    std::move(finishedCallback), clamp, unscaledTime);
}

// Sets the colour on the sprite renderer directly. No material is looked up, so RequireMaterial
// has no part in this tween.
template <typename Ease>
engine::Routine SpriteColour(engine::SpriteRenderer* sprite, Color startColour, Color endColour,
                             float duration, Ease ease, CoroutineUtils::ColourCallback onValueChanged,
                             CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return ColourOf([target = Ref<engine::SpriteRenderer>(sprite)](const Color& c) { target->SetColor(c); },
                    startColour, endColour, duration, std::move(ease), std::move(onValueChanged),
                    std::move(finishedCallback), clamp, unscaledTime);
}

template <typename Ease>
engine::Routine MaterialColour(CoroutineUtils::MaterialRef material, Color startColour, Color endColour,
                               float duration, Ease ease, CoroutineUtils::ColourCallback onValueChanged,
                               CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The callback keeps the reference for as long as the tween exists. An empty one is accepted
    // here and raises MissingReferenceException at the first write.
    return ColourOf([material = std::move(material)](const Color& c)
                    { RequireMaterial(material).SetColor(c); },
                    startColour, endColour, duration, std::move(ease), std::move(onValueChanged),
                    std::move(finishedCallback), clamp, unscaledTime);
}

// Red, green and blue stay as read at the call; the target is written each step.
template <typename Ease, typename Write>
engine::Routine AlphaOf(Color color, Write write, float startAlpha, float endAlpha, float duration, Ease ease,
                        CoroutineUtils::FloatCallback onValueChanged,
                        CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The colour loop underneath reports whole colours while the caller expects a float, so the
    // wrapper writes c and passes on c.a alone. With alpha going from 1 to 0 and an eased progress
    // of 0.25, the object is written with alpha 0.75 and the listener gets 0.75.
    auto callback = [write = std::move(write), onValueChanged = std::move(onValueChanged)](const Color& c)
    {
        write(c);
        if (onValueChanged) onValueChanged(c.a);
    };
    // ease still has its own type here, so overload resolution finds the Type or the Curve version
    // of the LerpAlpha that starts with a Color.
    return CoroutineUtils::LerpAlpha(color, startAlpha, endAlpha, duration, std::move(callback),
                                     std::move(ease), std::move(finishedCallback), clamp, unscaledTime);
}

template <typename Ease>
engine::Routine GraphicAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                             Ease ease, CoroutineUtils::FloatCallback onValueChanged,
                             CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    Ref<engine::Graphic> target(graphic);
    // Read during the call, before the first step. An empty target is not read through but gives a
    // default Color, which supplies only the channels that the tween leaves alone.
    const Color color = target ? target->color() : Color();
    return AlphaOf(
        color, [target](const Color& c) { target->SetColor(c); }, startAlpha, endAlpha, duration,
        std::move(ease), std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

template <typename Ease>
engine::Routine MaterialAlpha(CoroutineUtils::MaterialRef material, float startAlpha, float endAlpha,
                              float duration, Ease ease, CoroutineUtils::FloatCallback onValueChanged,
                              CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The colour is taken in its own statement, before the material is moved into the lambda
    // below. Inside the argument list the order of evaluation would not be fixed, and the read
    // could find the material already moved away.
    const Color color = material ? material->color() : Color();
    // An empty material gets this far with a default Color and is reported by RequireMaterial once
    // the tween writes.
    return AlphaOf(
        color, [material = std::move(material)](const Color& c) { RequireMaterial(material).SetColor(c); },
        startAlpha, endAlpha, duration, std::move(ease), std::move(onValueChanged),
        std::move(finishedCallback), clamp, unscaledTime);
}

template <typename Ease>
engine::Routine RendererAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha, float duration,
                              Ease ease, CoroutineUtils::FloatCallback onValueChanged,
                              CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    Ref<engine::Renderer> target(renderer);
    // This lookup only supplies the starting channels. The local pointer ends with the call and is
    // not what the steps write through.
    std::shared_ptr<engine::Material> material = target ? target->material() : nullptr;
    // If the renderer is given another material midway, that one is written with the red, green
    // and blue taken here from the first.
    const Color color = material ? material->color() : Color();
    // The renderer's material is fetched again at every step.
    return AlphaOf(
        color, [target](const Color& c) { RequireMaterial(*target).SetColor(c); }, startAlpha, endAlpha,
        duration, std::move(ease), std::move(onValueChanged), std::move(finishedCallback), clamp,
        unscaledTime);
}

// Takes a finished easing function and needs no template, so the ease is resolved by the caller
// during the call. The result is the float loop itself, without an outer routine around it.
engine::Routine CanvasGroupAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                 float duration, VTEase::EaseFunction function,
                                 CoroutineUtils::FloatCallback onValueChanged,
                                 CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime)
{
    auto callback = [target = Ref<engine::CanvasGroup>(canvasGroup),
                     onValueChanged = std::move(onValueChanged)](float alpha)
    {
        // No closing write follows the loop in LerpFloatInternal, so the group keeps the last
        // alpha that was set here.
        target->SetAlpha(alpha);
        if (onValueChanged) onValueChanged(alpha);
    };
    return CoroutineUtils::LerpFloatInternal(startAlpha, endAlpha, duration, std::move(function),
                                             std::move(callback), std::move(finishedCallback), clamp,
                                             unscaledTime);
}
} // namespace

// ---- waits ----

engine::Routine CoroutineUtils::Delay(float delayInSeconds, Callback finishedCallback)
{
    // The callback sits in the same routine as the wait, so a routine that is stopped while
    // waiting never reaches it.
    co_yield engine::WaitForSeconds{delayInSeconds};
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::DelayRealtime(float delayInSeconds, Callback finishedCallback)
{
    // Differs from Delay only in the wait that it yields. The callback again runs on the resume
    // that ends the wait.
    co_yield engine::WaitForSecondsRealtime{delayInSeconds};
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::WaitFrames(int frames, Callback finishedCallback)
{
    // Suspends once for each frame asked for: with 2 it yields twice and calls the callback on the
    // third resume. With 0 or a negative count the loop is skipped and the callback runs in the
    // first step, without any wait.
    for (int waited = 0; waited < frames; ++waited)
        co_yield nullptr;
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::WaitForEndOfFrame(Callback finishedCallback)
{
    // The callback runs in the very resume that ends this wait, with no further yield in between.
    co_yield engine::WaitForEndOfFrame{};
    if (finishedCallback) finishedCallback();
}

// ---- inner routines ----

engine::Routine CoroutineUtils::MoveToInternal(bool isLocal, engine::Transform* transform, Vector3 origin,
                                               Vector3 target, float duration, EaseFunction function,
                                               VectorCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime)
{
    const Ref<engine::Transform> moved(transform);
    float elapsed = 0.f;
    float eased = 0.f;
    // The frame time is read again on each resume. While it is zero, elapsed stays where it is, so
    // a tween of non-zero duration holds its place and repeats the same value until time moves on.
    while (Advance(elapsed, duration, function, clamp, unscaledTime, eased))
    {
        // Computed from the two fixed ends and not from the present position. Rounding does not
        // build up from step to step, and a move made by other code is overwritten at the next
        // one.
        const Vector3 value = LerpVector3(origin, target, eased);
        if (isLocal)
            moved->SetLocalPosition(value);
        else
            moved->SetPosition(value);
        // Called after the write, with the value in the space that isLocal selects.
        if (onValueChanged) onValueChanged(value);
        co_yield nullptr;
    }
    // Sets the target exactly, whatever the curve gave last: one that ends at 0.9 jumps the
    // remaining tenth here. onValueChanged is not called for this write, so code that depends on
    // the final position belongs in finishedCallback.
    if (isLocal)
        moved->SetLocalPosition(target);
    else
        moved->SetPosition(target);
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::ScaleToInternal(engine::Transform* transform, Vector3 startScale,
                                                Vector3 endScale, float duration, EaseFunction function,
                                                VectorCallback onValueChanged, Callback finishedCallback,
                                                bool clamp, bool unscaledTime)
{
    const Ref<engine::Transform> scaled(transform);
    float elapsed = 0.f;
    float eased = 0.f;
    // With a negative duration no step runs at all: the scale goes straight to endScale below and
    // onValueChanged is not called.
    while (Advance(elapsed, duration, function, clamp, unscaledTime, eased))
    {
        const Vector3 value = LerpVector3(startScale, endScale, eased);
        scaled->SetLocalScale(value);
        if (onValueChanged) onValueChanged(value);
        co_yield nullptr;
    }
    // Comes before finishedCallback, so a follow-up tween started from there finds the final scale
    // in place.
    scaled->SetLocalScale(endScale);
    if (finishedCallback) finishedCallback();
}

// Progress grows by frame time times rotationSpeed. With a speed of 2 and frames of 0.125, t is 0,
// 0.25, 0.5 and 0.75 inside the loop, and reaching 1 ends it half a second after the start. The
// speed must be positive: at zero t never grows and the routine goes on until it is stopped.
engine::Routine CoroutineUtils::RotateInternal(engine::Transform* transform, Vector3 targetRot,
                                               float rotationSpeed, EaseFunction function,
                                               VectorCallback onValueChanged, Callback finishedCallback,
                                               bool unscaledTime)
{
    const Ref<engine::Transform> rotated(transform);
    // Read once and kept as the fixed start. Read again inside the loop, it would be a rotation
    // that is already partly turned, and the easing would no longer follow the curve.
    const Quaternion oldRotation = rotated->rotation();
    const Quaternion newRotation = Quaternion::Euler(targetRot);
    float t = 0.f;
    for (;;)
    {
        // Unlike the duration tweens, this applies a value before any time is counted, so the
        // first step shows function(0), which is the old rotation for a curve that starts at 0.
        // The clamp is unconditional, so an overshooting curve is held at the ends.
        rotated->SetRotation(Quaternion::Slerp(oldRotation, newRotation, Clamp01(function(t))));
        // Read back from the transform after the write, so the listener gets world angles as the
        // transform reports them, not a fraction of targetRot.
        if (onValueChanged) onValueChanged(rotated->eulerAngles());
        co_yield nullptr;
        // Counted after the yield, so it is the frame time of the resumed frame that is added.
        t += FrameTime(unscaledTime) * rotationSpeed;
        if (t >= 1.f) break;
    }
    // The loop is left without applying the final t, so this write is what completes the turn.
    rotated->SetRotation(newRotation);
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::RotateToInternal(bool isLocal, engine::Transform* transform,
                                                 Vector3 targetRot, float duration, EaseFunction function,
                                                 VectorCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime)
{
    const Ref<engine::Transform> rotated(transform);
    // The start is found at the first step and not at the call, in the same space that is written
    // below.
    const Quaternion start = isLocal ? rotated->localRotation() : rotated->rotation();
    const Quaternion end = Quaternion::Euler(targetRot);
    float elapsed = 0.f;
    // Strictly less than, unlike the test in Advance: a duration of 1 with frames of 0.25 gives
    // four steps here, not five, and the end is set on the fifth resume. A duration of zero skips
    // the loop, so the division below never meets it.
    while (elapsed < duration)
    {
        elapsed += FrameTime(unscaledTime);
        // The progress is not cut before the easing: 0.9 plus a frame of 0.2 over a duration of 1
        // asks the function for 1.1. clamp acts on the function's result, inside Nlerp.
        const Quaternion value = Nlerp(start, end, function(elapsed / duration), clamp);
        if (isLocal)
            rotated->SetLocalRotation(value);
        else
            rotated->SetRotation(value);
        // Converted from the quaternion just computed, so the angles are local when isLocal is set
        // and world angles otherwise.
        if (onValueChanged) onValueChanged(value.eulerAngles());
        co_yield nullptr;
    }
    // Writes the rotation of targetRot itself, so the end does not depend on the curve or on the
    // blending. onValueChanged is not told about this write.
    if (isLocal)
        rotated->SetLocalRotation(end);
    else
        rotated->SetRotation(end);
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::LerpFloatInternal(float startValue, float endValue, float duration,
                                                  EaseFunction function, FloatCallback valueChangedCallback,
                                                  Callback finishedCallback, bool clamp, bool unscaledTime)
{
    float elapsed = 0.f;
    float eased = 0.f;
    while (Advance(elapsed, duration, function, clamp, unscaledTime, eased))
    {
        // With clamp off the last value can pass the end. From 0 to 10 over a duration of 1, an
        // ease that returns its input gets 1.1 when a frame of 0.2 follows 0.9, and the listener
        // receives 11.
        if (valueChangedCallback) valueChangedCallback(startValue + eased * (endValue - startValue));
        co_yield nullptr;
    }
    // No closing value call comes before this. With clamp on, the last step has eased a progress
    // of 1, so the listener already has endValue if the function gives 1 there. A tween without
    // steps finishes without reporting any value.
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::LerpVectorInternal(Vector3 startValue, Vector3 endValue, float duration,
                                                   EaseFunction function, VectorCallback valueChangedCallback,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime)
{
    float elapsed = 0.f;
    float eased = 0.f;
    while (Advance(elapsed, duration, function, clamp, unscaledTime, eased))
    {
        // Only the call depends on a listener. Advance runs in the loop condition either way, so
        // timing and finishedCallback are the same without one.
        if (valueChangedCallback) valueChangedCallback(LerpVector3(startValue, endValue, eased));
        co_yield nullptr;
    }
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::LerpColourInternal(Color startColour, Color endColour, float duration,
                                                   EaseFunction function, ColourCallback valueChangedCallback,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime)
{
    float elapsed = 0.f;
    float eased = 0.f;
    while (Advance(elapsed, duration, function, clamp, unscaledTime, eased))
    {
        // For tweens of an object this callback also carries the write to that object. An
        // exception thrown in it ends the routine, and finishedCallback is then not reached.
        if (valueChangedCallback) valueChangedCallback(LerpColor(startColour, endColour, eased));
        co_yield nullptr;
    }
    if (finishedCallback) finishedCallback();
}

// ---- public tweens ----

engine::Routine CoroutineUtils::MoveTo(engine::Transform* transform, Vector3 origin, Vector3 target,
                                       float duration, Type type, VectorCallback onValueChanged,
                                       Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // false selects the world position. The MoveToLocal overloads pass true to the same helper, so
    // a change in Move affects all four.
    return Move(false, transform, origin, target, duration, type, std::move(onValueChanged),
                std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::MoveTo(engine::Transform* transform, Vector3 origin, Vector3 target,
                                       float duration, Curve curve, VectorCallback onValueChanged,
                                       Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // curve is a by-value parameter with no further use here, so it is moved on, as the callbacks
    // are.
    return Move(false, transform, origin, target, duration, std::move(curve), std::move(onValueChanged),
                std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::MoveToLocal(engine::Transform* transform, Vector3 origin, Vector3 target,
                                            float duration, Type type, VectorCallback onValueChanged,
                                            Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Move(true, transform, origin, target, duration, type, std::move(onValueChanged),
                std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::MoveToLocal(engine::Transform* transform, Vector3 origin, Vector3 target,
                                            float duration, Curve curve, VectorCallback onValueChanged,
                                            Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Move(true, transform, origin, target, duration, std::move(curve), std::move(onValueChanged),
                std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::ScaleTo(engine::Transform* transform, Vector3 startScale, Vector3 endScale,
                                        float duration, Type type, VectorCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // Both ScaleTo overloads end in ScaleToInternal. A change to the stepping belongs there, so
    // that named and custom curves keep behaving alike.
    return Scale(transform, startScale, endScale, duration, type, std::move(onValueChanged),
                 std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::ScaleTo(engine::Transform* transform, Vector3 startScale, Vector3 endScale,
                                        float duration, Curve curve, VectorCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Scale(transform, startScale, endScale, duration, std::move(curve), std::move(onValueChanged),
                 std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::Rotate(engine::Transform* transform, Vector3 targetRot, float rotationSpeed,
                                       Type type, VectorCallback onValueChanged, Callback finishedCallback,
                                       bool unscaledTime)
{
    // No duration is involved: the length of the turn follows from rotationSpeed alone, so small
    // and large angles take the same time.
    return RotateBySpeed(transform, targetRot, rotationSpeed, type, std::move(onValueChanged),
                         std::move(finishedCallback), unscaledTime);
}
engine::Routine CoroutineUtils::Rotate(engine::Transform* transform, Vector3 targetRot, float rotationSpeed,
                                       Curve curve, VectorCallback onValueChanged, Callback finishedCallback,
                                       bool unscaledTime)
{
    return RotateBySpeed(transform, targetRot, rotationSpeed, std::move(curve), std::move(onValueChanged),
                         std::move(finishedCallback), unscaledTime);
}

engine::Routine CoroutineUtils::RotateTo(engine::Transform* transform, Vector3 targetRot, float duration,
                                         Type type, VectorCallback onValueChanged, Callback finishedCallback,
                                         bool clamp, bool unscaledTime)
{
    // The start is missing from the arguments because RotateToInternal reads it at its first step.
    // Rotations that run one after another therefore continue from wherever the previous one
    // ended.
    return RotateOver(false, transform, targetRot, duration, type, std::move(onValueChanged),
                      std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::RotateTo(engine::Transform* transform, Vector3 targetRot, float duration,
                                         Curve curve, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return RotateOver(false, transform, targetRot, duration, std::move(curve), std::move(onValueChanged),
                      std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::RotateToLocal(engine::Transform* transform, Vector3 targetRot, float duration,
                                              Type type, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // true makes both the reading of the start and the writing of the steps local.
    return RotateOver(true, transform, targetRot, duration, type, std::move(onValueChanged),
                      std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::RotateToLocal(engine::Transform* transform, Vector3 targetRot, float duration,
                                              Curve curve, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return RotateOver(true, transform, targetRot, duration, std::move(curve), std::move(onValueChanged),
                      std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpFloat(float startValue, float endValue, float duration,
                                          FloatCallback valueChangedCallback, Callback finishedCallback,
                                          Type type, bool clamp, bool unscaledTime)
{
    // Float takes the two callbacks next to each other and then the ease, in the same order as
    // this method.
    return Float(startValue, endValue, duration, std::move(valueChangedCallback), std::move(finishedCallback),
                 type, clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpFloat(float startValue, float endValue, float duration,
                                          FloatCallback valueChangedCallback, Callback finishedCallback,
                                          Curve curve, bool clamp, bool unscaledTime)
{
    return Float(startValue, endValue, duration, std::move(valueChangedCallback), std::move(finishedCallback),
                 std::move(curve), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpVector(Vector3 startValue, Vector3 endValue, float duration,
                                           VectorCallback valueChangedCallback, Type type,
                                           Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The ease stands between the two callbacks here, unlike in LerpFloat, so positional arguments
    // cannot be carried over from one to the other.
    return Vector(startValue, endValue, duration, std::move(valueChangedCallback), type,
                  std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpVector(Vector3 startValue, Vector3 endValue, float duration,
                                           VectorCallback valueChangedCallback, Curve curve,
                                           Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Vector(startValue, endValue, duration, std::move(valueChangedCallback), std::move(curve),
                  std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                           ColourCallback valueChangedCallback, Type type,
                                           Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // Both colours are fixed at the call, and the interpolated ones go only to
    // valueChangedCallback, which has to store or apply them.
    return Colour(startColour, endColour, duration, std::move(valueChangedCallback), type,
                  std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                           ColourCallback valueChangedCallback, Curve curve,
                                           Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Colour(startColour, endColour, duration, std::move(valueChangedCallback), std::move(curve),
                  std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpGraphicColour(engine::Graphic* graphic, Color startColour,
                                                  Color endColour, float duration, Type type,
                                                  ColourCallback onValueChanged, Callback finishedCallback,
                                                  bool clamp, bool unscaledTime)
{
    // The graphic's present colour is never read, so the first step replaces it with a colour
    // close to startColour when the frame is short against the duration.
    return GraphicColour(graphic, startColour, endColour, duration, type, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpGraphicColour(engine::Graphic* graphic, Color startColour,
                                                  Color endColour, float duration, Curve curve,
                                                  ColourCallback onValueChanged, Callback finishedCallback,
                                                  bool clamp, bool unscaledTime)
{
    return GraphicColour(graphic, startColour, endColour, duration, std::move(curve),
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpSpriteColour(engine::SpriteRenderer* sprite, Color startColour,
                                                 Color endColour, float duration, Type type,
                                                 ColourCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime)
{
    return SpriteColour(sprite, startColour, endColour, duration, type, std::move(onValueChanged),
                        std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpSpriteColour(engine::SpriteRenderer* sprite, Color startColour,
                                                 Color endColour, float duration, Curve curve,
                                                 ColourCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime)
{
    return SpriteColour(sprite, startColour, endColour, duration, std::move(curve), std::move(onValueChanged),
                        std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpMaterialColour(MaterialRef material, Color startColour, Color endColour,
                                                   float duration, Type type, ColourCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The reference is handed on by move, so do not read material after this statement.
    return MaterialColour(std::move(material), startColour, endColour, duration, type,
                          std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpMaterialColour(MaterialRef material, Color startColour, Color endColour,
                                                   float duration, Curve curve, ColourCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return MaterialColour(std::move(material), startColour, endColour, duration, std::move(curve),
                          std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpRendererColour(engine::Renderer* renderer, Color startColour,
                                                   Color endColour, float duration, Type type,
                                                   ColourCallback onValueChanged, Callback finishedCallback,
                                                   bool clamp, bool unscaledTime)
{
    // Wrapped first so that an empty renderer can be tested before its material is asked for. An
    // empty renderer and a renderer without a material both pass on an empty reference, which
    // RequireMaterial reports at the first write.
    Ref<engine::Renderer> target(renderer);
    // The material found now is used until the tween ends, whereas RendererAlpha fetches it again
    // at each step.
    return LerpMaterialColour(target ? target->material() : nullptr, startColour, endColour, duration, type,
                              std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpRendererColour(engine::Renderer* renderer, Color startColour,
                                                   Color endColour, float duration, Curve curve,
                                                   ColourCallback onValueChanged, Callback finishedCallback,
                                                   bool clamp, bool unscaledTime)
{
    Ref<engine::Renderer> target(renderer);
    // curve is moved as an argument of its own, apart from the material lookup, so the order in
    // which the arguments are evaluated does not matter.
    return LerpMaterialColour(target ? target->material() : nullptr, startColour, endColour, duration,
                              std::move(curve), std::move(onValueChanged), std::move(finishedCallback), clamp,
                              unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                          ColourCallback valueChangedCallback, Curve curve,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The two ends differ only in alpha, so the other channels stand still: with red at 0.2 on
    // both sides, each step computes 0.2 + e * 0. This holds even when e overshoots.
    return LerpColour(WithAlpha(color, startAlpha), WithAlpha(color, endAlpha), duration,
                      std::move(valueChangedCallback), std::move(curve), std::move(finishedCallback), clamp,
                      unscaledTime);
}
engine::Routine CoroutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                          ColourCallback valueChangedCallback, Type type,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // AlphaOf arrives here for a named ease and at the overload above for a curve. Both need a
    // first argument of type Color to be told apart from the overloads that take an object.
    return LerpColour(WithAlpha(color, startAlpha), WithAlpha(color, endAlpha), duration,
                      std::move(valueChangedCallback), type, std::move(finishedCallback), clamp,
                      unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                          float duration, Type type, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // onValueChanged takes a float here, while the overloads that start with a Color report a
    // whole colour. AlphaOf bridges the two.
    return GraphicAlpha(graphic, startAlpha, endAlpha, duration, type, std::move(onValueChanged),
                        std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                          float duration, Curve curve, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return GraphicAlpha(graphic, startAlpha, endAlpha, duration, std::move(curve), std::move(onValueChanged),
                        std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(MaterialRef material, float startAlpha, float endAlpha,
                                          float duration, Type type, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The red, green and blue to keep are read from the material during this call, so a colour
    // change made before the first step is overwritten.
    return MaterialAlpha(std::move(material), startAlpha, endAlpha, duration, type, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpAlpha(MaterialRef material, float startAlpha, float endAlpha,
                                          float duration, Curve curve, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return MaterialAlpha(std::move(material), startAlpha, endAlpha, duration, std::move(curve),
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                          float duration, Type type, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // Keeps hold of the renderer and not of its material, so a renderer that loses its material
    // midway raises MissingReferenceException at the next step.
    return RendererAlpha(renderer, startAlpha, endAlpha, duration, type, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                          float duration, Curve curve, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return RendererAlpha(renderer, startAlpha, endAlpha, duration, std::move(curve),
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                          float duration, Type type, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // The easing function is resolved during this call, because CanvasGroupAlpha takes a function
    // and not a type. The tweens that go through the template helpers resolve it at their first
    // step.
    return CanvasGroupAlpha(canvasGroup, startAlpha, endAlpha, duration, VTEase::GetEase(type),
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}
engine::Routine CoroutineUtils::LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                          float duration, Curve curve, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    // GetEase uses up curve, and the other moved arguments are separate parameters, so none of
    // them is read after its move.
    return CanvasGroupAlpha(canvasGroup, startAlpha, endAlpha, duration, VTEase::GetEase(std::move(curve)),
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

} // namespace VTGameCore
