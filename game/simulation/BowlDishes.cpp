/*
 * Runs three plated desserts: a smoothie bowl, an ice cream sundae and a brownie. A collider
 * entering the trigger is passed with the dish's step table to RunSteps, and the handlers show a
 * topping, book a price by index and play a sound. Some toppings appear later through coroutines
 * whose waits are divided by Speed(). Several toppings exist in two versions, and flags set by
 * earlier steps decide which one is shown, so the order in which machines are met changes the look
 * of the dish. OnDisable hides the toppings and clears the flags, so that the same object can be
 * served again.
 */
#include "game/simulation/BowlDishes.h"

#include "engine/core/Log.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/physics/Collider.h"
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

// These are seconds at Speed() 1, and the code divides them by Speed(), which must therefore not
// be zero. At Speed() 2 the purée waits 0.25 seconds and then grows for 0.35, or for 0.175 while
// the belt is held.
constexpr float PUREE_WAIT = 0.5f;
constexpr float PUREE_GROW = 0.7f;
constexpr float PUREE_GROW_HELD = 0.35f;
constexpr float SPRINKLES_WAIT = 0.7f;
constexpr float SUGAR_WAIT = 0.7f;

// A missing reveal is skipped, so a dish with no swirl assigned can still start. The track is
// stored as given, null included.
void SetTrack(AnimateSwirlingSpline* reveal, TrackSystem* track)
{
    if (reveal) reveal->trackSystem = track;
}

// Used from OnEnable, so a swirl is switched on again whenever its dish is, whatever state the
// last serving left it in.
void Enable(AnimateSwirlingSpline* reveal)
{
    if (reveal) reveal->SetEnabled(true);
}
} // namespace

// Smoothie bowl --------------------------------------------------------------------------------

const std::array<Recipe::Step<SmoothieBowlController>, 7>& SmoothieBowlController::Steps()
{
    using S = SmoothieBowlController;
    // Each entry holds a machine name, the flag for that step and its handler. The static is built
    // on the first call and shared by all bowls, so it must hold nothing that belongs to one dish.
    // Names are tied to toppings per dish: BubbleTeaBowl gives almonds here but a cherry on the
    // sundae.
    static const std::array<Step<S>, 7> steps{{
        {"Juicer", &S::addedBerryPuree, &S::AddBerryPuree},
        {"Strawberries", &S::addedStrawberries, &S::AddStrawberries},
        {"Blueberries", &S::addedBlueberries, &S::AddBlueberries},
        {"BananaStation", &S::addedBananas, &S::AddBananas},
        {"BubbleTeaBowl", &S::addedAlmonds, &S::AddAlmonds},
        {"WhippedCream", &S::addedHoney, &S::AddHoney},
        {"SpoonDispenser", &S::addedSpoon, &S::AddSpoon},
    }};
    return steps;
}

void SmoothieBowlController::Start()
{
    SetTrack(honey.Get(), trackSystem.Get());
}

void SmoothieBowlController::OnEnable()
{
    Enable(honey.Get());
}

void SmoothieBowlController::OnTriggerEnter(engine::Collider* other)
{
    // Contact without a collider is ignored; otherwise the collider's game object is taken to be
    // the machine.
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

// Only the machine's action and the sound happen at once. The purée and its price follow in the
// coroutine.
void SmoothieBowlController::AddBerryPuree(engine::GameObject& machine)
{
    Fire(machine, "Juice");
    // The address becomes a Ref held by the coroutine, since the machine parameter itself ends
    // with this call.
    StartCoroutine(WaitAndAddPuree(&machine));
    PlayStepSound(&AudioSoundList::coffeePourShort);
}

engine::Routine SmoothieBowlController::WaitAndAddPuree(engine::Ref<engine::GameObject> machine)
{
    co_yield engine::WaitForSeconds{PUREE_WAIT / Speed()};
    // Shown before it grows, so that the growth is visible.
    Show(berryPuree.Get(), true);
    AddStepPrice(0, machine.Get());
    // A held belt grows the purée twice as fast, judged as it starts to grow.
    const bool held = trackSystem && trackSystem->speedingTrackUp;
    const float seconds = (held ? PUREE_GROW_HELD : PUREE_GROW) / Speed();
    // Without a purée object only the growth is skipped; the price above has already been booked.
    if (berryPuree) FillTo(berryPuree->transform(), berryPureeFull.Get(), seconds, seconds);
}

void SmoothieBowlController::AddStrawberries(engine::GameObject& machine)
{
    AddCondiment(machine, this, strawberries);
    // The price index is independent of the place in the table: strawberries are the second entry
    // but use index 3. Reordering Steps() leaves these numbers alone, while a new step needs an
    // index not yet used by this dish.
    AddStepPrice(3, &machine);
    PlayStepSound(&AudioSoundList::addPineapple);
}

void SmoothieBowlController::AddBlueberries(engine::GameObject& machine)
{
    AddCondiment(machine, this, blueberries);
    AddStepPrice(2, &machine);
    PlayStepSound(&AudioSoundList::addPineapple);
}

void SmoothieBowlController::AddBananas(engine::GameObject& machine)
{
    AddCondiment(machine, this, bananaSlices);
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::addBanana);
}

void SmoothieBowlController::AddAlmonds(engine::GameObject& machine)
{
    AddCondiment(machine, this, almonds);
    AddStepPrice(5, &machine);
    PlayStepSound(&AudioSoundList::addAlmonds);
}

void SmoothieBowlController::AddHoney(engine::GameObject& machine)
{
    BeginSwirl(machine, honey.Get());
    AddStepPrice(6, &machine);
    PlayStepSound(&AudioSoundList::addHoney);
}

void SmoothieBowlController::AddSpoon(engine::GameObject& machine)
{
    // The spoon completes the bowl whatever toppings are on it, as nothing here checks the other
    // flags.
    recipeDone = true;
    AddCondiment(machine, this, spoon.Get());
    AddStepPrice(1, &machine);
    PlayStepSound(&AudioSoundList::addSpoon);
}

// Undoes what the handlers changed, after the base class has done its own part. A new topping
// needs its flag and its object added here, or it will carry over into the next serving.
void SmoothieBowlController::OnDisable()
{
    Recipe::OnDisable();
    addedAlmonds = addedHoney = addedBerryPuree = addedStrawberries = addedBlueberries = addedBananas = false;
    Show(berryPuree.Get(), false);
    if (berryPuree && berryStartingPos)
    {
        // Growth changes the purée's transform, so position and scale are both copied back from
        // the marker. Otherwise the next bowl would begin with the purée already grown.
        berryPuree->transform()->SetLocalPosition(berryStartingPos->localPosition());
        berryPuree->transform()->SetLocalScale(berryStartingPos->localScale());
    }
    // Looping over pointers avoids copying the four lists.
    for (const ObjectList* toppings : {&blueberries, &strawberries, &bananaSlices, &almonds})
        ShowAll(*toppings, false);
    Show(spoon.Get(), false);
    ResetSwirl(honey.Get());
    addedSpoon = false;
}

// Sundae ---------------------------------------------------------------------------------------

const std::array<Recipe::Step<IcedCreamSundaeController>, 7>& IcedCreamSundaeController::Steps()
{
    using I = IcedCreamSundaeController;
    // A null flag leaves the table with no member to record that step. The other entries name a
    // flag, which their handlers do not set themselves.
    static const std::array<Step<I>, 7> steps{{
        {"IcedCream", nullptr, &I::AddVanillaIceCream},
        {"ChocolateIceCream", nullptr, &I::AddChocolateIceCream},
        {"ChocolateSyrup", nullptr, &I::AddChocolateSyrup},
        {"WhippedCream", nullptr, &I::AddWhippedCream},
        {"CocoaShaker", &I::addedSprinkles, &I::AddSprinkles},
        {"SpoonDispenser", &I::addedSpoon, &I::AddSpoon},
        {"BubbleTeaBowl", &I::addedCherry, &I::AddCherry},
    }};
    return steps;
}

void IcedCreamSundaeController::Start()
{
    SetTrack(chocolateSyrup.Get(), trackSystem.Get());
    SetTrack(whippedCream.Get(), trackSystem.Get());
}

void IcedCreamSundaeController::OnEnable()
{
    Enable(chocolateSyrup.Get());
    Enable(whippedCream.Get());
}

void IcedCreamSundaeController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void IcedCreamSundaeController::AddVanillaIceCream(engine::GameObject& machine)
{
    AddCondiment(machine, this, vanillaIceCreamScoop.Get());
    AddStepPrice(0, &machine);
    PlayStepSound(&AudioSoundList::AddIceCream);
}

void IcedCreamSundaeController::AddChocolateIceCream(engine::GameObject& machine)
{
    AddCondiment(machine, this, chocolateIceCreamScoop.Get());
    AddStepPrice(3, &machine);
    PlayStepSound(&AudioSoundList::AddIceCream);
}

void IcedCreamSundaeController::AddChocolateSyrup(engine::GameObject& machine)
{
    BeginSwirl(machine, chocolateSyrup.Get());
    AddStepPrice(1, &machine);
    PlayStepSound(&AudioSoundList::chocSyrup);
}

void IcedCreamSundaeController::AddWhippedCream(engine::GameObject& machine)
{
    // Set by hand because this step's table entry has no flag. It is what sprinkles and cherry
    // look at: at Speed() 1, if sprinkles start at 0 seconds and cream arrives at 0.4, the check
    // at 0.7 picks the version that sits on cream.
    addedWhippedCream = true;
    BeginSwirl(machine, whippedCream.Get());
    AddStepPrice(6, &machine);
    PlayStepSound(&AudioSoundList::whippedCream);
}

void IcedCreamSundaeController::AddSprinkles(engine::GameObject& machine)
{
    // A machine without a CocoaShaker skips the shake, but the sprinkles still come.
    if (auto* shaker = machine.GetComponent<CocoaShaker>()) shaker->RotateAndShootDust();
    StartCoroutine(AddSprinklesCR(&machine));
    PlayStepSound(&AudioSoundList::addSprinkles);
}

engine::Routine IcedCreamSundaeController::AddSprinklesCR(engine::Ref<engine::GameObject> machine)
{
    co_yield engine::WaitForSeconds{SPRINKLES_WAIT / Speed()};
    // Cream added while the shaker shook still counts.
    Show(addedWhippedCream ? sprinkles.Get() : sprinklesNoWhip.Get(), true);
    // Booked after the wait, together with the sprinkles appearing, so the price does not run
    // ahead of what is seen.
    AddStepPrice(5, machine.Get());
}

void IcedCreamSundaeController::AddSpoon(engine::GameObject& machine)
{
    recipeDone = true;
    AddCondiment(machine, this, spoon.Get());
    AddStepPrice(2, &machine);
    PlayStepSound(&AudioSoundList::addSpoon);
}

void IcedCreamSundaeController::AddCherry(engine::GameObject& machine)
{
    engine::Log::Info("Add cherry");
    // Decided on contact, with no wait. Cherry before cream gives cherryNoWhip, and cream added
    // afterwards does not swap it for the other one.
    AddCondiment(machine, this, addedWhippedCream ? cherry.Get() : cherryNoWhip.Get());
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::addCherry);
}

void IcedCreamSundaeController::OnDisable()
{
    Recipe::OnDisable();
    ResetSwirl(chocolateSyrup.Get());
    ResetSwirl(whippedCream.Get());
    // Both versions of the cherry and the sprinkles are hidden, here and in the loop below,
    // because the dish does not record which one it showed.
    for (auto* object :
         {cherry.Get(), sprinkles.Get(), chocolateIceCreamScoop.Get(), vanillaIceCreamScoop.Get()})
        Show(object, false);
    // Clearing addedWhippedCream matters beyond this serving: left true, it would make the next
    // sundae place its cherry and sprinkles as if cream were already there.
    addedSprinkles = addedCherry = addedSpoon = addedWhippedCream = false;
    for (auto* object : {cherryNoWhip.Get(), sprinklesNoWhip.Get(), spoon.Get()})
        Show(object, false);
}

// Brownie --------------------------------------------------------------------------------------

const std::array<Recipe::Step<BrownieController>, 6>& BrownieController::Steps()
{
    using B = BrownieController;
    // Sugar and crumbs have no flag. The machine that shakes sprinkles onto a sundae gives
    // powdered sugar here.
    static const std::array<Step<B>, 6> steps{{
        {"CocoaShaker", nullptr, &B::AddPowderedSugar},
        {"IcedCream", &B::addedIceCream, &B::AddIceCream},
        {"SpoonDispenser", &B::addedSpoon, &B::AddSpoon},
        {"ChocolateSyrup", &B::addedChocolateSyrup, &B::AddChocolateSyrup},
        {"BubbleTeaBowl", &B::addedAlmonds, &B::AddAlmonds},
        {"CookieCrumbler", nullptr, &B::AddCookieCrumbles},
    }};
    return steps;
}

void BrownieController::Start()
{
    SetTrack(chocolateSyrup.Get(), trackSystem.Get());
    SetTrack(chocolateSyrupNoIceCream.Get(), trackSystem.Get());
}

void BrownieController::OnEnable()
{
    Enable(chocolateSyrup.Get());
    Enable(chocolateSyrupNoIceCream.Get());
}

void BrownieController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void BrownieController::AddPowderedSugar(engine::GameObject& machine)
{
    if (auto* shaker = machine.GetComponent<CocoaShaker>()) shaker->RotateAndShootDust();
    // Needs no machine, because the price is booked right below and not after the wait as with the
    // sprinkles.
    StartCoroutine(WaitAndAddPowderedSugar());
    AddStepPrice(0, &machine);
    PlayStepSound(&AudioSoundList::cocaoDust);
}

engine::Routine BrownieController::WaitAndAddPowderedSugar()
{
    co_yield engine::WaitForSeconds{SUGAR_WAIT / Speed()};
    // Sugar is a change of material on the brownie itself, not an object to show, which is why
    // OnDisable has to put originalMaterial back. If either the renderer or the material is
    // missing, the look stays as it was.
    if (_meshRenderer && powderedSugarMaterial) _meshRenderer->SetSharedMaterial(powderedSugarMaterial);
}

void BrownieController::AddIceCream(engine::GameObject& machine)
{
    AddCondiment(machine, this, iceCreamScoop.Get());
    AddStepPrice(2, &machine);
    PlayStepSound(&AudioSoundList::AddIceCream);
}

void BrownieController::AddSpoon(engine::GameObject& machine)
{
    recipeDone = true;
    AddCondiment(machine, this, spoon.Get());
    AddStepPrice(1, &machine);
    PlayStepSound(&AudioSoundList::addSpoon);
}

void BrownieController::AddChocolateSyrup(engine::GameObject& machine)
{
    // The swirl has one shape for a brownie with a scoop and one without. Ice cream first selects
    // chocolateSyrup; syrup first selects chocolateSyrupNoIceCream, and a later scoop does not
    // change that choice.
    BeginSwirl(machine, addedIceCream ? chocolateSyrup.Get() : chocolateSyrupNoIceCream.Get());
    AddStepPrice(3, &machine);
    PlayStepSound(&AudioSoundList::chocSyrup);
}

void BrownieController::AddAlmonds(engine::GameObject& machine)
{
    // Both choices are existing lists of the same type, so the expression refers to one of them
    // without making a copy.
    AddCondiment(machine, this, addedIceCream ? almonds : almondsNoIceCream);
    AddStepPrice(5, &machine);
    PlayStepSound(&AudioSoundList::addAlmonds);
}

void BrownieController::AddCookieCrumbles(engine::GameObject& machine)
{
    // The crumbler itself places the crumbs, so a machine without that component adds none. The
    // price and sound below do not depend on it.
    if (auto* crumbler = machine.GetComponent<CookieCrumblerController>())
        crumbler->AddCookieCrumbles(this, addedIceCream ? cookieCrumbles : cookieCrumblesNoIceCream);
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::addCookieCrumble);
}

void BrownieController::OnDisable()
{
    Recipe::OnDisable();
    if (_meshRenderer && originalMaterial) _meshRenderer->SetSharedMaterial(originalMaterial);
    // addedIceCream must be false again before the next serving, since syrup, almonds and crumbs
    // all choose their version by it.
    addedSpoon = addedChocolateSyrup = addedIceCream = addedAlmonds = false;
    ResetSwirl(chocolateSyrup.Get());
    ResetSwirl(chocolateSyrupNoIceCream.Get());
    Show(iceCreamScoop.Get(), false);
    Show(spoon.Get(), false);
    // Covers the versions with and without ice cream, so the reset need not know in which order
    // the toppings came.
    for (const ObjectList* toppings :
         {&almonds, &almondsNoIceCream, &cookieCrumbles, &cookieCrumblesNoIceCream})
        ShowAll(*toppings, false);
}

} // namespace Tazzaroll
