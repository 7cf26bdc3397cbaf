/*
 * Carries out the preparation steps of cold drinks: straw, ice, lid, blending and juice. Each step
 * gets the machine and the dish's own parts, sets the machine going and leaves waits to
 * coroutines; k picks the entry whose price is added. The lid step marks the recipe done, so it
 * belongs at the end of a dish's steps. ResetFill undoes what the fills changed.
 */
#include "game/simulation/ColdDrinkRecipe.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/DishSteps.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
using VTAudio::AudioSoundList;
using namespace DishSteps;

constexpr float ICE_FILL_SECONDS = 0.5f;
constexpr float LID_WAIT = 0.4f;
constexpr float JUICE_WAIT = 0.5f;
constexpr float JUICE_SCALE_SECONDS = 0.5f;
constexpr float JUICE_MOVE_SECONDS = 1.f;
} // namespace

void ColdDrinkRecipe::StrawStep(engine::GameObject& machine, engine::GameObject* straw, int k, float seconds)
{
    // Without a dispenser only the jump is left out; the price and the sound still follow.
    if (auto* dispenser = machine.GetComponent<StrawDispenserController>()) dispenser->SpawnStraw(straw);
    AddStepPriceLater(k, seconds, &machine);
    PlayStepSound(&AudioSoundList::strawDispense);
}

void ColdDrinkRecipe::IceStep(engine::GameObject& machine, const ObjectList& iceCubes, engine::Renderer* fill,
                              const engine::Transform* marker, int k)
{
    if (auto* ice = machine.GetComponent<IceMachineController>()) ice->AddIce(iceCubes);
    const float seconds = ICE_FILL_SECONDS / Speed();
    FillTo(TransformOf(fill), marker, seconds, seconds);
    // The price is added as the fill starts, not when it reaches the marker.
    AddStepPrice(k, &machine);
    PlayStepSound(&AudioSoundList::iceDrop);
}

void ColdDrinkRecipe::LidStep(engine::GameObject& machine, engine::GameObject* lid, int k)
{
    Fire(machine, "Lid");
    StartCoroutine(LidCR(&machine, lid, k));
    PlayStepSound(&AudioSoundList::lidOn);
}

engine::Routine ColdDrinkRecipe::LidCR(engine::Ref<engine::GameObject> machine,
                                       engine::Ref<engine::GameObject> lid, int k)
{
    co_yield engine::WaitForSeconds{LID_WAIT / Speed()};
    AddStepPrice(k, machine.Get());
    Show(lid.Get(), true);
    // Set last, so the dish counts as done only with its price added and its lid shown.
    recipeDone = true;
}

void ColdDrinkRecipe::Blend(engine::GameObject& machine, const ObjectList& items,
                            engine::Transform* cupContainer, engine::Renderer* fill,
                            engine::GameObject* pourLiquid, engine::Transform* liquidFull)
{
    // The blender gets the dish itself along with its parts; no price is added in this step.
    if (auto* blender = machine.GetComponent<BlenderController>())
        blender->Blend(this, items, cupContainer, fill, pourLiquid, liquidFull);
    PlayStepSound(&AudioSoundList::blend);
}

void ColdDrinkRecipe::JuiceStep(engine::GameObject& machine, engine::Renderer* fill,
                                const engine::Transform* marker, int k)
{
    Fire(machine, "Juice");
    // The cast is needed because the coroutine's Ref holds a non-const pointer; the marker only
    // serves as the fill's target.
    StartCoroutine(WaitAndFillJuice(&machine, fill, const_cast<engine::Transform*>(marker), k));
}

engine::Routine ColdDrinkRecipe::WaitAndFillJuice(engine::Ref<engine::GameObject> machine,
                                                  engine::Ref<engine::Renderer> fill,
                                                  engine::Ref<engine::Transform> marker, int k)
{
    // Read once, so that the wait and both fill times match even if the speed changes meanwhile.
    const float speed = Speed();
    co_yield engine::WaitForSeconds{JUICE_WAIT / speed};
    Show(ObjectOf(fill.Get()), true);
    // Growing takes half as long as moving, so the juice has its full size before it reaches the
    // marker.
    FillTo(TransformOf(fill.Get()), marker.Get(), JUICE_SCALE_SECONDS / speed, JUICE_MOVE_SECONDS / speed);
    AddStepPrice(k, machine.Get());
}

void ColdDrinkRecipe::ResetFill(engine::Renderer* fill, const engine::Vector3& scale,
                                const engine::Vector3& position,
                                const std::shared_ptr<engine::Material>& material)
{
    if (!fill) return;
    fill->transform()->SetLocalScale(scale);
    fill->transform()->SetLocalPosition(position);
    fill->gameObject()->SetActive(false);
    // A null material leaves the present one in place; shape and position are reset either way.
    if (material) fill->SetSharedMaterial(material);
}

} // namespace Tazzaroll
