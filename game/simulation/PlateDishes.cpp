/*
 * Builds a bagel and a donut up step by step as machines touch them. Each trigger contact goes to
 * RunSteps with the dish's static table, which matches the machine's tag, sets the step's
 * once-flag and calls the handler. Handlers book a price entry, play a sound and change what is
 * seen, some of them in a coroutine that waits first. Waits are divided by the belt speed so that
 * the looks keep pace with the machines. On disable, flags, poses and materials go back to their
 * starting state, which lets a pooled dish run its steps again.
 */
#include "game/simulation/PlateDishes.h"

#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/TrackSystem.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
using VTAudio::AudioSoundList;

// Seconds at track speed 1, divided by the speed where they are used: at speed 2 the cut waits 1 s
// and moves for 0.15 s.
constexpr float CUT_WAIT = 2.f;
constexpr float CUT_MOVE = 0.3f;
// The cream cheese waits in plain seconds, whatever the belt does.
constexpr float CREAM_CHEESE_WAIT_SECONDS = 0.3f;
constexpr float LIFT_MOVE = 0.3f;
constexpr float LIFT_HOLD = 0.6f;
constexpr float FROSTING_WAIT = 0.3f;
constexpr float SPRINKLES_WAIT = 0.7f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Hands the dish's own spline to the machine's swirl mesh, so both follow the same curve. Without
// a machine, a reveal or a swirl component the visual is skipped, while the caller still goes on
// to price the step.
void BeginSwirl(engine::GameObject* machine, AnimateSwirlingSpline* reveal)
{
    if (!machine || !reveal) return;
    if (auto* swirl = machine->GetComponentInChildren<SwirlingSplineMeshController>(true))
        swirl->BeginSwirlingSplineMesh(reveal->spline.Get());
}

// Both switches are needed: the object is inactive until this step, and the component may be
// disabled by itself.
void StartReveal(AnimateSwirlingSpline* reveal)
{
    if (!reveal) return;
    reveal->gameObject()->SetActive(true);
    reveal->SetEnabled(true);
}
} // namespace

// Bagel --------------------------------------------------------------------------------------

const std::array<Recipe::Step<Bagel_Controller>, 5>& Bagel_Controller::Steps()
{
    using B = Bagel_Controller;
    // Row order is the order of testing, not of pricing: the handlers name their own price entry,
    // so the cutter books entry 0 and the toaster entry 1. Tags must match the machine objects'
    // tags exactly.
    static const std::array<Step<B>, 5> steps{{
        {"Toaster", &B::toastedAlready, &B::Toast},
        {"BagelCutter", &B::bagelCut, &B::CutBagel},
        {"CreamCheeseCup", &B::addedCreamCheese, &B::StartCreamCheese},
        {"ChiveCup", &B::addedChives, &B::AddChives},
        {"AvocadoBasket", &B::addedAvocados, &B::AddAvocado},
    }};
    return steps;
}

// Keeps the top half's authored pose before any step moves it, because OnDisable returns it to
// exactly these values.
void Bagel_Controller::Start()
{
    if (creamCheese) creamCheese->trackSystem = trackSystem;
    if (bagelTop)
    {
        bagelTopOriginalPos = bagelTop->localPosition();
        bagelTopOriginalRot = bagelTop->localRotation();
    }
}

void Bagel_Controller::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void Bagel_Controller::Toast(engine::GameObject& machine)
{
    // The toaster gets the bagel and carries on by itself; the price and the sound below do not
    // wait for it, and come even when the machine has no such component.
    if (auto* toaster = machine.GetComponent<ToasterController>()) toaster->SendBagelToToaster(this);
    AddStepPrice(1, &machine);
    PlayStepSound(&AudioSoundList::toaster);
}

void Bagel_Controller::CutBagel(engine::GameObject& machine)
{
    // The level is read at contact, so a machine upgrade during the wait does not change what this
    // cut adds.
    StartCoroutine(WaitAndCutBagel(MachineLevelOf(&machine)));
    PlayStepSound(&AudioSoundList::cutBagel);
}

engine::Routine Bagel_Controller::WaitAndCutBagel(int machineLevel)
{
    // One reading of the speed serves the wait, the slide and the turn, which keeps them in
    // proportion if the belt changes speed meanwhile.
    const float speed = Speed();
    co_yield engine::WaitForSeconds{CUT_WAIT / speed};
    // The cut's entry is the first one; a missing or empty table adds nothing, but the top half
    // still moves.
    if (trackSystem && trackSystem->baseValueAddedPerMachine &&
        !trackSystem->baseValueAddedPerMachine->empty())
        AddPrice((*trackSystem->baseValueAddedPerMachine)[0], machineLevel);
    if (bagelTop && bagelTopOnPlateEndPos)
    {
        engine::Tweens::LocalPosition(bagelTop.Get(), bagelTopOnPlateEndPos->localPosition(),
                                      CUT_MOVE / speed);
        engine::Tweens::LocalRotation(bagelTop.Get(), bagelTopOnPlateEndPos->eulerAngles(), CUT_MOVE / speed);
    }
}

void Bagel_Controller::StartCreamCheese(engine::GameObject& machine)
{
    StartCoroutine(SpreadCreamCheese(&machine));
}

// Takes a Ref rather than a reference because the machine is used again after the wait. The level
// is read at that point, and a machine that is null by then prices as level 0.
engine::Routine Bagel_Controller::SpreadCreamCheese(engine::Ref<engine::GameObject> machine)
{
    BeginSwirl(machine.Get(), creamCheese.Get());
    // Runs as its own coroutine, so the top rises during the wait below. At speed 1 the rise also
    // takes 0.3 s, so the spread begins to show just as the top is up.
    LiftBagelTop();
    co_yield engine::WaitForSeconds{CREAM_CHEESE_WAIT_SECONDS};
    StartReveal(creamCheese.Get());
    PlayStepSound(&AudioSoundList::creamCheese);
    AddStepPrice(2, machine.Get());
}

void Bagel_Controller::AddChives(engine::GameObject& machine)
{
    if (auto* cup = machine.GetComponent<ChiveCupController>()) cup->AddChives(this);
    AddStepPrice(3, &machine);
    PlayStepSound(&AudioSoundList::addChives);
}

void Bagel_Controller::AddAvocado(engine::GameObject& machine)
{
    if (auto* basket = machine.GetComponent<AvocadoBasketController>()) basket->StartCutAvocado(this);
    AddStepPrice(4, &machine);
    PlayStepSound(&AudioSoundList::addAvacado);
}

void Bagel_Controller::LiftBagelTop()
{
    StartCoroutine(LiftBagelTopCR());
}

// Raises the top half, then lays it back on the plate. The hold counts from the start of the rise:
// at speed 1 the top rises for 0.3 s, stays up for 0.3 s and comes down in 0.3 s, 0.9 s in all.
engine::Routine Bagel_Controller::LiftBagelTopCR()
{
    if (!bagelTop) co_return;
    float speed = Speed();
    if (bagelTopUpPos)
    {
        engine::Tweens::LocalPosition(bagelTop.Get(), bagelTopUpPos->localPosition(), LIFT_MOVE / speed);
        engine::Tweens::LocalRotation(bagelTop.Get(), bagelTopUpPos->localEulerAngles(), LIFT_MOVE / speed);
    }
    co_yield engine::WaitForSeconds{LIFT_HOLD / speed};
    // Read again because the belt may have changed speed during the hold; the way down follows the
    // new value.
    speed = Speed();
    // The top is tested a second time since the reference may have become null across the wait.
    if (bagelTop && bagelTopOnPlateEndPos)
    {
        engine::Tweens::LocalPosition(bagelTop.Get(), bagelTopOnPlateEndPos->localPosition(),
                                      LIFT_MOVE / speed);
        engine::Tweens::LocalRotation(bagelTop.Get(), bagelTopOnPlateEndPos->localEulerAngles(),
                                      LIFT_MOVE / speed);
    }
}

// Changes the look alone. Whether the bagel may be sold is set separately by SetBagelReady, and
// OnDisable puts the plain material back.
void Bagel_Controller::ChangeToToastedMats()
{
    if (bagelTopMesh) bagelTopMesh->SetSharedMaterial(toastedBagelMat);
    if (bagelBottomMesh) bagelBottomMesh->SetSharedMaterial(toastedBagelMat);
}

// No step handler here marks the bagel as done, and SendOffRecipe refuses a dish that is not, so
// the sale depends on this call.
void Bagel_Controller::SetBagelReady()
{
    recipeDone = true;
}

// Undoes what the steps changed. The base runs first and clears the done mark and the price
// label's state.
void Bagel_Controller::OnDisable()
{
    Recipe::OnDisable();
    if (bagelTopMesh) bagelTopMesh->SetSharedMaterial(plainBagelMat);
    if (bagelBottomMesh) bagelBottomMesh->SetSharedMaterial(plainBagelMat);
    for (auto& chive : chives)
        Show(chive, false);
    if (creamCheese)
    {
        creamCheese->ResetReveal();
        creamCheese->gameObject()->SetActive(false);
    }
    if (bagelTop)
    {
        // The top may be raised, or lying at its place on the plate; the next bagel has to start
        // with it closed.
        bagelTop->SetLocalPosition(bagelTopOriginalPos);
        bagelTop->SetLocalRotation(bagelTopOriginalRot);
    }
    // A flag left set would make RunSteps pass over that step for the next dish made from this
    // object.
    addedAvocados = false;
    bagelCut = false;
    for (auto& slice : avocadoSlices)
        Show(slice, false);
    addedCreamCheese = false;
    addedChives = false;
    toastedAlready = false;
}

// Donut --------------------------------------------------------------------------------------

const std::array<Recipe::Step<DonutController>, 3>& DonutController::Steps()
{
    using D = DonutController;
    // Here the price entries do follow the row order, 0 to 2. The cream cheese cup's tag also
    // serves the bagel, so the same machine frosts donuts.
    static const std::array<Step<D>, 3> steps{{
        {"Glaze Bowl", &D::glazedAlready, &D::GlazeDonut},
        {"CreamCheeseCup", &D::addedFrosting, &D::StartFrosting},
        {"CocoaShaker", &D::addedSprinkles, &D::AddCocoa},
    }};
    return steps;
}

// The frosting needs the station link before its reveal runs, and stays hidden until StartReveal
// activates it.
void DonutController::Start()
{
    if (frosting)
    {
        frosting->trackSystem = trackSystem;
        frosting->gameObject()->SetActive(false);
    }
}

// Enables the component and leaves its object's active state alone, so this does not show the
// frosting by itself.
void DonutController::OnEnable()
{
    if (frosting) frosting->SetEnabled(true);
}

void DonutController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

// Leaving the spawner starts the finishing clock, after the base has told the spawner.
void DonutController::TakeCup()
{
    Recipe::TakeCup();
    StartCoroutine(WaitAndSetToFinished());
}

// The donut is done by time, whichever steps it met. The speed is read once at the start: at speed
// 2 the 3.5 s become 1.75 s, and a later change of speed does not alter the wait.
engine::Routine DonutController::WaitAndSetToFinished()
{
    co_yield engine::WaitForSeconds{FINISH_SECONDS / Speed()};
    recipeDone = true;
}

void DonutController::GlazeDonut(engine::GameObject& machine)
{
    if (auto* bowl = machine.GetComponent<GlazeBowlController>()) bowl->GlazeDonutInBowl(this);
    AddStepPrice(0, &machine);
    PlayStepSound(&AudioSoundList::glaze);
}

void DonutController::StartFrosting(engine::GameObject& machine)
{
    StartCoroutine(SpreadFrosting(&machine));
}

// Unlike the bagel's cream cheese, this wait scales with the belt. The machine's level is read
// after it, when the price is added.
engine::Routine DonutController::SpreadFrosting(engine::Ref<engine::GameObject> machine)
{
    BeginSwirl(machine.Get(), frosting.Get());
    co_yield engine::WaitForSeconds{FROSTING_WAIT / Speed()};
    StartReveal(frosting.Get());
    PlayStepSound(&AudioSoundList::frosting);
    AddStepPrice(1, machine.Get());
}

// The shaker moves at once, while the topping, its sound and its price follow together after the
// wait, when the dust has had time to fall.
void DonutController::AddCocoa(engine::GameObject& machine)
{
    if (auto* shaker = machine.GetComponent<CocoaShaker>()) shaker->RotateAndShootDust();
    StartCoroutine(AddSprinkles(&machine));
}

engine::Routine DonutController::AddSprinkles(engine::Ref<engine::GameObject> machine)
{
    co_yield engine::WaitForSeconds{SPRINKLES_WAIT / Speed()};
    Show(sprinkles, true);
    PlayStepSound(&AudioSoundList::cocaoDust);
    AddStepPrice(2, machine.Get());
}

void DonutController::OnDisable()
{
    Recipe::OnDisable();
    Show(glazeBottom, false);
    Show(glazeTop, false);
    Show(sprinkles, false);
    // Object hidden, component enabled and reveal rewound: the state from which StartReveal can
    // run the frosting again.
    if (frosting)
    {
        frosting->gameObject()->SetActive(false);
        frosting->SetEnabled(true);
        frosting->ResetReveal();
    }
    addedSprinkles = false;
    glazedAlready = false;
    addedFrosting = false;
}

} // namespace Tazzaroll
