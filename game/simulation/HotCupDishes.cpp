/*
 * Runs the hot coffee and hot chocolate cups through their machines. A trigger contact is passed
 * to RunSteps with the dish's step table, whose methods start tweens, add a step price and play a
 * sound, some of them through a coroutine that waits first. Awake records the cup's starting look,
 * and OnDisable puts it back so that the same object can be shown again. Waits and tweens are
 * divided by Speed(), so a faster cup finishes each step sooner.
 */
#include "game/simulation/HotCupDishes.h"

#include "engine/animation/Animator.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/DishSteps.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/FootageSwitches.h"
#include "game/simulation/TrackSystem.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
using VTAudio::AudioSoundList;

// Fill times in seconds before the division by Speed(): at speed 2 a normal fill of 2 s takes 1 s.
constexpr float FILL_BOOSTED = 0.2f;
constexpr float FILL_HELD = 1.f;
constexpr float FILL_NORMAL = 2.f;
constexpr float LID_PRICE_WAIT = 0.4f;
constexpr float LID_SHOW_WAIT = 0.04f;
constexpr float MILK_SECONDS = 1.f;
constexpr float SYRUP_SECONDS = 1.f;
constexpr float COCOA_WAIT = 0.2f;
constexpr float COCOA_FADE = 0.25f;
constexpr float CHOCOLATE_WAIT = 0.3f;

using DishSteps::ColorOf;
using DishSteps::ColorTo;
using DishSteps::SetColor;

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ScaleTo(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::Transform>& marker,
             float seconds)
{
    // Only the marker's local scale is read, and if either reference is missing the object keeps
    // its size.
    if (object && marker) engine::Tweens::LocalScale(object->transform(), marker->localScale(), seconds);
}

void MoveToMarker(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::Transform>& marker,
                  float seconds)
{
    // The marker's local position is copied as it is, so object and marker need matching parent
    // spaces for the object to land on the marker.
    if (object && marker)
        engine::Tweens::LocalPosition(object->transform(), marker->localPosition(), seconds);
}

engine::Animator* FirstAnimator(engine::GameObject* machine)
{
    return machine ? machine->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void Restore(const engine::Ref<engine::GameObject>& object, const engine::Vector3& scale)
{
    if (object) object->transform()->SetLocalScale(scale);
}

// Without the capture switches the hot cups are never physical: the spill detector stays off.
// With the pile-up switch on the cup becomes a body that can tip and spill.
void SetUpPhysicalMode(engine::Rigidbody* body, SpillDetector* spillDetector)
{
    const IFootageSwitches* creative = IFootageSwitches::Current();
    if (!creative)
    {
        if (spillDetector) spillDetector->SetEnabled(false);
        return;
    }
    // With switches installed but pile-up off, body and detector are both left as they were set
    // up.
    if (!creative->RigidbodyPileUpMechanicsOn()) return;
    if (body) body->SetIsKinematic(false);
    if (spillDetector) spillDetector->SetEnabled(true);
}
} // namespace

// Hot cup ------------------------------------------------------------------------------------

void HotCupController::Awake()
{
    // These values are what ResetFoam and ResetLiquidAndLid restore, so they must be read before
    // any step tweens the cup.
    if (foamSmall)
    {
        foamSmallOriginalScale = foamSmall->transform()->localScale();
        foamSmallOriginalPos = foamSmall->transform()->localPosition();
    }
    if (liquid) liquidOriginalScale = liquid->transform()->localScale();
    originalCoffeeColor = ColorOf(coffeeRenderer.Get());
}

void HotCupController::Start()
{
    SetUpPhysicalMode(rb.Get(), _spillDetector.Get());
}

void HotCupController::FixedUpdate()
{
    // Held belts push piled cups back against the belt's run.
    const IFootageSwitches* creative = IFootageSwitches::Current();
    // The push needs every one of these: pile-up on, a body, a held belt, and a follower and
    // spline to give the direction.
    if (!creative || !creative->RigidbodyPileUpMechanicsOn() || !rb || !trackSystem ||
        !trackSystem->speedingTrackUp || !_splineFollower || !trackSystem->trackSpline)
        return;
    // The belt direction is taken at the cup's own projected place on the spline, so the push
    // follows curves. With forward (0, 0, 1) and a force of 2, the impulse is (0, 0, -2) in each
    // physics step while the belt is held.
    const engine::Vector3 forward = trackSystem->trackSpline->Evaluate(_splineFollower->Project()).forward;
    rb->AddForce(forward * -creative->ForceToAddOnSpeedUp(), engine::ForceMode::Impulse);
}

void HotCupController::SetRigidbodyNonKinematic()
{
    if (rb) rb->SetIsKinematic(false);
}

void HotCupController::GrowFoam(float seconds)
{
    // The foam is shown first, then scale and position run over the same seconds so that both
    // arrive together.
    Show(foamSmall, true);
    ScaleTo(foamSmall, foamBig, seconds);
    MoveToMarker(foamSmall, foamBig, seconds);
}

void HotCupController::ResetFoam()
{
    // Cleared along with the foam because the cocoa step reads this flag to decide whether dust
    // may show.
    addedMilk = false;
    Show(foamSmall, false);
    if (foamSmall)
    {
        foamSmall->transform()->SetLocalScale(foamSmallOriginalScale);
        foamSmall->transform()->SetLocalPosition(foamSmallOriginalPos);
    }
}

void HotCupController::ResetLiquidAndLid()
{
    Restore(liquid, liquidOriginalScale);
    SetColor(coffeeRenderer.Get(), originalCoffeeColor);
    Show(lid, false);
}

// Coffee cup ---------------------------------------------------------------------------------

void CoffeeCupController::Awake()
{
    // The base must run too, as it records the coffee colour that the milk step and OnDisable use.
    HotCupController::Awake();
    foamOriginalColor = ColorOf(foam.Get());
}

void CoffeeCupController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void CoffeeCupController::FillLiquid(engine::GameObject& machine)
{
    const float speed = Speed();
    const bool boosted = trackSystem && trackSystem->rvSpeedBoosted;
    const bool held = trackSystem && trackSystem->speedingTrackUp;
    // A boost outranks a held belt. At speed 1 the fill takes 0.2 s boosted, 1 s held and 2 s
    // otherwise, and both quick cases use the short pour sound.
    const float seconds = (boosted ? FILL_BOOSTED : held ? FILL_HELD : FILL_NORMAL) / speed;
    ScaleTo(liquid, liquidFilled, seconds);
    // The first argument is a price index, not the row in Steps(): fill 0, syrup 1, cocoa 2, lid
    // 3, milk 4. Reordering the table therefore doesn't change prices, but changing these numbers
    // does.
    AddStepPrice(0, &machine);
    PlayStepSound(boosted || held ? &AudioSoundList::coffeePourShort : &AudioSoundList::coffeePour);
}

void CoffeeCupController::Lid(engine::GameObject& machine)
{
    // Done on entry: the lid's own price follows.
    recipeDone = true;
    StartCoroutine(WaitAndLid(&machine));
}

engine::Routine CoffeeCupController::WaitAndLid(engine::Ref<engine::GameObject> machine)
{
    // Read once, so both waits use the speed at entry even if it changes meanwhile. At speed 2 the
    // price comes after 0.2 s and the lid shows 0.02 s later.
    const float speed = Speed();
    co_yield engine::WaitForSeconds{LID_PRICE_WAIT / speed};
    if (engine::Animator* animator = FirstAnimator(machine.Get())) animator->SetTrigger("Lid");
    AddStepPrice(3, machine.Get());
    co_yield engine::WaitForSeconds{LID_SHOW_WAIT / speed};
    Show(lid, true);
    PlayStepSound(&AudioSoundList::lidOn);
}

void CoffeeCupController::AddMilk(engine::GameObject& machine)
{
    AddStepPrice(4, &machine);
    addedMilk = true;
    const float seconds = MILK_SECONDS / Speed();
    // The foam starts in the coffee's colour and fades to its own while it grows, so it seems to
    // rise out of the drink. The colour has to be set before the tween starts.
    SetColor(foam.Get(), originalCoffeeColor);
    ColorTo(foam.Get(), foamOriginalColor, seconds);
    GrowFoam(seconds);
    PlayStepSound(&AudioSoundList::milkPour);
}

void CoffeeCupController::AddSyrup(engine::GameObject& machine)
{
    if (engine::Animator* animator = FirstAnimator(&machine)) animator->SetTrigger("Pump");
    const float seconds = SYRUP_SECONDS / Speed();
    // Scale and colour share one duration, so the level and the tint settle at the same moment.
    ScaleTo(liquid, liquidWithSyrup, seconds);
    ColorTo(coffeeRenderer.Get(), coffeeWithSyrupColor, seconds);
    AddStepPrice(1, &machine);
    PlayStepSound(&AudioSoundList::syrupPump);
}

void CoffeeCupController::AddCocoa(engine::GameObject& machine)
{
    if (auto* shaker = machine.GetComponent<CocoaShaker>()) shaker->RotateAndShootDust();
    StartCoroutine(WaitAndChangeCocoaMat(&machine));
    PlayStepSound(&AudioSoundList::cocaoDust);
}

engine::Routine CoffeeCupController::WaitAndChangeCocoaMat(engine::Ref<engine::GameObject> machine)
{
    const float speed = Speed();
    // The milk flag is read after this wait, so milk added during it still lets the dust show. The
    // price is added with or without milk.
    co_yield engine::WaitForSeconds{COCOA_WAIT / speed};
    AddStepPrice(2, machine.Get());
    // Dust shows only on milk foam.
    if (addedMilk && cocoaOnFoam)
    {
        cocoaOnFoam->gameObject()->SetActive(true);
        // Starts fully transparent, so the dust fades in rather than popping up. At speed 1 it is
        // complete 0.45 s after contact: 0.2 s of wait and 0.25 s of fade.
        SetColor(cocoaOnFoam.Get(), engine::Color(0.f, 0.f, 0.f, 0.f));
        ColorTo(cocoaOnFoam.Get(), foamOriginalColor, COCOA_FADE / speed);
    }
}

void CoffeeCupController::OnDisable()
{
    Recipe::OnDisable();
    if (cocoaOnFoam) cocoaOnFoam->gameObject()->SetActive(false);
    // Leaves the foam in the colour from which AddMilk begins its fade.
    SetColor(foam.Get(), originalCoffeeColor);
    ResetFoam();
    ResetLiquidAndLid();
}

// Hot chocolate ------------------------------------------------------------------------------

void HotChocolateController::Start()
{
    HotCupController::Start();
    // The syrup swirl gets the cup's own track system here. The base Start before it still sets up
    // the physical mode.
    if (chocolate) chocolate->trackSystem = trackSystem;
}

void HotChocolateController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void HotChocolateController::FillLiquid(engine::GameObject& machine)
{
    // Unlike the coffee cup, this fill ignores boost and hold and scales with Speed() alone.
    ScaleTo(liquid, liquidFilled, FILL_NORMAL / Speed());
    Show(steam, true);
    AddStepPrice(0, &machine);
    PlayStepSound(&AudioSoundList::coffeePourShort);
    // Set at the fill, so toppings can add to the price but are not needed to finish the drink.
    recipeDone = true;
}

void HotChocolateController::AddMarshmallows(engine::GameObject& machine)
{
    if (auto* sprinkler = machine.GetComponent<SprinkleCondimentOnRecipeController>())
        sprinkler->AddCondiment(this, marshmallows);
    // The price and sound follow even when the machine has no sprinkler component.
    AddStepPrice(2, &machine);
    PlayStepSound(&AudioSoundList::addMarshmellow);
}

void HotChocolateController::AddCookieCrumbles(engine::GameObject& machine)
{
    if (auto* crumbler = machine.GetComponent<CookieCrumblerController>())
        crumbler->AddCookieCrumbles(this, cookieCrumbles);
    AddStepPrice(3, &machine);
    PlayStepSound(&AudioSoundList::addCookieCrumble);
}

void HotChocolateController::AddMilk(engine::GameObject& machine)
{
    AddStepPrice(1, &machine);
    addedMilk = true;
    GrowFoam(MILK_SECONDS / Speed());
    PlayStepSound(&AudioSoundList::milkPour);
}

void HotChocolateController::StartChocolateSyrup(engine::GameObject& machine)
{
    StartCoroutine(AddChocolateSyrup(&machine));
}

engine::Routine HotChocolateController::AddChocolateSyrup(engine::Ref<engine::GameObject> machine)
{
    // The machine's swirl starts at once along the cup's spline, while the cup's own syrup appears
    // only after the wait, 0.3 s at speed 1.
    if (machine && chocolate)
        if (auto* swirl = machine->GetComponentInChildren<SwirlingSplineMeshController>(true))
            swirl->BeginSwirlingSplineMesh(chocolate->spline.Get());
    co_yield engine::WaitForSeconds{CHOCOLATE_WAIT / Speed()};
    if (chocolate)
    {
        chocolate->gameObject()->SetActive(true);
        chocolate->SetEnabled(true);
    }
    // Sound and price come after the wait and do not depend on the cup having a syrup object.
    PlayStepSound(&AudioSoundList::chocSyrup);
    AddStepPrice(4, machine.Get());
}

void HotChocolateController::OnDisable()
{
    Recipe::OnDisable();
    ResetFoam();
    for (auto& marshmallow : marshmallows)
        Show(marshmallow, false);
    for (auto& crumble : cookieCrumbles)
        Show(crumble, false);
    Show(steam, false);
    ResetLiquidAndLid();
    if (chocolate)
    {
        // The reveal is reset while the object is still active, and only then is it hidden.
        chocolate->ResetReveal();
        chocolate->gameObject()->SetActive(false);
    }
    // This is the flag named in the marshmallow row of Steps(), so it has to be cleared before the
    // cup is used again.
    addedMarshmallows = false;
}

const std::array<Recipe::Step<CoffeeCupController>, 5>& CoffeeCupController::Steps()
{
    using C = CoffeeCupController;
    // Each row holds a name, an optional bool member and the method to run. The table is built
    // once, on the first call, and shared by all coffee cups, so it must hold no state of a single
    // cup.
    static const std::array<Recipe::Step<C>, 5> steps{{
        {"FillWithCoffee", nullptr, &C::FillLiquid},
        {"Lidder", nullptr, &C::Lid},
        {"Milker", nullptr, &C::AddMilk},
        {"Syrup", nullptr, &C::AddSyrup},
        {"CocoaShaker", nullptr, &C::AddCocoa},
    }};
    return steps;
}

const std::array<Recipe::Step<HotChocolateController>, 5>& HotChocolateController::Steps()
{
    using H = HotChocolateController;
    // Only the marshmallow row names a flag; a flag added to another row also needs clearing in
    // OnDisable. Price indexes again differ from row order: milk is row 3 but price 1.
    static const std::array<Recipe::Step<H>, 5> steps{{
        {"FillWithCoffee", nullptr, &H::FillLiquid},
        {"MarshmallowContainer", &H::addedMarshmallows, &H::AddMarshmallows},
        {"CookieCrumbler", nullptr, &H::AddCookieCrumbles},
        {"IceCoffeeMilker", nullptr, &H::AddMilk},
        {"ChocolateSyrup", nullptr, &H::StartChocolateSyrup},
    }};
    return steps;
}

} // namespace Tazzaroll
