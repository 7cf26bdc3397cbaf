/*
 * Runs five drinks, four of them blended and one an iced tea, as they meet the machines along the
 * track. Each drink has a static table that ties a machine's name to a flag and a handler, and its
 * OnTriggerEnter gives that table and the touched object to RunSteps. A handler starts the
 * visuals, adds the step's price and in most cases plays a sound; steps that must wait do so in
 * coroutines. Dishes are reused, so Start records how the liquid looks when untouched, and
 * OnDisable puts that back, hides the additions and clears the flags.
 */
#include "game/simulation/BlendedDrinkDishes.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/DishSteps.h"
#include "game/simulation/TrackSystem.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
using VTAudio::AudioSoundList;
using namespace DishSteps;

// This wait and the milk and tea times below are divided by Speed() where they are used, so they
// shrink as the dish speeds up.
constexpr float STRAW_PRICE_WAIT = 0.5f;
constexpr float MILK_SECONDS = 1.f;
constexpr float MILK_MOVE_SECONDS = 0.5f;
constexpr float TEA_WAIT = 0.2f;
constexpr float TEA_FILL_SECONDS = 1.f;
// The milkshake's waits in plain seconds, the shorter ones while the belt is held.
constexpr float FUDGE_FILL_SECONDS = 1.f;
// Equal to STRAW_PRICE_WAIT but used undivided, as the milkshake keeps plain seconds.
constexpr float MILKSHAKE_STRAW_WAIT_SECONDS = 0.5f;
constexpr float SYRUP_INTO_BLEND_SECONDS = 0.5f;
constexpr float SYRUP_INTO_BLEND_HELD_SECONDS = 0.2f;
constexpr float BLEND_REST_SECONDS = 3.f;
constexpr float BLEND_REST_HELD_SECONDS = 2.f;

// A dish without a track counts as not held and gets the longer waits.
bool Held(const TrackSystem* track)
{
    return track && track->speedingTrackUp;
}

// Reads the local scale and position. Without a transform both outputs are left untouched, so the
// caller's earlier values remain.
void RecordFill(engine::Renderer* fill, engine::Vector3& scale, engine::Vector3& position)
{
    if (engine::Transform* t = TransformOf(fill))
    {
        scale = t->localScale();
        position = t->localPosition();
    }
}
} // namespace

// Mango smoothie -------------------------------------------------------------------------------

const std::array<Recipe::Step<MangoSmoothieController>, 7>& MangoSmoothieController::Steps()
{
    using M = MangoSmoothieController;
    // Built on the first call and shared by all mango smoothies. Each row holds a name, the flag
    // member for that step and its handler; Syrup has no flag, so OnDisable has nothing to clear
    // for it. The row count is part of the array's type, so a new row also means a change to the
    // return type here and in the class.
    static const std::array<Step<M>, 7> steps{{
        {"StrawDispenser", &M::addedStraw, &M::SpawnStraw},
        {"IceMachine", &M::addedIce, &M::AddIce},
        {"Syrup", nullptr, &M::AddSyrup},
        {"icedLid", &M::addedLid, &M::AddLid},
        {"Blender", &M::blendedAlready, &M::SendToBlender},
        {"WhippedCream", &M::addedWhippedCream, &M::AddWhippedCream},
        {"Juicer", &M::addedJuice, &M::Juice},
    }};
    return steps;
}

void MangoSmoothieController::Start()
{
    // The cream gets the track here, so trackSystem has to be set before Start runs.
    if (whippedCream) whippedCream->trackSystem = trackSystem;
    engine::Vector3 position;
    RecordFill(liquidFill.Get(), originalLiquidFillScale, position);
    // Just x and y are kept; OnDisable rebuilds the position with z at 0.
    originalPosition = engine::Vector2(position.x, position.y);
    // Recorded while the drink is untouched, so that OnDisable can give it back to the fill.
    if (liquidFill) originalFillMat = liquidFill->sharedMaterial();
}

void MangoSmoothieController::OnEnable()
{
    // Runs at each enabling, so a reused cup has its cream component switched on again. The
    // cream's object is shown separately, in AddWhippedCream.
    if (whippedCream) whippedCream->SetEnabled(true);
}

void MangoSmoothieController::OnTriggerEnter(engine::Collider* other)
{
    // Hands over the object that owns the collider, because the handlers look for components and
    // animations on the machine itself. A null collider is ignored.
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void MangoSmoothieController::SpawnStraw(engine::GameObject& machine)
{
    // The wait shrinks with the dish's speed: at a speed of 2 it is 0.5 / 2 = 0.25 seconds.
    StrawStep(machine, straw.Get(), 1, STRAW_PRICE_WAIT / Speed());
}

void MangoSmoothieController::AddIce(engine::GameObject& machine)
{
    // Ice is given the full mark and juice the half-full one, so the level each step aims at is
    // set by the mark passed to it.
    IceStep(machine, iceCubes, liquidFill.Get(), liquidFull.Get(), 3);
}

void MangoSmoothieController::AddSyrup(engine::GameObject& machine)
{
    // The syrup changes nothing in the cup here: the pump moves, the price is added and the sound
    // plays.
    Fire(machine, "Pump");
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::syrupPump);
}

void MangoSmoothieController::AddLid(engine::GameObject& machine)
{
    LidStep(machine, lid.Get(), 2);
}

void MangoSmoothieController::SendToBlender(engine::GameObject& machine)
{
    Blend(machine, itemsToThrowInBlender, cupContainer.Get(), liquidFill.Get(), pourLiquid.Get(),
          liquidFull.Get());
    AddStepPrice(1, &machine);
    // Set as soon as the blender is met, without waiting for the blend to play out. None of this
    // drink's other handlers sets it.
    recipeDone = true;
}

void MangoSmoothieController::AddWhippedCream(engine::GameObject& machine)
{
    // The object is made active before the swirl is started on it.
    if (whippedCream) whippedCream->gameObject()->SetActive(true);
    BeginSwirl(machine, whippedCream.Get());
    AddStepPrice(5, &machine);
    PlayStepSound(&AudioSoundList::whippedCream);
}

void MangoSmoothieController::Juice(engine::GameObject& machine)
{
    JuiceStep(machine, liquidFill.Get(), liquidHalfFull.Get(), 0);
    PlayStepSound(&AudioSoundList::addJuice);
}

void MangoSmoothieController::OnDisable()
{
    // The base class resets its own part first, then the drink undoes what its steps changed.
    Recipe::OnDisable();
    Show(lid.Get(), false);
    ResetFill(liquidFill.Get(), originalLiquidFillScale,
              engine::Vector3(originalPosition.x, originalPosition.y, 0.f), originalFillMat);
    Show(straw.Get(), false);
    ShowAll(iceCubes, false);
    // These are the six flags named in the step table. A flag added there has to be cleared here
    // too, or a reused cup would start with that step marked as taken.
    blendedAlready = addedStraw = addedJuice = addedLid = addedWhippedCream = addedIce = false;
    ResetSwirl(whippedCream.Get());
}

// Orange smoothie ------------------------------------------------------------------------------

const std::array<Recipe::Step<OrangeSmoothieController>, 6>& OrangeSmoothieController::Steps()
{
    using O = OrangeSmoothieController;
    // The Juicer has no flag here, although the mango smoothie has one for it. The LimeBasket row
    // serves the orange slice.
    static const std::array<Step<O>, 6> steps{{
        {"StrawDispenser", &O::addedStraw, &O::SpawnStraw},
        {"IceMachine", &O::addedIce, &O::AddIce},
        {"Blender", &O::blendedAlready, &O::SendToBlender},
        {"Juicer", nullptr, &O::Juice},
        {"Strawberries", &O::addedStrawberries, &O::AddStrawberries},
        {"LimeBasket", &O::addedOrangeSlice, &O::AddOrangeSlice},
    }};
    return steps;
}

// Records the same three things as the mango smoothie: scale, x and y of the position, and
// material. There is no swirl in this drink, so no track is passed on.
void OrangeSmoothieController::Start()
{
    engine::Vector3 position;
    RecordFill(liquidFill.Get(), originalLiquidFillScale, position);
    originalPosition = engine::Vector2(position.x, position.y);
    if (liquidFill) originalFillMat = liquidFill->sharedMaterial();
}

void OrangeSmoothieController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void OrangeSmoothieController::SpawnStraw(engine::GameObject& machine)
{
    StrawStep(machine, straw.Get(), 3, STRAW_PRICE_WAIT / Speed());
}

void OrangeSmoothieController::AddIce(engine::GameObject& machine)
{
    IceStep(machine, iceCubes, liquidFill.Get(), liquidFull.Get(), 1);
}

void OrangeSmoothieController::SendToBlender(engine::GameObject& machine)
{
    // The blend gets the liquid, the pouring liquid and the full mark together with the items to
    // throw in, so those objects have to be set on the dish for the whole effect to show.
    Blend(machine, itemsToThrowInBlender, cupContainer.Get(), liquidFill.Get(), pourLiquid.Get(),
          liquidFull.Get());
    AddStepPrice(2, &machine);
    recipeDone = true;
}

void OrangeSmoothieController::Juice(engine::GameObject& machine)
{
    JuiceStep(machine, liquidFill.Get(), liquidHalfFull.Get(), 0);
}

void OrangeSmoothieController::AddStrawberries(engine::GameObject& machine)
{
    // Strawberries go in as a list, the orange slice below as a single object.
    AddCondiment(machine, this, strawberries);
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::addPineapple);
}

void OrangeSmoothieController::AddOrangeSlice(engine::GameObject& machine)
{
    AddCondiment(machine, this, orangeSlice.Get());
    AddStepPrice(5, &machine);
    PlayStepSound(&AudioSoundList::addLime);
}

void OrangeSmoothieController::OnDisable()
{
    Recipe::OnDisable();
    ResetFill(liquidFill.Get(), originalLiquidFillScale,
              engine::Vector3(originalPosition.x, originalPosition.y, 0.f), originalFillMat);
    Show(straw.Get(), false);
    ShowAll(iceCubes, false);
    // Clears the five flags of the step table; the juicer has none to clear.
    addedStraw = addedIce = addedStrawberries = addedOrangeSlice = blendedAlready = false;
    Show(orangeSlice.Get(), false);
    // A reused smoothie starts without strawberries whether or not the blender took them.
    ShowAll(strawberries, false);
}

// Peanut-butter smoothie -----------------------------------------------------------------------

const std::array<Recipe::Step<PeanutButterSmoothieController>, 7>& PeanutButterSmoothieController::Steps()
{
    using P = PeanutButterSmoothieController;
    // Three rows, the peanut butter, the ice and the lid, carry no flag. The other four flags are
    // cleared in OnDisable.
    static const std::array<Step<P>, 7> steps{{
        {"PeanutButterCup", nullptr, &P::AddPeanutButterChunk},
        {"StrawDispenser", &P::addedStraw, &P::SpawnStraw},
        {"IceCoffeeMilker", &P::addedMilk, &P::AddMilk},
        {"IceMachine", nullptr, &P::AddIce},
        {"icedLid", nullptr, &P::AddLid},
        {"Blender", &P::blendedAlready, &P::SendToBlender},
        {"BananaStation", &P::addedBananaAlready, &P::AddBanana},
    }};
    return steps;
}

void PeanutButterSmoothieController::Start()
{
    // Keeps the whole position, z included, unlike the mango and orange smoothies, so the reset
    // passes it back unchanged.
    RecordFill(coffeeFill.Get(), originalCoffeeFillScale, originalPosition);
}

void PeanutButterSmoothieController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void PeanutButterSmoothieController::AddPeanutButterChunk(engine::GameObject& machine)
{
    // Wraps the single chunk in a list to use the list form of AddCondiment.
    AddCondiment(machine, this, ObjectList{peanutButterChunk});
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::blend);
}

void PeanutButterSmoothieController::SpawnStraw(engine::GameObject& machine)
{
    StrawStep(machine, straw.Get(), 1, STRAW_PRICE_WAIT / Speed());
}

void PeanutButterSmoothieController::AddMilk(engine::GameObject& machine)
{
    // Read once, so both times below are scaled alike: at a speed of 2 they become 0.5 and 0.25
    // seconds.
    const float speed = Speed();
    // The fill is shown before it starts to move, so that the rise can be seen.
    Show(ObjectOf(coffeeFill.Get()), true);
    FillTo(TransformOf(coffeeFill.Get()), liquidHalfFull.Get(), MILK_SECONDS / speed,
           MILK_MOVE_SECONDS / speed);
    AddStepPrice(0, &machine);
    PlayStepSound(&AudioSoundList::milkPour);
}

// Reads the banana flag at the moment the ice is met, so the order of the two machines decides the
// mark. Without banana the three-quarters mark is used; a banana that comes later does not choose
// a new one.
void PeanutButterSmoothieController::AddIce(engine::GameObject& machine)
{
    // With banana in, the ice brings the drink to the brim.
    IceStep(machine, iceCubes, coffeeFill.Get(),
            addedBananaAlready ? liquidFull.Get() : liquidThreeQuarters.Get(), 5);
}

void PeanutButterSmoothieController::AddLid(engine::GameObject& machine)
{
    LidStep(machine, lid.Get(), 2);
}

void PeanutButterSmoothieController::SendToBlender(engine::GameObject& machine)
{
    // Uses coffeeFill as the drink's liquid, the same renderer that the milk and ice steps raise.
    Blend(machine, itemsToThrowInBlender, cupContainer.Get(), coffeeFill.Get(), pourLiquid.Get(),
          liquidFull.Get());
    AddStepPrice(3, &machine);
}

void PeanutButterSmoothieController::AddBanana(engine::GameObject& machine)
{
    AddCondiment(machine, this, bananaSlices);
    AddStepPrice(6, &machine);
    PlayStepSound(&AudioSoundList::addBanana);
}

void PeanutButterSmoothieController::OnDisable()
{
    Recipe::OnDisable();
    Show(lid.Get(), false);
    ResetFill(coffeeFill.Get(), originalCoffeeFillScale, originalPosition, originalFillMat);
    Show(straw.Get(), false);
    ShowAll(iceCubes, false);
    // Together with the line for the blender and straw below, this clears the four flags of the
    // step table.
    addedBananaAlready = addedMilk = false;
    ShowAll(bananaSlices, false);
    blendedAlready = addedStraw = false;
    // A reused smoothie starts without its chunk whether or not the blender took it.
    Show(peanutButterChunk.Get(), false);
}

// Chocolate milkshake --------------------------------------------------------------------------

const std::array<Recipe::Step<ChocolateMilkshakeController>, 7>& ChocolateMilkshakeController::Steps()
{
    using C = ChocolateMilkshakeController;
    // The fudge, ice cream and syrup rows have no flag; the four other flags are cleared in
    // OnDisable.
    static const std::array<Step<C>, 7> steps{{
        {"Hot Fudge", nullptr, &C::AddHotFudge},
        {"IcedCream", nullptr, &C::AddIceCream},
        {"StrawDispenser", &C::addedStraw, &C::SpawnStraw},
        {"CookieCrumbler", &C::addedCookieCrumbs, &C::AddCookieCrumbles},
        {"icedLid", &C::addedLid, &C::AddLid},
        {"Blender", &C::blendedAlready, &C::SendToBlender},
        {"ChocolateSyrup", nullptr, &C::AddChocolateSyrup},
    }};
    return steps;
}

void ChocolateMilkshakeController::Start()
{
    // The syrup gets the track here, as the mango smoothie's cream does, so trackSystem must be
    // set before Start.
    if (chocolateSyrup) chocolateSyrup->trackSystem = trackSystem;
    RecordFill(coffeeFill.Get(), originalCoffeeFillScale, originalPosition);
    if (coffeeFill) originalFillMat = coffeeFill->sharedMaterial();
}

void ChocolateMilkshakeController::OnEnable()
{
    // Switches the syrup's component on again for a reused cup. The blend makes the syrup's object
    // inactive, which is a separate state.
    if (chocolateSyrup) chocolateSyrup->SetEnabled(true);
}

void ChocolateMilkshakeController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void ChocolateMilkshakeController::AddHotFudge(engine::GameObject& machine)
{
    Fire(machine, "Pump Fudge");
    // The machine's level is read now and passed by value, so the price added after the wait
    // follows the level at contact, even if the machine is upgraded meanwhile.
    StartCoroutine(WaitAndAddFudge(&machine, MachineLevelOf(&machine)));
    PlayStepSound(&AudioSoundList::addFudge);
}

engine::Routine ChocolateMilkshakeController::WaitAndAddFudge(engine::Ref<engine::GameObject>,
                                                              int machineLevel)
{
    // The belt is checked when the wait is set up; holding or releasing it afterwards does not
    // change the length of that wait.
    co_yield engine::WaitForSeconds{Held(trackSystem.Get()) ? FUDGE_WAIT_HELD_SECONDS : FUDGE_WAIT_SECONDS};
    Show(ObjectOf(coffeeFill.Get()), true);
    // Both times are a plain second and are not divided by the speed, in contrast to the milk and
    // tea fills.
    FillTo(TransformOf(coffeeFill.Get()), liquidQuarterFull.Get(), FUDGE_FILL_SECONDS, FUDGE_FILL_SECONDS);
    AddStepPriceAtLevel(0, machineLevel);
}

void ChocolateMilkshakeController::AddIceCream(engine::GameObject& machine)
{
    AddCondiment(machine, this, iceCreamScoop.Get());
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::AddIceCream);
}

void ChocolateMilkshakeController::SpawnStraw(engine::GameObject& machine)
{
    // The wait is the same 0.5 seconds at any speed.
    StrawStep(machine, straw.Get(), 2, MILKSHAKE_STRAW_WAIT_SECONDS);
}

void ChocolateMilkshakeController::AddCookieCrumbles(engine::GameObject& machine)
{
    // The crumbs come from the machine's own component. If the machine has none they are skipped,
    // while the price and the sound below still follow.
    if (auto* crumbler = machine.GetComponent<CookieCrumblerController>())
        crumbler->AddCookieCrumbles(this, cookieCrumbles);
    AddStepPrice(6, &machine);
    PlayStepSound(&AudioSoundList::addCookieCrumble);
}

void ChocolateMilkshakeController::AddLid(engine::GameObject& machine)
{
    LidStep(machine, lid.Get(), 3);
}

void ChocolateMilkshakeController::SendToBlender(engine::GameObject& machine)
{
    Blend(machine, itemsToThrowInBlender, cupContainer.Get(), coffeeFill.Get(), pourLiquid.Get(),
          liquidFull.Get());
    // Runs beside the blend, so the handler goes on to the price and marks the recipe done without
    // waiting for the syrup to vanish.
    StartCoroutine(WaitAndDeactivateSyrup());
    AddStepPrice(1, &machine);
    recipeDone = true;
}

engine::Routine ChocolateMilkshakeController::WaitAndDeactivateSyrup()
{
    // Read once and used for both waits, so a change of the belt in between does not mix the two
    // sets of times. The syrup disappears after 0.2 seconds if held and after 0.5 otherwise.
    const bool held = Held(trackSystem.Get());
    co_yield engine::WaitForSeconds{held ? SYRUP_INTO_BLEND_HELD_SECONDS : SYRUP_INTO_BLEND_SECONDS};
    // The syrup has gone into the blend.
    if (chocolateSyrup) chocolateSyrup->gameObject()->SetActive(false);
    co_yield engine::WaitForSeconds{held ? BLEND_REST_HELD_SECONDS : BLEND_REST_SECONDS};
}

void ChocolateMilkshakeController::AddChocolateSyrup(engine::GameObject& machine)
{
    BeginSwirl(machine, chocolateSyrup.Get());
    AddStepPrice(5, &machine);
    PlayStepSound(&AudioSoundList::chocSyrup);
}

void ChocolateMilkshakeController::OnDisable()
{
    Recipe::OnDisable();
    Show(lid.Get(), false);
    ResetFill(coffeeFill.Get(), originalCoffeeFillScale, originalPosition, originalFillMat);
    Show(straw.Get(), false);
    ShowAll(iceCubes, false);
    // The four flags named in the step table.
    addedCookieCrumbs = addedLid = blendedAlready = addedStraw = false;
    ResetSwirl(chocolateSyrup.Get());
    ShowAll(cookieCrumbles, false);
    // A reused milkshake starts without its scoop whether or not the blender took it.
    Show(iceCreamScoop.Get(), false);
}

// Iced pineapple tea ---------------------------------------------------------------------------

const std::array<Recipe::Step<IcedPineappleTeaController>, 7>& IcedPineappleTeaController::Steps()
{
    using T = IcedPineappleTeaController;
    // Each of the seven rows has its own flag, and OnDisable clears all seven. There is no blender
    // row, which is why the recipe is marked done at the pitcher.
    static const std::array<Step<T>, 7> steps{{
        {"IceTeaPitcher", &T::addedTea, &T::AddTea},
        {"Pineapple", &T::addedPineapple, &T::AddPineapple},
        {"StrawDispenser", &T::addedStraw, &T::SpawnStraw},
        {"IceMachine", &T::addedIce, &T::AddIce},
        {"icedLid", &T::addedLid, &T::AddLid},
        {"Syrup", &T::addedSyrup, &T::AddSyrup},
        {"LimeBasket", &T::addedLime, &T::AddLime},
    }};
    return steps;
}

void IcedPineappleTeaController::Start()
{
    RecordFill(teaFill.Get(), originalFillScale, originalPosition);
    // Gives the track to each swirling reveal found among the dish's children, so a reveal added
    // to the object needs no field of its own.
    for (auto* reveal : gameObject()->GetComponentsInChildren<AnimateSwirlingSpline>(true))
        reveal->trackSystem = trackSystem;
}

void IcedPineappleTeaController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void IcedPineappleTeaController::AddTea(engine::GameObject& machine)
{
    if (auto* pitcher = machine.GetComponent<IceTeaPitcherController>()) pitcher->AddTea();
    // As with the fudge, the level is taken at contact and travels with the coroutine. A pitcher
    // without its component just skips its own animation; the tea is still poured and priced.
    StartCoroutine(WaitAndFillTea(&machine, MachineLevelOf(&machine)));
    // Done at the pitcher, before the tea is seen.
    recipeDone = true;
    PlayStepSound(&AudioSoundList::addTea);
}

engine::Routine IcedPineappleTeaController::WaitAndFillTea(engine::Ref<engine::GameObject>, int machineLevel)
{
    // Taken before the wait and passed on to the fill, so both run at one speed: at 2 the wait is
    // 0.1 seconds and the fill 0.5.
    const float speed = Speed();
    co_yield engine::WaitForSeconds{TEA_WAIT / speed};
    AddStepPriceAtLevel(0, machineLevel);
    FillTea(speed);
}

void IcedPineappleTeaController::FillTea(float speed)
{
    // Set when the tea becomes visible, after the wait.
    addedTea = true;
    Show(ObjectOf(teaFill.Get()), true);
    FillTo(TransformOf(teaFill.Get()), liquidQuarterFull.Get(), TEA_FILL_SECONDS / speed,
           TEA_FILL_SECONDS / speed);
}

void IcedPineappleTeaController::AddPineapple(engine::GameObject& machine)
{
    AddCondiment(machine, this, pineappleSlice.Get());
    // The slice also raises the tea, from the quarter mark aimed at by the pitcher step to the
    // half-full one.
    StartCoroutine(WaitAndFillTeaToHalf(&machine));
    PlayStepSound(&AudioSoundList::addPineapple);
}

// The machine is taken as a Ref by value, so the coroutine keeps its own handle across the wait.
// It is handed to AddStepPrice after the wait, whereas the tea pays by a level read at contact.
engine::Routine IcedPineappleTeaController::WaitAndFillTeaToHalf(engine::Ref<engine::GameObject> machine)
{
    const float speed = Speed();
    co_yield engine::WaitForSeconds{TEA_WAIT / speed};
    // Does not show the fill itself; that is done in FillTea.
    FillTo(TransformOf(teaFill.Get()), liquidHalfFull.Get(), TEA_FILL_SECONDS / speed,
           TEA_FILL_SECONDS / speed);
    AddStepPrice(1, machine.Get());
}

void IcedPineappleTeaController::SpawnStraw(engine::GameObject& machine)
{
    StrawStep(machine, straw.Get(), 2, STRAW_PRICE_WAIT / Speed());
}

void IcedPineappleTeaController::AddIce(engine::GameObject& machine)
{
    // Brings the tea to the full mark, the last of the three levels this drink uses after quarter
    // and half.
    IceStep(machine, iceCubes, teaFill.Get(), liquidFull.Get(), 3);
}

void IcedPineappleTeaController::AddLid(engine::GameObject& machine)
{
    LidStep(machine, lid.Get(), 0);
}

void IcedPineappleTeaController::AddSyrup(engine::GameObject& machine)
{
    // Like the mango smoothie's syrup, this moves the pump, adds the price and plays the sound
    // without touching the fill.
    Fire(machine, "Pump");
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::syrupPump);
}

void IcedPineappleTeaController::AddLime(engine::GameObject& machine)
{
    AddCondiment(machine, this, limeSlice.Get());
    AddStepPrice(5, &machine);
    PlayStepSound(&AudioSoundList::addLime);
}

void IcedPineappleTeaController::OnDisable()
{
    Recipe::OnDisable();
    Show(lid.Get(), false);
    // Passes no material, since Start records none for this drink; scale and position are the
    // recorded ones.
    ResetFill(teaFill.Get(), originalFillScale, originalPosition, nullptr);
    Show(straw.Get(), false);
    ResetIce(iceCubes);
    addedIce = addedLid = addedTea = addedStraw = addedSyrup = addedPineapple = addedLime = false;
    Show(pineappleSlice.Get(), false);
    Show(limeSlice.Get(), false);
}

} // namespace Tazzaroll
