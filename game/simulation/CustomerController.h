#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class CustomerSystem;
class HoldCoffeePosController;
class Recipe;

// One customer of a station's line: takes a sold dish from the end plate, carries it away and
// leaves the café. Scenery only; the sale happened before.
class CustomerController : public engine::Behaviour
{
    ENGINE_COMPONENT(CustomerController, "Tazzaroll.CustomerController")
public:
    static constexpr const char* WALKING = "Walking";
    static constexpr const char* GRAB = "Grab";

    engine::Ref<HoldCoffeePosController> holdCoffeePos;
    engine::Ref<engine::Animator> anim;
    engine::Ref<CustomerSystem> associatedCustomerSystem;
    engine::Ref<engine::GameObject> drinkInHand;

    void GrabCoffee(Recipe* recipe);
    void LeaveShop();
    void Despawn();

    void SetWalking(bool walking);
    // Ends every walk and turn of the customer.
    void StopTweens();

private:
    engine::Routine GrabAndWalkAway(engine::Ref<Recipe> recipe);
};

} // namespace Tazzaroll
