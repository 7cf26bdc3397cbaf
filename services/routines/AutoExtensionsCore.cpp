/*
 * Starts CoroutineUtils animations on the shared coroutine host, so callers need no behaviour of
 * their own to run them. Each Auto function builds a routine from its arguments, passes it to Run
 * and returns the resulting handle. Moves, scales, rotations, colours and alphas come in pairs,
 * one taking a Type and one a Curve, while AutoLerpTo takes only a Type. Callbacks, curves and
 * material references are moved into the routine; scene objects travel as raw pointers, which
 * nothing here keeps alive or checks for null.
 */
#include "services/routines/AutoExtensionsCore.h"

#include "core/behaviour/CoroutineHelper.h"

#include <utility>

namespace VTGameCore
{

using engine::Color;
using engine::Coroutine;
using engine::Vector3;
using U = CoroutineUtils;

// Takes over the routine and hands it to the host. Without a host the routine is dropped and an
// empty handle comes back, so a caller that relies on finishedCallback to continue should test the
// handle.
Coroutine AutoExtensionsCore::Run(engine::Routine routine)
{
    VTCore::CoroutineHelper* host = VTCore::CoroutineHelper::Instance();
    return host ? host->Run(std::move(routine)) : Coroutine();
}

// The caller gives both ends of the move. The transform's current position is not read here, so to
// start from where the object stands, pass that position as origin.
Coroutine AutoExtensionsCore::AutoMoveTo(engine::Transform* transform, Vector3 origin, Vector3 target,
                                         float duration, Type type, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::MoveTo(transform, origin, target, duration, type, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime));
}
// The curve is taken by value and then moved on, so a curve the caller keeps in a variable stays
// usable for further animations.
Coroutine AutoExtensionsCore::AutoMoveTo(engine::Transform* transform, Vector3 origin, Vector3 target,
                                         float duration, Curve curve, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::MoveTo(transform, origin, target, duration, std::move(curve), std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime));
}
// Takes the same arguments as AutoMoveTo but hands them to MoveToLocal. Both use plain Vector3
// values, so a position meant for the other function compiles here without complaint.
Coroutine AutoExtensionsCore::AutoMoveToLocal(engine::Transform* transform, Vector3 origin, Vector3 target,
                                              float duration, Type type, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::MoveToLocal(transform, origin, target, duration, type, std::move(onValueChanged),
                              std::move(finishedCallback), clamp, unscaledTime));
}
// The fifth argument alone separates this overload from the one above, so it has to convert
// clearly to either Type or Curve.
Coroutine AutoExtensionsCore::AutoMoveToLocal(engine::Transform* transform, Vector3 origin, Vector3 target,
                                              float duration, Curve curve, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::MoveToLocal(transform, origin, target, duration, std::move(curve),
                              std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}
// startScale is passed on as given. To double an object of scale (1, 1, 1), pass that as the start
// and (2, 2, 2) as the end; the end is a scale, not a factor.
Coroutine AutoExtensionsCore::AutoScaleTo(engine::Transform* transform, Vector3 startScale, Vector3 endScale,
                                          float duration, Type type, VectorCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::ScaleTo(transform, startScale, endScale, duration, type, std::move(onValueChanged),
                          std::move(finishedCallback), clamp, unscaledTime));
}
// Each callback is moved exactly once, into the routine; after that the local parameters must not
// be used again.
Coroutine AutoExtensionsCore::AutoScaleTo(engine::Transform* transform, Vector3 startScale, Vector3 endScale,
                                          float duration, Curve curve, VectorCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::ScaleTo(transform, startScale, endScale, duration, std::move(curve),
                          std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}
// The third argument is a speed, where AutoRotateTo has a duration in the same place. Both are
// floats, so confusing the two functions changes the timing without a compile error.
Coroutine AutoExtensionsCore::AutoRotate(engine::Transform* transform, Vector3 targetRot, float rotationSpeed,
                                         Type type, VectorCallback onValueChanged, Callback finishedCallback,
                                         bool unscaledTime)
{
    return Run(U::Rotate(transform, targetRot, rotationSpeed, type, std::move(onValueChanged),
                         std::move(finishedCallback), unscaledTime));
}
// There is no clamp parameter, so the seventh argument is unscaledTime. In AutoRotateTo the
// seventh is clamp, which matters when a call is switched from one to the other.
Coroutine AutoExtensionsCore::AutoRotate(engine::Transform* transform, Vector3 targetRot, float rotationSpeed,
                                         Curve curve, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool unscaledTime)
{
    return Run(U::Rotate(transform, targetRot, rotationSpeed, std::move(curve), std::move(onValueChanged),
                         std::move(finishedCallback), unscaledTime));
}
// Unlike the moves and scales, this takes no start value; only the target rotation is handed to
// the routine.
Coroutine AutoExtensionsCore::AutoRotateTo(engine::Transform* transform, Vector3 targetRot, float duration,
                                           Type type, VectorCallback onValueChanged,
                                           Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::RotateTo(transform, targetRot, duration, type, std::move(onValueChanged),
                           std::move(finishedCallback), clamp, unscaledTime));
}
// The duration reaches RotateTo unchanged, zero and negative values included; no range is enforced
// at this level.
Coroutine AutoExtensionsCore::AutoRotateTo(engine::Transform* transform, Vector3 targetRot, float duration,
                                           Curve curve, VectorCallback onValueChanged,
                                           Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::RotateTo(transform, targetRot, duration, std::move(curve), std::move(onValueChanged),
                           std::move(finishedCallback), clamp, unscaledTime));
}
// The parameter list equals that of AutoRotateTo, so only the function name decides that
// RotateToLocal receives the target.
Coroutine AutoExtensionsCore::AutoRotateToLocal(engine::Transform* transform, Vector3 targetRot,
                                                float duration, Type type, VectorCallback onValueChanged,
                                                Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::RotateToLocal(transform, targetRot, duration, type, std::move(onValueChanged),
                                std::move(finishedCallback), clamp, unscaledTime));
}
// clamp and unscaledTime are neighbouring bools that are forwarded by position, so their order
// here has to match that of RotateToLocal.
Coroutine AutoExtensionsCore::AutoRotateToLocal(engine::Transform* transform, Vector3 targetRot,
                                                float duration, Curve curve, VectorCallback onValueChanged,
                                                Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::RotateToLocal(transform, targetRot, duration, std::move(curve), std::move(onValueChanged),
                                std::move(finishedCallback), clamp, unscaledTime));
}

// Four kinds of target share this name, and the static type of the first argument picks the
// routine, here LerpGraphicColour. A bare nullptr does not compile, because several pointer
// overloads fit equally well.
Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::Graphic* graphic, Color startColour, Color endColour,
                                               float duration, Type type, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpGraphicColour(graphic, startColour, endColour, duration, type,
                                    std::move(onValueChanged), std::move(finishedCallback), clamp,
                                    unscaledTime));
}
// onValueChanged is a ColourCallback, while moves take a VectorCallback and alpha fades a
// FloatCallback, so a handler cannot simply be shared between them.
Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::Graphic* graphic, Color startColour, Color endColour,
                                               float duration, Curve curve, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpGraphicColour(graphic, startColour, endColour, duration, std::move(curve),
                                    std::move(onValueChanged), std::move(finishedCallback), clamp,
                                    unscaledTime));
}
// Chosen only when the caller's pointer is typed as SpriteRenderer. Overloads are resolved at
// compile time, so the real type of the object behind another pointer type plays no part.
Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::SpriteRenderer* sprite, Color startColour,
                                               Color endColour, float duration, Type type,
                                               ColourCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime)
{
    return Run(U::LerpSpriteColour(sprite, startColour, endColour, duration, type, std::move(onValueChanged),
                                   std::move(finishedCallback), clamp, unscaledTime));
}
// Both colours are passed on whole, alpha included. To change the tint alone, give the start and
// end colours the same alpha.
Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::SpriteRenderer* sprite, Color startColour,
                                               Color endColour, float duration, Curve curve,
                                               ColourCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime)
{
    return Run(U::LerpSpriteColour(sprite, startColour, endColour, duration, std::move(curve),
                                   std::move(onValueChanged), std::move(finishedCallback), clamp,
                                   unscaledTime));
}
// The material arrives as a MaterialRef by value and is moved into the routine, so the reference
// itself travels with the animation, unlike the raw pointers of the other forms.
Coroutine AutoExtensionsCore::AutoLerpColourTo(MaterialRef material, Color startColour, Color endColour,
                                               float duration, Type type, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpMaterialColour(std::move(material), startColour, endColour, duration, type,
                                     std::move(onValueChanged), std::move(finishedCallback), clamp,
                                     unscaledTime));
}
// Material, curve and callbacks are each moved once within a single call, so the order in which
// the arguments are evaluated does not matter.
Coroutine AutoExtensionsCore::AutoLerpColourTo(MaterialRef material, Color startColour, Color endColour,
                                               float duration, Curve curve, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpMaterialColour(std::move(material), startColour, endColour, duration, std::move(curve),
                                     std::move(onValueChanged), std::move(finishedCallback), clamp,
                                     unscaledTime));
}
// Works from the renderer and leaves reaching its material to LerpRendererColour. To name a
// particular material, use the MaterialRef form.
Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::Renderer* renderer, Color startColour, Color endColour,
                                               float duration, Type type, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpRendererColour(renderer, startColour, endColour, duration, type,
                                     std::move(onValueChanged), std::move(finishedCallback), clamp,
                                     unscaledTime));
}
// The returned handle is the only link to the running animation that this class gives out; keep it
// if the colour change may have to be stopped early.
Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::Renderer* renderer, Color startColour, Color endColour,
                                               float duration, Curve curve, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpRendererColour(renderer, startColour, endColour, duration, std::move(curve),
                                     std::move(onValueChanged), std::move(finishedCallback), clamp,
                                     unscaledTime));
}

// The alpha forms all call the overloaded LerpAlpha, so the target's type is resolved twice, once
// for this function and once for the routine. Changing the pointer type here would select another
// routine.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                              float duration, Type type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(graphic, startAlpha, endAlpha, duration, type, std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime));
}
// Start and end are passed in the order given: 1 then 0 fades out, 0 then 1 fades in.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                              float duration, Curve curve, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(graphic, startAlpha, endAlpha, duration, std::move(curve),
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}
// As with material colours, the MaterialRef is handed over to the routine, and this function's own
// copy must not be read after the call.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(MaterialRef material, float startAlpha, float endAlpha,
                                              float duration, Type type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(std::move(material), startAlpha, endAlpha, duration, type,
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}
// Two different by-value objects can be shared by callers here, the material reference and the
// curve; passing them as variables leaves the caller's own ones in place.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(MaterialRef material, float startAlpha, float endAlpha,
                                              float duration, Curve curve, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(std::move(material), startAlpha, endAlpha, duration, std::move(curve),
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}
// There is no separate overload for sprites among the alpha fades, although the colour changes
// have one.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                              float duration, Type type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(renderer, startAlpha, endAlpha, duration, type, std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime));
}
// Any new parameter has to be added to both renderer forms, since neither calls the other.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                              float duration, Curve curve, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(renderer, startAlpha, endAlpha, duration, std::move(curve),
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}
// A canvas group can be faded but has no colour counterpart among the AutoLerpColourTo overloads.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                              float endAlpha, float duration, Type type,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(canvasGroup, startAlpha, endAlpha, duration, type, std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime));
}
// Nothing here stops an earlier fade on the same group. A caller that reverses a fade midway
// should stop the first handle, or both routines keep running.
Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                              float endAlpha, float duration, Curve curve,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime)
{
    return Run(U::LerpAlpha(canvasGroup, startAlpha, endAlpha, duration, std::move(curve),
                            std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime));
}

// Has no target object, so the values reach the caller only through valueChangedCallback. The
// callbacks come before type here, the reverse of the other functions, which matters when a call
// is converted.
Coroutine AutoExtensionsCore::AutoLerpTo(float startValue, float endValue, float duration,
                                         FloatCallback valueChangedCallback, Callback finishedCallback,
                                         Type type, bool clamp)
{
    // The fixed false stands after clamp, where the other calls pass unscaledTime; callers of this
    // function cannot choose it.
    return Run(U::LerpFloat(startValue, endValue, duration, std::move(valueChangedCallback),
                            std::move(finishedCallback), type, clamp, false));
}

} // namespace VTGameCore
