/*
 * Starts move, scale, rotate, colour, alpha and float tweens with a single static call. The
 * arguments describe a CoroutineUtils routine, the private Run takes such a routine, and the
 * engine::Coroutine that comes back is the caller's hold on the running tween. The class declares
 * no data of its own, so tweens started here know nothing of one another: two of them on the same
 * transform both write it while they run. Type overloads ease by a named curve and carry the
 * default, while Curve overloads take a curve from the caller. Stepping, clamping and callbacks
 * follow the inner routines of CoroutineUtils.
 */
#pragma once

#include "services/routines/CoroutineUtils.h"

#include "engine/routines/Routine.h"

namespace VTGameCore
{

// One-call tweens: each builds the CoroutineUtils routine of the same arguments, starts it on
// the shared routine host (created when needed) and answers the running routine's handle, or
// an empty handle when no host can run it (the process is quitting).
class AutoExtensionsCore
{
public:
    using Type = CoroutineUtils::Type;
    using Curve = CoroutineUtils::Curve;
    using Callback = CoroutineUtils::Callback;
    using FloatCallback = CoroutineUtils::FloatCallback;
    using VectorCallback = CoroutineUtils::VectorCallback;
    using ColourCallback = CoroutineUtils::ColourCallback;
    using MaterialRef = CoroutineUtils::MaterialRef;

    // Tweens the world position. origin is given by the caller and not read from the transform, so
    // pass the present position if the object must not jump on the first step.
    static engine::Coroutine AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                        engine::Vector3 target, float duration, Type type = Type::LINEAR,
                                        VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                        bool clamp = true, bool unscaledTime = false);
    // curve has to stay without a default value. With one, a call that stops after duration would
    // match both overloads and no longer compile.
    static engine::Coroutine AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                        engine::Vector3 target, float duration, Curve curve,
                                        VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                        bool clamp = true, bool unscaledTime = false);
    // origin and target are local positions here, and onValueChanged receives local positions as
    // well.
    static engine::Coroutine AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                             engine::Vector3 target, float duration, Type type = Type::LINEAR,
                                             VectorCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // onValueChanged stands before finishedCallback, so a caller who wants only the second passes
    // {} for the first. Empty callbacks are skipped.
    static engine::Coroutine AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                             engine::Vector3 target, float duration, Curve curve,
                                             VectorCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // Sets the local scale. With clamp on, an ease that overshoots is cut at the end: going from 1
    // to 2, an eased progress of 1.1 shows 2 and not 2.1.
    static engine::Coroutine AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                         engine::Vector3 endScale, float duration, Type type = Type::LINEAR,
                                         VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                         bool clamp = true, bool unscaledTime = false);
    // Pass clamp as false for a curve that is meant to swing past its ends. The closing write is
    // endScale itself either way.
    static engine::Coroutine AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                         engine::Vector3 endScale, float duration, Curve curve,
                                         VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                         bool clamp = true, bool unscaledTime = false);
    // rotationSpeed is progress per second, not an angle: 2 takes about half a second and 0.5
    // about two seconds, however far the turn is. It must be above zero for the tween to reach its
    // end. There is no clamp argument, because the eased progress is held between 0 and 1 in any
    // case.
    static engine::Coroutine AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                        float rotationSpeed, Type type = Type::LINEAR,
                                        VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                        bool unscaledTime = false);
    // The third argument is a speed here and a duration in AutoRotateTo. Both are floats, so a
    // mix-up compiles: 4 means a quarter of a second here and four seconds there.
    static engine::Coroutine AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                        float rotationSpeed, Curve curve, VectorCallback onValueChanged = {},
                                        Callback finishedCallback = {}, bool unscaledTime = false);
    // The starting rotation is read when the tween takes its first step, so only the target is
    // passed. The shorter arc is taken, which means that a full turn in targetRot shows no spin.
    static engine::Coroutine AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                          float duration, Type type = Type::LINEAR,
                                          VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                          bool clamp = true, bool unscaledTime = false);
    // onValueChanged receives Euler angles converted back from the interpolated quaternion. They
    // can be written differently from targetRot and still describe the same rotation.
    static engine::Coroutine AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                          float duration, Curve curve, VectorCallback onValueChanged = {},
                                          Callback finishedCallback = {}, bool clamp = true,
                                          bool unscaledTime = false);
    // Both the rotation read at the start and the one written at each step are local, and so are
    // the reported angles.
    static engine::Coroutine AutoRotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                               float duration, Type type = Type::LINEAR,
                                               VectorCallback onValueChanged = {},
                                               Callback finishedCallback = {}, bool clamp = true,
                                               bool unscaledTime = false);
    // A duration of zero or less sets targetRot in the first step, without a call to
    // onValueChanged.
    static engine::Coroutine AutoRotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                               float duration, Curve curve,
                                               VectorCallback onValueChanged = {},
                                               Callback finishedCallback = {}, bool clamp = true,
                                               bool unscaledTime = false);

    // startColour is applied with its own alpha, so the graphic's present colour plays no part. To
    // keep its red, green and blue and change only the transparency, use AutoLerpAlphaTo.
    static engine::Coroutine AutoLerpColourTo(engine::Graphic* graphic, engine::Color startColour,
                                              engine::Color endColour, float duration,
                                              Type type = Type::LINEAR, ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    static engine::Coroutine AutoLerpColourTo(engine::Graphic* graphic, engine::Color startColour,
                                              engine::Color endColour, float duration, Curve curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // Writes the colour of the sprite renderer itself, whereas the engine::Renderer overload goes
    // through the material.
    static engine::Coroutine AutoLerpColourTo(engine::SpriteRenderer* sprite, engine::Color startColour,
                                              engine::Color endColour, float duration,
                                              Type type = Type::LINEAR, ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    static engine::Coroutine AutoLerpColourTo(engine::SpriteRenderer* sprite, engine::Color startColour,
                                              engine::Color endColour, float duration, Curve curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // The material itself is changed, so whatever else draws with it is affected too. An empty
    // reference raises MissingReferenceException at the first write, not while the routine is
    // built.
    static engine::Coroutine AutoLerpColourTo(MaterialRef material, engine::Color startColour,
                                              engine::Color endColour, float duration,
                                              Type type = Type::LINEAR, ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    static engine::Coroutine AutoLerpColourTo(MaterialRef material, engine::Color startColour,
                                              engine::Color endColour, float duration, Curve curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // Looks up the renderer's material once, while the routine is built. A material assigned to
    // the renderer later is not touched by this tween.
    static engine::Coroutine AutoLerpColourTo(engine::Renderer* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration,
                                              Type type = Type::LINEAR, ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // A bare nullptr cannot be given as the target, because several of the pointer overloads would
    // match it equally well.
    static engine::Coroutine AutoLerpColourTo(engine::Renderer* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration, Curve curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);

    // Red, green and blue are read from the graphic once and written back with each step, so a
    // colour set by other code during the tween is overwritten.
    static engine::Coroutine AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                             float duration, Type type = Type::LINEAR,
                                             FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // onValueChanged receives the alpha alone as a float, where the colour tweens report the whole
    // colour.
    static engine::Coroutine AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                             float duration, Curve curve, FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    static engine::Coroutine AutoLerpAlphaTo(MaterialRef material, float startAlpha, float endAlpha,
                                             float duration, Type type = Type::LINEAR,
                                             FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    static engine::Coroutine AutoLerpAlphaTo(MaterialRef material, float startAlpha, float endAlpha,
                                             float duration, Curve curve, FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // Unlike the colour tween of a renderer, this asks for the material again at each step. One
    // swapped in midway gets the alpha, together with the red, green and blue of the first
    // material.
    static engine::Coroutine AutoLerpAlphaTo(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                             float duration, Type type = Type::LINEAR,
                                             FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    static engine::Coroutine AutoLerpAlphaTo(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                             float duration, Curve curve, FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // A canvas group is driven by one alpha value, so no colour is read beforehand and this runs
    // as a plain float tween.
    static engine::Coroutine AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                             float endAlpha, float duration, Type type = Type::LINEAR,
                                             FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // The group keeps the alpha of the last step, as no separate write of endAlpha follows. With
    // clamp on, that is endAlpha if the curve gives 1 at its end.
    static engine::Coroutine AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                             float endAlpha, float duration, Curve curve,
                                             FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);

    // LerpFloat with a named curve, always in scaled time.
    static engine::Coroutine AutoLerpTo(float startValue, float endValue, float duration,
                                        FloatCallback valueChangedCallback, Callback finishedCallback = {},
                                        Type type = Type::LINEAR, bool clamp = true);

private:
    // The routine is taken by value, so a caller gives away the one it has built and keeps only
    // the handle. That handle can be empty, so test it before relying on it.
    static engine::Coroutine Run(engine::Routine routine);
};

} // namespace VTGameCore
