/*
 * Builds up two cold drinks as they meet machines. OnTriggerEnter hands the touched object and the
 * class's Steps table to RunSteps, whose entries name a machine, an optional done flag and the
 * method to run. A step plays its sound, changes the liquid, shows or hides parts and books a
 * price by its index, often from a coroutine after a short wait. Start records how the liquid
 * looked before anything was added, and OnDisable puts that look and the flags back so the same
 * object can serve as a fresh drink.
 */
#include "game/simulation/BubbleTeaDishes.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/DishSteps.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
using VTAudio::AudioSoundList;
using namespace DishSteps;

// The tea, straw, lid, water and whisk times are lengths at speed 1 and are divided by Speed()
// where they are used: at speed 2 this wait lasts 0.1 seconds.
constexpr float TEA_WAIT = 0.2f;
constexpr float FILL_SECONDS = 1.f;
constexpr float FILL_MOVE_SECONDS = 0.5f;
constexpr float STRAW_PRICE_WAIT = 0.5f;
constexpr float LID_WAIT = 0.4f;
// The pearls and the syrup run in plain seconds, whatever the belt does.
constexpr float BOBA_WAIT_SECONDS = 0.5f;
// FillTo takes two lengths, and the pearls give it different ones: 1 second here and 0.5 for the
// move.
constexpr float BOBA_SCALE_SECONDS = 1.f;
constexpr float BOBA_MOVE_SECONDS = 0.5f;
constexpr float SYRUP_COLOR_SECONDS = 1.f;
constexpr float WATER_WAIT = 0.2f;
constexpr float GRANULES_WAIT = 0.5f;
constexpr float SUGAR_WAIT = 1.f;
constexpr float WHISK_SECONDS = 0.8f;
constexpr float WHISKING_SECONDS = 1.f;
} // namespace

// Bubble tea -----------------------------------------------------------------------------------

const std::array<Recipe::Step<BubbleTeaController>, 7>& BubbleTeaController::Steps()
{
    using B = BubbleTeaController;
    // Each entry holds a name, a pointer to the flag and a pointer to the method. The table is
    // built once and shared by all bubble teas, so nothing in it may depend on one drink; the
    // flags are reached through the instance passed to RunSteps.
    static const std::array<Step<B>, 7> steps{{
        {"IceTeaPitcher", &B::addedTea, &B::AddTea},
        {"StrawDispenser", &B::addedStraw, &B::SpawnStraw},
        {"IceCoffeeMilker", &B::addedMilk, &B::AddMilk},
        {"IceMachine", &B::addedIce, &B::AddIce},
        {"icedLid", &B::addedLid, &B::AddLid},
        {"BubbleTeaBowl", &B::bobasAdded, &B::AddBobas},
        {"Syrup", &B::addedSyrup, &B::AddSyrup},
    }};
    return steps;
}

// Records the untouched scale, place and colour that OnDisable writes back, so it has to run
// before a step alters the liquid. With no fill transform the header's defaults stay in place.
void BubbleTeaController::Start()
{
    if (engine::Transform* fill = TransformOf(teaFill.Get()))
    {
        originalFillScale = fill->localScale();
        originalPosition = fill->localPosition();
    }
    originalTeaColor = ColorOf(teaFill.Get());
    for (auto* reveal : gameObject()->GetComponentsInChildren<AnimateSwirlingSpline>(true))
        reveal->trackSystem = trackSystem;
}

void BubbleTeaController::OnTriggerEnter(engine::Collider* other)
{
    // A null collider is ignored; anything else is matched by RunSteps against the table.
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void BubbleTeaController::AddTea(engine::GameObject& machine)
{
    PlayStepSound(&AudioSoundList::addTea);
    // Not every object that triggers this step must carry the pitcher component; without it the
    // tea is still poured.
    if (auto* pitcher = machine.GetComponent<IceTeaPitcherController>()) pitcher->AddTea();
    StartCoroutine(WaitAndFillTea(&machine));
}

engine::Routine BubbleTeaController::WaitAndFillTea(engine::Ref<engine::GameObject> machine)
{
    // Read once before the wait, so the delay and the fill share one speed even if it changes in
    // between. At speed 2 the wait is 0.1 seconds and the fill 0.5.
    const float speed = Speed();
    co_yield engine::WaitForSeconds{TEA_WAIT / speed};
    AddStepPrice(4, machine.Get());
    FillTea(speed);
}

// The fill object is shown before it starts to grow, since OnDisable leaves it inactive.
void BubbleTeaController::FillTea(float speed)
{
    Show(ObjectOf(teaFill.Get()), true);
    FillTo(TransformOf(teaFill.Get()), liquidQuarterFull.Get(), FILL_SECONDS / speed, FILL_SECONDS / speed);
}

void BubbleTeaController::SpawnStraw(engine::GameObject& machine)
{
    StrawStep(machine, straw.Get(), 1, STRAW_PRICE_WAIT / Speed());
}

void BubbleTeaController::AddMilk(engine::GameObject& machine)
{
    const float speed = Speed();
    engine::Transform* fill = TransformOf(teaFill.Get());
    // FinishFill is called on the transform before the next FillTo, so a pour that is still under
    // way is dealt with first. Keep this order here and in AddIce.
    FinishFill(fill);
    // The two lengths differ: at speed 1 the first is 1 second and the second 0.5. The colour
    // change takes as long as the first.
    FillTo(fill, liquidHalfFull.Get(), FILL_SECONDS / speed, FILL_MOVE_SECONDS / speed);
    ColorTo(teaFill.Get(), addedMilkColor, FILL_SECONDS / speed);
    AddStepPrice(6, &machine);
    PlayStepSound(&AudioSoundList::milkPour);
}

void BubbleTeaController::AddIce(engine::GameObject& machine)
{
    FinishFill(TransformOf(teaFill.Get()));
    IceStep(machine, iceCubes, teaFill.Get(), liquidFull.Get(), 2);
}

void BubbleTeaController::AddLid(engine::GameObject& machine)
{
    Fire(machine, "Lid");
    // The drink is not done when the machine fires: LidCR sets recipeDone after the wait, 0.4
    // seconds at speed 1, together with the price and the visible lid.
    StartCoroutine(LidCR(&machine));
    PlayStepSound(&AudioSoundList::lidOn);
}

engine::Routine BubbleTeaController::LidCR(engine::Ref<engine::GameObject> machine)
{
    co_yield engine::WaitForSeconds{LID_WAIT / Speed()};
    recipeDone = true;
    AddStepPrice(0, machine.Get());
    Show(lid.Get(), true);
}

void BubbleTeaController::AddBobas(engine::GameObject& machine)
{
    AddCondiment(machine, this, bobas);
    // Neither the sound nor the pearls wait for this routine; only the tea level and the price
    // come after its delay.
    StartCoroutine(AddBobasCR(&machine));
    PlayStepSound(&AudioSoundList::addBoba);
}

engine::Routine BubbleTeaController::AddBobasCR(engine::Ref<engine::GameObject> machine)
{
    co_yield engine::WaitForSeconds{BOBA_WAIT_SECONDS};
    // The pearls bring the tea back to a quarter, whatever came before.
    FillTo(TransformOf(teaFill.Get()), liquidQuarterFull.Get(), BOBA_SCALE_SECONDS, BOBA_MOVE_SECONDS);
    AddStepPrice(5, machine.Get());
}

void BubbleTeaController::AddSyrup(engine::GameObject& machine)
{
    // The price is booked at once, with no routine, and the tea changes colour over one second
    // whatever the speed.
    AddStepPrice(3, &machine);
    Fire(machine, "Pump");
    ColorTo(teaFill.Get(), teaWithSyrupColor, SYRUP_COLOR_SECONDS);
    PlayStepSound(&AudioSoundList::syrupPump);
}

// Undoes what the steps changed, part by part. A new step that shows an object, moves the liquid
// or sets a flag needs its reset here too, or the next use of this object starts with it.
void BubbleTeaController::OnDisable()
{
    Recipe::OnDisable();
    Show(lid.Get(), false);
    if (engine::Transform* fill = TransformOf(teaFill.Get()))
    {
        fill->gameObject()->SetActive(false);
        fill->SetLocalScale(originalFillScale);
        fill->SetLocalPosition(originalPosition);
    }
    Show(straw.Get(), false);
    ResetIce(iceCubes);
    SetColor(teaFill.Get(), originalTeaColor);
    ShowAll(bobas, false);
    // Cleared together, so the seven entries of Steps can run again.
    addedTea = addedStraw = addedMilk = addedIce = addedLid = bobasAdded = addedSyrup = false;
}

// Dalgona coffee -------------------------------------------------------------------------------

const std::array<Recipe::Step<DalgonaCoffeeController>, 6>& DalgonaCoffeeController::Steps()
{
    using D = DalgonaCoffeeController;
    // The lid and the straw have a null flag and the class declares none for them. The other four
    // entries point at the flags that OnDisable clears.
    static const std::array<Step<D>, 6> steps{{
        {"icedLid", nullptr, &D::AddLid},
        {"StrawDispenser", nullptr, &D::SpawnStraw},
        {"IceTeaPitcher", &D::addedWater, &D::AddWater},
        {"InstantCoffee", &D::addedInstantCoffee, &D::AddInstantCoffee},
        {"Sugar Bowl", &D::addedSugar, &D::AddSugar},
        {"Whisker", &D::whisked, &D::Whisk},
    }};
    return steps;
}

// Takes scale and place but not the colour: OnDisable paints originalLiquidColor, which is not
// written here.
void DalgonaCoffeeController::Start()
{
    if (engine::Transform* fill = TransformOf(liquidMesh.Get()))
    {
        originalFillScale = fill->localScale();
        originalPosition = fill->localPosition();
    }
}

void DalgonaCoffeeController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void DalgonaCoffeeController::AddLid(engine::GameObject& machine)
{
    LidStep(machine, lid.Get(), 4);
}

void DalgonaCoffeeController::SpawnStraw(engine::GameObject& machine)
{
    StrawStep(machine, straw.Get(), 5, STRAW_PRICE_WAIT / Speed());
}

void DalgonaCoffeeController::AddWater(engine::GameObject& machine)
{
    if (auto* pitcher = machine.GetComponent<IceTeaPitcherController>()) pitcher->AddTea();
    StartCoroutine(WaitAndFillWater(&machine));
    PlayStepSound(&AudioSoundList::addWater);
}

engine::Routine DalgonaCoffeeController::WaitAndFillWater(engine::Ref<engine::GameObject> machine)
{
    // One speed for the whole pour.
    const float speed = Speed();
    // With the speed taken once, the timing keeps its proportions. At speed 1 the fill starts
    // after 0.2 seconds and the granules vanish 0.5 seconds into a 1 second fill; at speed 2 the
    // figures are 0.1, 0.25 and 0.5.
    co_yield engine::WaitForSeconds{WATER_WAIT / speed};
    AddStepPrice(1, machine.Get());
    FillWater(speed);
    co_yield engine::WaitForSeconds{GRANULES_WAIT / speed};
    Show(instantCoffeeContainer.Get(), false);
}

void DalgonaCoffeeController::FillWater(float speed)
{
    const float seconds = FILL_SECONDS / speed;
    Show(ObjectOf(liquidMesh.Get()), true);
    FillTo(TransformOf(liquidMesh.Get()), liquidHalfFull.Get(), seconds, seconds);
    ColorTo(liquidMesh.Get(), addedInstantCoffeeToWaterColor, seconds);
}

void DalgonaCoffeeController::AddInstantCoffee(engine::GameObject& machine)
{
    AddCondiment(machine, this, coffeeFlakes);
    // The container stays visible until the water step hides it, part of the way through its pour.
    Show(instantCoffeeContainer.Get(), true);
    AddStepPrice(0, &machine);
    PlayStepSound(&AudioSoundList::addInstantCoffee);
}

void DalgonaCoffeeController::AddSugar(engine::GameObject& machine)
{
    AddCondiment(machine, this, sugarCubes);
    Show(sugarContainer.Get(), true);
    StartCoroutine(DisableSugarHalfWay(&machine));
    PlayStepSound(&AudioSoundList::addSugar);
}

engine::Routine DalgonaCoffeeController::DisableSugarHalfWay(engine::Ref<engine::GameObject> machine)
{
    // Price and hiding both come after the wait, 1 second at speed 1, while the cubes and the
    // sound start straight away.
    co_yield engine::WaitForSeconds{SUGAR_WAIT / Speed()};
    AddStepPrice(3, machine.Get());
    Show(sugarContainer.Get(), false);
}

void DalgonaCoffeeController::Whisk(engine::GameObject& machine)
{
    // The method is public, so it sets its own flag rather than leaving that to the table's
    // caller.
    whisked = true;
    recipeDone = true;
    Fire(machine, "Whisk");
    // One length drives the liquid's rise, its colour and the foam's growth, so the three end
    // together: 0.8 seconds at speed 1, 0.4 at speed 2.
    const float seconds = WHISK_SECONDS / Speed();
    FillTo(TransformOf(liquidMesh.Get()), liquidThreeQuarters.Get(), seconds, seconds);
    ColorTo(liquidMesh.Get(), whiskedColor, seconds);
    Show(foam.Get(), true);
    if (foam) FillTo(foam->transform(), foamBig.Get(), seconds, seconds);
    StartCoroutine(WaitAndStopWhisking(&machine));
    PlayStepSound(&AudioSoundList::whisk);
}

engine::Routine DalgonaCoffeeController::WaitAndStopWhisking(engine::Ref<engine::GameObject> machine)
{
    Show(whiskParticles.Get(), true);
    // Lasts 1 second at speed 1, a little longer than the 0.8 of the rise, so the particles
    // outlast the growing foam and the price comes last.
    co_yield engine::WaitForSeconds{WHISKING_SECONDS / Speed()};
    Show(whiskParticles.Get(), false);
    AddStepPrice(2, machine.Get());
}

void DalgonaCoffeeController::OnDisable()
{
    Recipe::OnDisable();
    Show(lid.Get(), false);
    if (engine::Transform* fill = TransformOf(liquidMesh.Get()))
    {
        fill->gameObject()->SetActive(false);
        fill->SetLocalScale(originalFillScale);
        fill->SetLocalPosition(originalPosition);
    }
    SetColor(liquidMesh.Get(), originalLiquidColor);
    addedWater = addedInstantCoffee = addedSugar = whisked = false;
    // Both containers go back to visible, not hidden, because the water and sugar steps are what
    // hide them. The loose flakes and cubes are hidden instead.
    Show(instantCoffeeContainer.Get(), true);
    Show(sugarContainer.Get(), true);
    ShowAll(coffeeFlakes, false);
    ShowAll(sugarCubes, false);
    Show(foam.Get(), false);
    // The foam keeps the place the whisk left it at.
    if (foam && foamSmall) foam->transform()->SetLocalScale(foamSmall->localScale());
    Show(straw.Get(), false);
}

} // namespace Tazzaroll
