#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace Tazzaroll
{

class CustomerController;
class Recipe;

// The line of customers at a station's counter: they walk in, queue, take the sold dishes from
// the end plate one at a time and walk out. The station enables it only while it is bought.
class CustomerSystem : public engine::Behaviour
{
    ENGINE_COMPONENT(CustomerSystem, "Tazzaroll.CustomerSystem")
public:
    // The spawn loop fills the line up to this many; a departure's replacement can make one more.
    static constexpr std::size_t LINE_FROM_SPAWNS = 3;
    static constexpr float SPAWN_SECONDS = 5.f;
    static constexpr float CORNER_SECONDS = 1.f;
    static constexpr float TURN_SECONDS = 1.f;
    static constexpr float TO_PLACE_SECONDS = 3.f;
    static constexpr float MOVE_UP_SECONDS = 0.5f;

    engine::Ref<engine::Transform> customerSpawnPos;
    std::vector<engine::Ref<engine::Transform>> customerLinePositions;
    engine::Ref<engine::Transform> customerCornerPos;
    engine::Ref<engine::Transform> customerLeaveShopPos;
    engine::Ref<engine::Transform> leavePos;
    std::vector<engine::Ref<CustomerController>> customersInLine;
    std::vector<engine::Ref<Recipe>> coffeesWaitingToBeGrabbed;
    bool readyToGrab = true;

    void SpawnCustomer();
    void MoveCustomerInLine(CustomerController* customer);
    void MoveToEndPos(CustomerController* customer);
    void MoveAllCustomersUpInQueue();
    void CheckCoffeeToBeGrabbed();
    void ReachedPos(CustomerController* customer);

    // Takes a dish off the plate; false when it was not waiting there.
    bool RemoveWaitingDish(const Recipe* recipe);
    void RemoveFromLine(const CustomerController* customer);

protected:
    void Start() override;
    void Update() override;

private:
    // Customers served since the station opened, for the log.
    int m_served = 0;

    engine::Routine SpawnLoop();
    engine::Routine WaitAndLetNextGrab();
};

} // namespace Tazzaroll
