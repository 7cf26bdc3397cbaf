#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/simulation/MachineControllers.h"

#include <string_view>

namespace engine
{
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class AnimateSwirlingSpline;
class Recipe;

// What the dish steps do to their own objects and to the machine they met, in one place so the
// recipe controllers read as their step tables. Every helper accepts missing objects: a dish
// template may leave out what it does not show.
namespace DishSteps
{

void Show(engine::GameObject* object, bool shown);
void ShowAll(const ObjectList& objects, bool shown);
engine::GameObject* ObjectOf(engine::Renderer* renderer);
engine::Transform* TransformOf(engine::Renderer* renderer);

// The object's local scale (position) tweens to the marker's.
void ScaleTo(engine::Transform* object, const engine::Transform* marker, float seconds);
void MoveTo(engine::Transform* object, const engine::Transform* marker, float seconds);
// Both, over their own durations.
void FillTo(engine::Transform* object, const engine::Transform* marker, float scaleSeconds,
            float moveSeconds);
// Any running scale or position tween of the object jumps to its end.
void FinishFill(engine::Transform* object);

engine::Color ColorOf(engine::Renderer* renderer);
void SetColor(engine::Renderer* renderer, const engine::Color& color);
void ColorTo(engine::Renderer* renderer, const engine::Color& color, float seconds);

// An animator trigger on the machine that was met.
void Fire(engine::GameObject& machine, std::string_view trigger);
// The condiment machine queues the objects and later flies them into the dish.
void AddCondiment(engine::GameObject& machine, Recipe* dish, const ObjectList& objects);
void AddCondiment(engine::GameObject& machine, Recipe* dish, engine::GameObject* object);
// The machine's pouring object moves into the reveal's mesh, which is then drawn.
void BeginSwirl(engine::GameObject& machine, const AnimateSwirlingSpline* reveal);
// Back to nothing drawn, mesh and spline on again, and hidden.
void ResetSwirl(AnimateSwirlingSpline* reveal);
// Ice cubes hidden with their bobbing off.
void ResetIce(const ObjectList& iceCubes);

} // namespace DishSteps
} // namespace Tazzaroll
