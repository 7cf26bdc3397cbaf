/*
 * Plays a customer's exit once a dish is handed over: GrabCoffee starts a coroutine that takes the
 * customer out of the line, puts the dish in its hand and walks it to leavePos, where LeaveShop
 * takes over and Despawn ends the visit. The steps are chained by waits and tween completions, not
 * by Update. CustomerSystem waits on this chain, since LeaveShop is the step that moves the line
 * up and lets the next dish go.
 */
#include "game/simulation/CustomerController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

namespace
{
constexpr float GRAB_SECONDS = 1.f;
constexpr float HOLD_SECONDS = 1.f;
constexpr float TO_LEAVE_POS_SECONDS = 1.f;
constexpr float TURN_TO_LEAVE_SECONDS = 0.5f;
constexpr float TURN_TO_EXIT_SECONDS = 1.f;
constexpr float TO_EXIT_SECONDS = 5.f;
} // namespace

void CustomerController::SetWalking(bool walking)
{
    if (anim) anim->SetBool(WALKING, walking);
}

void CustomerController::StopTweens()
{
    engine::Tweens::Kill(transform());
}

void CustomerController::GrabCoffee(Recipe* recipe)
{
    if (!recipe) return;
    // Remembered from the start so that Despawn can give the dish back to the pool at the end of
    // the walk.
    drinkInHand = recipe->gameObject();
    if (anim) anim->SetTrigger(GRAB);
    StartCoroutine(GrabAndWalkAway(recipe));
}

engine::Routine CustomerController::GrabAndWalkAway(engine::Ref<Recipe> recipe)
{
    // Leaving the line comes first: a customer still listed would be pulled back to a queue place
    // by MoveAllCustomersUpInQueue.
    if (associatedCustomerSystem) associatedCustomerSystem->RemoveFromLine(this);
    co_yield engine::WaitForSeconds{GRAB_SECONDS};
    // Tested after the wait because the dish may be gone by then.
    if (recipe && holdCoffeePos)
        if (engine::Transform* hand = holdCoffeePos->PositionFor(recipe->DishType))
        {
            engine::Transform* dish = recipe->transform();
            // The plate's own move is over; the dish now goes with the hand.
            engine::Tweens::Kill(dish);
            dish->SetParent(hand, false);
            dish->SetLocalPosition(engine::Vector3::zero());
            dish->SetLocalRotation(engine::Quaternion::identity());
        }
    co_yield engine::WaitForSeconds{HOLD_SECONDS};
    // A customer can be handed a dish while still walking in, and that walk would fight the new
    // one over the same transform.
    StopTweens();
    CustomerSystem* system = associatedCustomerSystem.Get();
    if (!system || !system->leavePos) co_return;
    engine::Tweens::Position(transform(), system->leavePos->position(), TO_LEAVE_POS_SECONDS)
        .OnComplete(
            [self = engine::Ref(this)]
            {
                if (self) self->LeaveShop();
            });
    engine::Tweens::Rotation(transform(), system->leavePos->eulerAngles(), TURN_TO_LEAVE_SECONDS);
}

void CustomerController::LeaveShop()
{
    StopTweens();
    CustomerSystem* system = associatedCustomerSystem.Get();
    if (!system) return;
    if (system->customerLeaveShopPos)
    {
        engine::Tweens::Rotation(transform(), system->customerLeaveShopPos->eulerAngles(),
                                 TURN_TO_EXIT_SECONDS);
        engine::Tweens::Position(transform(), system->customerLeaveShopPos->position(), TO_EXIT_SECONDS)
            .OnComplete(
                [self = engine::Ref(this)]
                {
                    // The walk lasts five seconds, so the customer is checked again before use.
                    if (self) self->Despawn();
                });
    }
    // A replacement comes in whatever the line's length, and the line moves up.
    system->SpawnCustomer();
    system->MoveAllCustomersUpInQueue();
}

void CustomerController::Despawn()
{
    // The dish hangs under the hand by now, so it goes back to its pool before its parent does.
    if (drinkInHand) engine::ObjectPool::Despawn(drinkInHand.Get());
    drinkInHand = nullptr;
    engine::ObjectPool::Despawn(gameObject());
}

} // namespace Tazzaroll
