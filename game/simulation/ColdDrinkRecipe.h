#pragma once

#include "engine/math/Vector3.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/Recipe.h"

#include <memory>

namespace engine
{
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// The steps the cold drinks share, each on the fields its dish names.
class ColdDrinkRecipe : public Recipe
{
protected:
    // The straw jumps in; the price follows with the entry's value and machine level.
    void StrawStep(engine::GameObject& machine, engine::GameObject* straw, int k, float seconds);
    // The machine drops the ice in; the fill goes to the marker over 0.5 / speed.
    void IceStep(engine::GameObject& machine, const ObjectList& iceCubes, engine::Renderer* fill,
                 const engine::Transform* marker, int k);
    // The lidder's animation; 0.4 / speed later the price, the lid and the finish.
    void LidStep(engine::GameObject& machine, engine::GameObject* lid, int k);
    void Blend(engine::GameObject& machine, const ObjectList& items, engine::Transform* cupContainer,
               engine::Renderer* fill, engine::GameObject* pourLiquid, engine::Transform* liquidFull);
    // The juicer's animation; 0.5 / speed later the fill shows and grows to the marker.
    void JuiceStep(engine::GameObject& machine, engine::Renderer* fill, const engine::Transform* marker,
                   int k);
    // The fill back to its recorded shape and material, hidden.
    static void ResetFill(engine::Renderer* fill, const engine::Vector3& scale,
                          const engine::Vector3& position, const std::shared_ptr<engine::Material>& material);

private:
    engine::Routine LidCR(engine::Ref<engine::GameObject> machine, engine::Ref<engine::GameObject> lid,
                          int k);
    engine::Routine WaitAndFillJuice(engine::Ref<engine::GameObject> machine,
                                     engine::Ref<engine::Renderer> fill,
                                     engine::Ref<engine::Transform> marker, int k);
};

} // namespace Tazzaroll
