/*
 * Gives the iced drinks one shared set of steps and two step tables, for the frappé and the
 * caramel latte. A trigger contact goes to RunSteps with the dish's table, which points at the
 * shared methods for coffee, straw, milk, ice, lid, cream and syrup. Coffee, milk and ice move a
 * single liquid object to successively higher markers. Start records that liquid's look and
 * OnDisable restores it.
 */
#include "game/simulation/IcedCoffeeDishes.h"

#include "engine/packages/splines/SplineMesh.h"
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

constexpr float PUMP_WAIT = 0.2f;
constexpr float FILL_SECONDS = 1.f;
constexpr float MILK_MOVE_SECONDS = 0.5f;
constexpr float STRAW_PRICE_WAIT = 0.5f;
} // namespace

void IcedCoffeeCupController::Start()
{
    // Both swirls get the cup's own track system before the liquid's starting values are recorded.
    if (animateSwirlingWhippedCream) animateSwirlingWhippedCream->trackSystem = trackSystem;
    if (animateSwirlingChocolateSauce) animateSwirlingChocolateSauce->trackSystem = trackSystem;
    // Scale and position are both kept because FillTo is given a marker for the liquid, and
    // OnDisable has to undo the whole change.
    if (engine::Transform* fill = TransformOf(coffeeFill.Get()))
    {
        originalCoffeeFillScale = fill->localScale();
        originalPosition = fill->localPosition();
    }
    originalCoffeeColor = ColorOf(coffeeFill.Get());
}

void IcedCoffeeCupController::OnEnable()
{
    // Runs on every enable, so a cup that is switched off and on again has both swirl components
    // enabled.
    if (animateSwirlingWhippedCream) animateSwirlingWhippedCream->SetEnabled(true);
    if (animateSwirlingChocolateSauce) animateSwirlingChocolateSauce->SetEnabled(true);
}

void IcedCoffeeCupController::PumpCoffee(engine::GameObject& machine)
{
    // The pump and the sound start at contact, while the price and the rising liquid wait for the
    // coroutine.
    if (auto* pump = machine.GetComponent<IceCoffeePumpController>()) pump->PumpCoffee();
    StartCoroutine(WaitAndFillCoffee(&machine));
    PlayStepSound(&AudioSoundList::coffeePourShort);
}

engine::Routine IcedCoffeeCupController::WaitAndFillCoffee(engine::Ref<engine::GameObject> machine)
{
    // One reading serves both the wait and the fill. At speed 2 the coffee starts rising after 0.1
    // s and takes 0.5 s.
    const float speed = Speed();
    co_yield engine::WaitForSeconds{PUMP_WAIT / speed};
    // Price indexes come from m_prices rather than fixed numbers, so the shared steps don't tie a
    // dish to one price order.
    AddStepPrice(m_prices.pump, machine.Get());
    FillCoffee(speed);
}

void IcedCoffeeCupController::FillCoffee(float speed)
{
    // OnDisable leaves the liquid hidden, so it has to be shown before it can be seen rising.
    // Coffee fills to the half marker, milk to three quarters and ice to the full one.
    Show(ObjectOf(coffeeFill.Get()), true);
    FillTo(TransformOf(coffeeFill.Get()), liquidHalfFull.Get(), FILL_SECONDS / speed, FILL_SECONDS / speed);
}

void IcedCoffeeCupController::SpawnStraw(engine::GameObject& machine)
{
    StrawStep(machine, straw.Get(), m_prices.straw, STRAW_PRICE_WAIT / Speed());
}

void IcedCoffeeCupController::AddMilk(engine::GameObject& machine)
{
    const float speed = Speed();
    // The two durations differ here, 1 s and 0.5 s at speed 1, whereas the coffee fill passes the
    // same time twice. The colour change takes the longer one.
    FillTo(TransformOf(coffeeFill.Get()), liquidThreeQuarters.Get(), FILL_SECONDS / speed,
           MILK_MOVE_SECONDS / speed);
    ColorTo(coffeeFill.Get(), addedMilkColor, FILL_SECONDS / speed);
    AddStepPrice(m_prices.milk, &machine);
    PlayStepSound(&AudioSoundList::milkPour);
}

void IcedCoffeeCupController::AddIce(engine::GameObject& machine)
{
    // The liquid goes along with the cubes because adding ice also raises it, to the full marker.
    IceStep(machine, iceCubes, coffeeFill.Get(), liquidFull.Get(), m_prices.ice);
}

void IcedCoffeeCupController::AddLid(engine::GameObject& machine)
{
    LidStep(machine, lid.Get(), m_prices.lid);
}

void IcedCoffeeCupController::AddWhippedCream(engine::GameObject& machine)
{
    // The swirl, price and sound all begin at contact, with no wait of the cup's own.
    BeginSwirl(machine, animateSwirlingWhippedCream.Get());
    AddStepPrice(m_prices.whippedCream, &machine);
    PlayStepSound(&AudioSoundList::whippedCream);
}

void IcedCoffeeCupController::AddChocolateSyrup(engine::GameObject& machine)
{
    BeginSwirl(machine, animateSwirlingChocolateSauce.Get());
    AddStepPrice(m_prices.chocolate, &machine);
    PlayStepSound(&AudioSoundList::chocSyrup);
}

void IcedCoffeeCupController::OnDisable()
{
    Recipe::OnDisable();
    ResetSwirl(animateSwirlingWhippedCream.Get());
    ResetSwirl(animateSwirlingChocolateSauce.Get());
    Show(lid.Get(), false);
    if (engine::Transform* fill = TransformOf(coffeeFill.Get()))
    {
        // Scale and position go back before the object is hidden, so the next coffee fill starts
        // from the recorded level.
        fill->SetLocalScale(originalCoffeeFillScale);
        fill->SetLocalPosition(originalPosition);
        fill->gameObject()->SetActive(false);
    }
    Show(straw.Get(), false);
    ResetIce(iceCubes);
    // Undoes the milk tint, so that a reused cup starts with plain coffee again.
    SetColor(coffeeFill.Get(), originalCoffeeColor);
}

// Iced coffee ----------------------------------------------------------------------------------

const std::array<Recipe::Step<FrapController>, 7>& FrapController::Steps()
{
    using F = FrapController;
    // Every row names its own flag, and each of these flags is cleared in OnDisable. A new row
    // with a flag needs the same.
    static const std::array<Step<F>, 7> steps{{
        {"IceCoffeePump", &F::addedCoffee, &F::PumpCoffee},
        {"StrawDispenser", &F::addedStraw, &F::SpawnStraw},
        {"IceCoffeeMilker", &F::addedMilk, &F::AddMilk},
        {"IceMachine", &F::addedIced, &F::AddIce},
        {"icedLid", &F::addedLid, &F::AddLid},
        {"WhippedCream", &F::addedWhippedCream, &F::AddWhippedCream},
        {"ChocolateSyrup", &F::addedChocolate, &F::AddChocolateSyrup},
    }};
    return steps;
}

void FrapController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

void FrapController::OnDisable()
{
    IcedCoffeeCupController::OnDisable();
    // Without this a reused cup would still carry the flags of its last run.
    addedCoffee = addedStraw = addedMilk = addedIced = addedLid = addedWhippedCream = addedChocolate = false;
}

// Iced caramel latte ---------------------------------------------------------------------------

const std::array<Recipe::Step<IcedCaramelLatteController>, 7>& IcedCaramelLatteController::Steps()
{
    using L = IcedCaramelLatteController;
    // The same names and shared methods as the frappé, but with null in place of every flag, so
    // the table itself leaves no per-step flags to clear.
    static const std::array<Step<L>, 7> steps{{
        {"IceCoffeePump", nullptr, &L::PumpCoffee},
        {"StrawDispenser", nullptr, &L::SpawnStraw},
        {"IceCoffeeMilker", nullptr, &L::AddMilk},
        {"IceMachine", nullptr, &L::AddIce},
        {"icedLid", nullptr, &L::AddLid},
        {"WhippedCream", nullptr, &L::AddWhippedCream},
        {"ChocolateSyrup", nullptr, &L::AddChocolateSyrup},
    }};
    return steps;
}

void IcedCaramelLatteController::OnTriggerEnter(engine::Collider* other)
{
    if (other) RunSteps(*this, Steps(), *other->gameObject());
}

} // namespace Tazzaroll
