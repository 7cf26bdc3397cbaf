/*
 * Carries out the visual steps of a dish as calls on game objects, transforms, renderers and
 * machine components, and does nothing where a passed pointer or a looked-up component is null.
 * The functions keep no state here; what lasts is in the objects, tweens and materials they touch.
 * ObjectOf and TransformOf pass a null renderer on as null, so their result can go straight into
 * Show or the tween helpers without a check in between.
 */
#include "game/simulation/DishSteps.h"

#include "engine/animation/Animator.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/DishCosmetics.h"

namespace Tazzaroll::DishSteps
{

void Show(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ShowAll(const ObjectList& objects, bool shown)
{
    for (const auto& object : objects)
        Show(object.Get(), shown);
}

engine::GameObject* ObjectOf(engine::Renderer* renderer)
{
    return renderer ? renderer->gameObject() : nullptr;
}

engine::Transform* TransformOf(engine::Renderer* renderer)
{
    return renderer ? renderer->transform() : nullptr;
}

void ScaleTo(engine::Transform* object, const engine::Transform* marker, float seconds)
{
    if (object && marker) engine::Tweens::LocalScale(object, marker->localScale(), seconds);
}

void MoveTo(engine::Transform* object, const engine::Transform* marker, float seconds)
{
    if (object && marker) engine::Tweens::LocalPosition(object, marker->localPosition(), seconds);
}

void FillTo(engine::Transform* object, const engine::Transform* marker, float scaleSeconds, float moveSeconds)
{
    // Size and position run as two separate tweens: with scaleSeconds 0.2 and moveSeconds 0.5 the
    // size settles 0.3 seconds before the object arrives.
    ScaleTo(object, marker, scaleSeconds);
    MoveTo(object, marker, moveSeconds);
}

void FinishFill(engine::Transform* object)
{
    if (!object) return;
    // FillTo starts both tweens, so both have to be completed here; completing one would leave the
    // other still running.
    engine::Tweens::Complete(object, engine::TweenProperty::LocalScale);
    engine::Tweens::Complete(object, engine::TweenProperty::LocalPosition);
}

engine::Color ColorOf(engine::Renderer* renderer)
{
    // Read through sharedMaterial(), while SetColor and ColorTo write through material(). Without
    // a renderer or a material the answer is white, so the caller still gets a usable colour.
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color()
                                                  : engine::Color::white();
}

void SetColor(engine::Renderer* renderer, const engine::Color& color)
{
    if (auto material = renderer ? renderer->material() : nullptr) material->SetColor(color);
}

void ColorTo(engine::Renderer* renderer, const engine::Color& color, float seconds)
{
    if (auto material = renderer ? renderer->material() : nullptr)
        engine::Tweens::MaterialColor(material, color, seconds);
}

void Fire(engine::GameObject& machine, std::string_view trigger)
{
    if (auto* animator = machine.GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger(trigger);
}

void AddCondiment(engine::GameObject& machine, Recipe* dish, const ObjectList& objects)
{
    // The controller is looked up on the machine object itself, unlike the animator in Fire, which
    // may sit on a child.
    if (auto* sprinkler = machine.GetComponent<SprinkleCondimentOnRecipeController>())
        sprinkler->AddCondiment(dish, objects);
}

void AddCondiment(engine::GameObject& machine, Recipe* dish, engine::GameObject* object)
{
    if (auto* sprinkler = machine.GetComponent<SprinkleCondimentOnRecipeController>())
        sprinkler->AddCondiment(dish, object);
}

void BeginSwirl(engine::GameObject& machine, const AnimateSwirlingSpline* reveal)
{
    if (!reveal) return;
    if (auto* swirl = machine.GetComponentInChildren<SwirlingSplineMeshController>(true))
        swirl->BeginSwirlingSplineMesh(reveal->spline.Get());
}

void ResetSwirl(AnimateSwirlingSpline* reveal)
{
    if (!reveal) return;
    // Reset comes first, so ResetReveal runs before the object is switched off.
    reveal->ResetReveal();
    reveal->gameObject()->SetActive(false);
}

void ResetIce(const ObjectList& iceCubes)
{
    for (const auto& cube : iceCubes)
    {
        if (!cube) continue;
        // Bobbing is optional: a cube without that component is still hidden.
        if (auto* bob = cube->GetComponent<IceBobUpAndDown>()) bob->SetEnabled(false);
        cube->SetActive(false);
    }
}

} // namespace Tazzaroll::DishSteps
