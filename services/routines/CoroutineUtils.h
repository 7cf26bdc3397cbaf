/*
 * Builds timed routines that wait, or that carry a value from a start to an end over time. The
 * caller supplies the end points, a time and an easing; on each frame a started routine turns
 * elapsed time into progress, eases it, mixes the two ends, then writes the result to its target
 * or hands it to a callback. The move, scale, rotate and plain value tweens also have an Internal
 * form that takes the easing as a function. The class has no fields, so nothing in it links two
 * routines on one target: stop the first before starting a second, or both write to it.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "services/routines/VTEase.h"

#include <functional>
#include <memory>

namespace engine
{
// Forward declarations are enough because these types appear below only behind raw pointers or as
// the argument of a shared_ptr. A source file that creates one, or converts a derived pointer to
// one of them, has to include the full header itself.
class AnimationCurve;
class CanvasGroup;
class Graphic;
class Material;
class Renderer;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace VTGameCore
{

// The framework's timed routines: waits and tweens. Every operation only builds a routine;
// start it on a behaviour (or on CoroutineHelper) and it advances one step per frame.
//
// A duration tween's first step already advances by that frame's time step; the step after
// the one that passes the duration writes the exact end value (moves and scales) and calls
// `finishedCallback`. With `clamp` the normalised time and the eased value are held in
// [0, 1]. A target destroyed while the tween runs fails the step that writes to it, which
// ends the routine without further callbacks. "Both forms" of a tween differ only in the
// easing argument: a named curve `type` or a keyframed `curve` (none: linear).
class CoroutineUtils
{
public:
    using Routine = engine::Routine;
    using Callback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    using VectorCallback = std::function<void(const engine::Vector3&)>;
    using ColourCallback = std::function<void(const engine::Color&)>;
    using Curve = std::shared_ptr<const engine::AnimationCurve>;
    using Type = VTEase::Type;
    using EaseFunction = VTEase::EaseFunction;
    using MaterialRef = std::shared_ptr<engine::Material>;

    // ---- waits ----
    static Routine Delay(float delayInSeconds, Callback finishedCallback);
    // The waits give finishedCallback no default, unlike the tweens, since the call back is the
    // whole result of a wait. The delay is in seconds, while WaitFrames below counts frames, so
    // its length varies with the frame rate.
    static Routine DelayRealtime(float delayInSeconds, Callback finishedCallback);
    // Yields one frame `frames` times; 0 or less calls back in the first step.
    static Routine WaitFrames(int frames, Callback finishedCallback);
    // Calling this does not wait by itself. The callback runs only once the returned routine has
    // been started and reaches that point in the frame.
    static Routine WaitForEndOfFrame(Callback finishedCallback);

    // ---- transforms ----
    static Routine MoveTo(engine::Transform* transform, engine::Vector3 origin, engine::Vector3 target,
                          float duration, Type type = Type::LINEAR, VectorCallback onValueChanged = {},
                          Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // A null curve still selects this overload and gives linear easing; leaving the easing out
    // selects the named form, the only one with a default. Because the last step writes the exact
    // target, a curve that ends at 0 brings the transform back to origin and then jumps it to
    // target.
    static Routine MoveTo(engine::Transform* transform, engine::Vector3 origin, engine::Vector3 target,
                          float duration, Curve curve, VectorCallback onValueChanged = {},
                          Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Same arguments as MoveTo, but origin and target are read in the parent's space, so a moving
    // parent carries the tween along with it. Passing world positions here puts the object in the
    // wrong place as soon as the parent is not at the identity.
    static Routine MoveToLocal(engine::Transform* transform, engine::Vector3 origin, engine::Vector3 target,
                               float duration, Type type = Type::LINEAR, VectorCallback onValueChanged = {},
                               Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Vectors and callbacks are taken by value because the routine runs after this call has
    // returned; a reference to a temporary would dangle by the first step. The same holds for what
    // a callback captures: anything captured by reference must outlive the routine.
    static Routine MoveToLocal(engine::Transform* transform, engine::Vector3 origin, engine::Vector3 target,
                               float duration, Curve curve, VectorCallback onValueChanged = {},
                               Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The easing has no default here. For example, moving x from 0 to 10 over 1 second with linear
    // easing, clamp on and frames of 0.4 seconds: the steps reach 0.4, 0.8 and 1.2 seconds and
    // write 4, 8 and, with progress held at 1, 10. The fourth step writes 10 again and calls
    // finishedCallback, so the callback comes one frame after the target is first reached.
    static Routine MoveToInternal(bool isLocal, engine::Transform* transform, engine::Vector3 origin,
                                  engine::Vector3 target, float duration, EaseFunction function,
                                  VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                  bool clamp = true, bool unscaledTime = false);

    // Both scales are given by the caller, so the first step replaces whatever scale the transform
    // had. Pass its current scale as startScale to avoid a visible jump.
    static Routine ScaleTo(engine::Transform* transform, engine::Vector3 startScale, engine::Vector3 endScale,
                           float duration, Type type = Type::LINEAR, VectorCallback onValueChanged = {},
                           Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // A curve that overshoots needs clamp set to false. Going from scale 1 to 2, a curve value of
    // 1.1 gives 2.1 without clamp but is held at 2 with it. The final step still writes endScale
    // exactly, so the overshoot does not remain.
    static Routine ScaleTo(engine::Transform* transform, engine::Vector3 startScale, engine::Vector3 endScale,
                           float duration, Curve curve, VectorCallback onValueChanged = {},
                           Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Passing clamp as false frees the time as well as the eased value, so function can be called
    // with a time above 1 on the step that passes the duration. An easing function used that way
    // must accept such input.
    static Routine ScaleToInternal(engine::Transform* transform, engine::Vector3 startScale,
                                   engine::Vector3 endScale, float duration, EaseFunction function,
                                   VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);

    // World rotation from its current value to `targetRot` (Euler degrees) at `rotationSpeed`
    // progress per second; overshooting curves are cut at the end rotation.
    static Routine Rotate(engine::Transform* transform, engine::Vector3 targetRot, float rotationSpeed,
                          Type type = Type::LINEAR, VectorCallback onValueChanged = {},
                          Callback finishedCallback = {}, bool unscaledTime = false);
    // The third number is a speed, not a duration: 0.5 takes about 2 seconds and 2 takes about
    // half a second, whatever the angle. There is also no clamp argument, so the single trailing
    // bool means unscaledTime, while in the same place RotateTo takes clamp. Check both when
    // changing a call from one to the other.
    static Routine Rotate(engine::Transform* transform, engine::Vector3 targetRot, float rotationSpeed,
                          Curve curve, VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                          bool unscaledTime = false);
    // Unlike RotateToInternal this has no isLocal flag, as Rotate works on the world rotation
    // only.
    static Routine RotateInternal(engine::Transform* transform, engine::Vector3 targetRot,
                                  float rotationSpeed, EaseFunction function,
                                  VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                  bool unscaledTime = false);

    // Takes a duration in seconds where Rotate takes a speed, so a small and a large turn last
    // equally long. There is no start argument: the turn begins from the rotation the transform
    // already has.
    static Routine RotateTo(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                            Type type = Type::LINEAR, VectorCallback onValueChanged = {},
                            Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The exact final write described for moves and scales does not extend to rotations. With a
    // curve that does not end at 1, do not count on the transform resting at targetRot; set it in
    // finishedCallback if it must be exact.
    static Routine RotateTo(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                            Curve curve, VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                            bool clamp = true, bool unscaledTime = false);
    // targetRot is relative to the parent here, in Euler degrees as for Rotate, so the same angles
    // give a different facing than RotateTo under a rotated parent.
    static Routine RotateToLocal(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                                 Type type = Type::LINEAR, VectorCallback onValueChanged = {},
                                 Callback finishedCallback = {}, bool clamp = true,
                                 bool unscaledTime = false);
    static Routine RotateToLocal(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                                 Curve curve, VectorCallback onValueChanged = {},
                                 Callback finishedCallback = {}, bool clamp = true,
                                 bool unscaledTime = false);
    // isLocal comes first, before the transform, as in MoveToInternal, and has no default, so each
    // caller has to choose the space.
    static Routine RotateToInternal(bool isLocal, engine::Transform* transform, engine::Vector3 targetRot,
                                    float duration, EaseFunction function, VectorCallback onValueChanged = {},
                                    Callback finishedCallback = {}, bool clamp = true,
                                    bool unscaledTime = false);

    // ---- values handed to a callback ----
    static Routine LerpFloat(float startValue, float endValue, float duration,
                             FloatCallback valueChangedCallback, Callback finishedCallback = {},
                             Type type = Type::LINEAR, bool clamp = true, bool unscaledTime = false);
    // The easing comes after finishedCallback here, while LerpVector and LerpColour put it before.
    // As curve has no default, finishedCallback cannot have one either; pass an empty callback to
    // fill the place.
    static Routine LerpFloat(float startValue, float endValue, float duration,
                             FloatCallback valueChangedCallback, Callback finishedCallback, Curve curve,
                             bool clamp = true, bool unscaledTime = false);
    // The easing moves ahead of the callbacks in this form, so arguments cannot be copied across
    // from LerpFloat in the same order.
    static Routine LerpFloatInternal(float startValue, float endValue, float duration, EaseFunction function,
                                     FloatCallback valueChangedCallback, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);

    // There is no target object, so a destroyed one is not noticed for the caller. If the callback
    // writes to an object, the callback must check that the object still exists, or the routine
    // must be stopped first.
    static Routine LerpVector(engine::Vector3 startValue, engine::Vector3 endValue, float duration,
                              VectorCallback valueChangedCallback, Type type = Type::LINEAR,
                              Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The exact end value is promised for moves and scales only. A curve that ends at 0.9 leaves
    // the callback's last value short of endValue, so set the end in finishedCallback where it
    // matters.
    static Routine LerpVector(engine::Vector3 startValue, engine::Vector3 endValue, float duration,
                              VectorCallback valueChangedCallback, Curve curve,
                              Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static Routine LerpVectorInternal(engine::Vector3 startValue, engine::Vector3 endValue, float duration,
                                      EaseFunction function, VectorCallback valueChangedCallback,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);

    // With clamp off, an overshooting easing can push channels outside the range between the two
    // colours, so the callback has to cope with such values.
    static Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                              ColourCallback valueChangedCallback, Type type = Type::LINEAR,
                              Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                              ColourCallback valueChangedCallback, Curve curve,
                              Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The target colour tweens below have no form that takes an EaseFunction. To use one on a
    // graphic, run this and write the colour from valueChangedCallback.
    static Routine LerpColourInternal(engine::Color startColour, engine::Color endColour, float duration,
                                      EaseFunction function, ColourCallback valueChangedCallback,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);

    // ---- colours of graphics, sprites, materials and renderers ----
    static Routine LerpGraphicColour(engine::Graphic* graphic, engine::Color startColour,
                                     engine::Color endColour, float duration, Type type = Type::LINEAR,
                                     ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    // The start colour comes from the caller and is not read from the graphic, so a value that
    // differs from what is on screen shows as a jump on the first step. All four channels are
    // tweened, alpha included; use LerpAlpha to change alpha alone.
    static Routine LerpGraphicColour(engine::Graphic* graphic, engine::Color startColour,
                                     engine::Color endColour, float duration, Curve curve,
                                     ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    static Routine LerpSpriteColour(engine::SpriteRenderer* sprite, engine::Color startColour,
                                    engine::Color endColour, float duration, Type type = Type::LINEAR,
                                    ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                    bool clamp = true, bool unscaledTime = false);
    static Routine LerpSpriteColour(engine::SpriteRenderer* sprite, engine::Color startColour,
                                    engine::Color endColour, float duration, Curve curve,
                                    ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                    bool clamp = true, bool unscaledTime = false);
    // The material is passed as a shared pointer, unlike the raw, non-owning pointers of the
    // graphic and sprite forms. Whatever else uses the same material changes colour with it.
    static Routine LerpMaterialColour(MaterialRef material, engine::Color startColour,
                                      engine::Color endColour, float duration, Type type = Type::LINEAR,
                                      ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                      bool clamp = true, bool unscaledTime = false);
    static Routine LerpMaterialColour(MaterialRef material, engine::Color startColour,
                                      engine::Color endColour, float duration, Curve curve,
                                      ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                      bool clamp = true, bool unscaledTime = false);
    // The renderer's own material is fetched when this is called.
    static Routine LerpRendererColour(engine::Renderer* renderer, engine::Color startColour,
                                      engine::Color endColour, float duration, Type type,
                                      ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                      bool clamp = true, bool unscaledTime = false);
    // Since the material is fetched at the call, renderer must be valid then and not just when the
    // routine starts. A material assigned to the renderer afterwards is not the one being tweened.
    static Routine LerpRendererColour(engine::Renderer* renderer, engine::Color startColour,
                                      engine::Color endColour, float duration, Curve curve,
                                      ColourCallback onValueChanged = {}, Callback finishedCallback = {},
                                      bool clamp = true, bool unscaledTime = false);

    // ---- alpha ----
    // The colour with its alpha tweened, handed whole to the callback.
    static Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha, float duration,
                             ColourCallback valueChangedCallback, Curve curve, Callback finishedCallback = {},
                             bool clamp = true, bool unscaledTime = false);
    // This form suits targets with no overload of their own: the callback receives a complete
    // colour that it can assign directly. The overloads below report a single float instead.
    static Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha, float duration,
                             ColourCallback valueChangedCallback, Type type = Type::LINEAR,
                             Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The target's colour is read when these are called; red, green and blue keep it.
    static Routine LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                             Type type = Type::LINEAR, FloatCallback onValueChanged = {},
                             Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Because the colour is read at the call, a routine built early and started late writes back
    // old channels. If the graphic is red when this is called and turns blue before the fade runs,
    // the fade makes it red again. Build the routine just before starting it, and do not run it
    // beside a colour tween on the same graphic.
    static Routine LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                             Curve curve, FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                             bool clamp = true, bool unscaledTime = false);
    static Routine LerpAlpha(MaterialRef material, float startAlpha, float endAlpha, float duration,
                             Type type = Type::LINEAR, FloatCallback onValueChanged = {},
                             Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static Routine LerpAlpha(MaterialRef material, float startAlpha, float endAlpha, float duration,
                             Curve curve, FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                             bool clamp = true, bool unscaledTime = false);
    // LerpAlpha has no overload for SpriteRenderer. A pointer to one is accepted here only if that
    // class derives from Renderer and its full definition is included by the caller.
    static Routine LerpAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha, float duration,
                             Type type = Type::LINEAR, FloatCallback onValueChanged = {},
                             Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static Routine LerpAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha, float duration,
                             Curve curve, FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                             bool clamp = true, bool unscaledTime = false);
    // The overload is chosen by the pointer's type, so a bare nullptr as target is ambiguous and
    // does not compile.
    static Routine LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                             float duration, Type type = Type::LINEAR, FloatCallback onValueChanged = {},
                             Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static Routine LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                             float duration, Curve curve, FloatCallback onValueChanged = {},
                             Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
};

} // namespace VTGameCore

namespace DEZarudiza
{
// The gameplay toolkit carries the same routines under its own module name.
using CoroutineUtils = VTGameCore::CoroutineUtils;
} // namespace DEZarudiza
