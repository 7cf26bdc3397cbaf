/*
 * Runs a station's queue from two sides: a coroutine adds customers at intervals, while Update
 * pairs the first waiting dish with the first customer. Walking in is a chain of tweens, from
 * MoveCustomerInLine to MoveToEndPos to ReachedPos. The flag readyToGrab lets one handover run at
 * a time: it drops when a dish is given and rises again after the departing customer has called
 * MoveAllCustomersUpInQueue and the line has closed up. The order of customersInLine is the order
 * of service.
 */
#include "game/simulation/CustomerSystem.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/CustomerController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"

#include <algorithm>

namespace Tazzaroll
{

void CustomerSystem::Start()
{
    StartCoroutine(SpawnLoop());
}

void CustomerSystem::Update()
{
    CheckCoffeeToBeGrabbed();
}

engine::Routine CustomerSystem::SpawnLoop()
{
    while (true)
    {
        // Only this loop checks the length. With three in line, the front one leaves the list on
        // grabbing; if the loop adds one during the three seconds before LeaveShop, the
        // replacement spawned there makes four.
        if (customersInLine.size() < LINE_FROM_SPAWNS) SpawnCustomer();
        co_yield engine::WaitForSeconds{SPAWN_SECONDS};
    }
}

void CustomerSystem::SpawnCustomer()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || manager->customers.empty() || !customerSpawnPos) return;
    const auto& templates = manager->customers;
    const engine::GameObject* prefab =
        templates[engine::Random::Range(0, static_cast<int>(templates.size()))].Get();
    engine::GameObject* object =
        engine::ObjectPool::Spawn(prefab, customerSpawnPos->position(), engine::Quaternion::identity());
    CustomerController* customer = object ? object->GetComponent<CustomerController>() : nullptr;
    if (!customer) return;
    customersInLine.emplace_back(customer);
    // Set before the walk begins, as the customer finds its line and exit points through this
    // reference.
    customer->associatedCustomerSystem = this;
    // A pooled customer may come back from an earlier visit, so it starts with empty hands.
    customer->drinkInHand = nullptr;
    MoveCustomerInLine(customer);
}

void CustomerSystem::MoveCustomerInLine(CustomerController* customer)
{
    if (!customer || !customerCornerPos) return;
    customer->SetWalking(true);
    // Both references are checked on completion, since either object can be gone when the walk
    // ends.
    engine::Tweens::Position(customer->transform(), customerCornerPos->position(), CORNER_SECONDS)
        .OnComplete(
            [self = engine::Ref(this), customer = engine::Ref(customer)]
            {
                if (self && customer) self->MoveToEndPos(customer.Get());
            });
    engine::Tweens::Rotation(customer->transform(), customerCornerPos->eulerAngles(), TURN_SECONDS);
}

void CustomerSystem::MoveToEndPos(CustomerController* customer)
{
    // With an empty line or no places, the unsigned minimum less one would wrap to a huge index.
    if (!customer || customerLinePositions.empty() || customersInLine.empty()) return;
    // The load check gives the line a place for its longest length; past it they share the last.
    const std::size_t index = std::min(customersInLine.size(), customerLinePositions.size()) - 1;
    // The place follows from the line's length on reaching the corner: two in line gives index 1,
    // and four in line with three places gives min(4, 3) - 1 = 2.
    engine::Transform* place = customerLinePositions[index].Get();
    if (!place) return;
    engine::Tweens::Position(customer->transform(), place->position(), TO_PLACE_SECONDS)
        .OnComplete(
            [self = engine::Ref(this), customer = engine::Ref(customer)]
            {
                if (self && customer) self->ReachedPos(customer.Get());
            });
    engine::Tweens::Rotation(customer->transform(), place->eulerAngles(), TURN_SECONDS);
}

void CustomerSystem::ReachedPos(CustomerController* customer)
{
    if (customer) customer->SetWalking(false);
}

void CustomerSystem::MoveAllCustomersUpInQueue()
{
    // Position in the list decides the place, so customer k goes to place k; customers beyond the
    // last place are left as they are.
    for (std::size_t k = 0; k < customersInLine.size() && k < customerLinePositions.size(); ++k)
    {
        CustomerController* customer = customersInLine[k].Get();
        engine::Transform* place = customerLinePositions[k].Get();
        if (!customer || !place) continue;
        // Unfinished walk-in tweens would otherwise pull against the move up.
        customer->StopTweens();
        customer->SetWalking(true);
        engine::Tweens::Position(customer->transform(), place->position(), MOVE_UP_SECONDS);
        engine::Tweens::Rotation(customer->transform(), place->eulerAngles(), MOVE_UP_SECONDS);
    }
    StartCoroutine(WaitAndLetNextGrab());
}

engine::Routine CustomerSystem::WaitAndLetNextGrab()
{
    // Waits exactly as long as the move-up tweens, so the walking animation stops as they end and
    // no dish is handed over before the line has closed up.
    co_yield engine::WaitForSeconds{MOVE_UP_SECONDS};
    for (auto& customer : customersInLine)
        if (customer) customer->SetWalking(false);
    readyToGrab = true;
}

void CustomerSystem::CheckCoffeeToBeGrabbed()
{
    // Dishes gone from the plate by other ways (their pool took them back) wait no longer.
    std::erase_if(coffeesWaitingToBeGrabbed, [](const engine::Ref<Recipe>& dish)
                  { return !dish || !dish->gameObject()->activeInHierarchy(); });
    // Dropping dead references first means front() below is a living customer.
    std::erase_if(customersInLine, [](const engine::Ref<CustomerController>& customer) { return !customer; });
    if (!readyToGrab || coffeesWaitingToBeGrabbed.empty() || customersInLine.empty()) return;
    // Lowered before the handover, so the next frame's Update cannot give a second dish while this
    // customer is still leaving.
    readyToGrab = false;
    Recipe* dish = coffeesWaitingToBeGrabbed.front().Get();
    coffeesWaitingToBeGrabbed.erase(coffeesWaitingToBeGrabbed.begin());
    customersInLine.front()->GrabCoffee(dish);
    ++m_served;
    if (const auto* track = gameObject()->GetComponent<TrackSystem>())
        engine::Log::Info("Customer served at station ", track->trackID, " (", m_served, " served)");
}

bool CustomerSystem::RemoveWaitingDish(const Recipe* recipe)
{
    // Matches by identity, not by kind of dish, so an equal dish waiting beside it stays.
    const auto found =
        std::find_if(coffeesWaitingToBeGrabbed.begin(), coffeesWaitingToBeGrabbed.end(),
                     [recipe](const engine::Ref<Recipe>& dish) { return dish.Get() == recipe; });
    if (found == coffeesWaitingToBeGrabbed.end()) return false;
    coffeesWaitingToBeGrabbed.erase(found);
    return true;
}

void CustomerSystem::RemoveFromLine(const CustomerController* customer)
{
    std::erase_if(customersInLine, [customer](const engine::Ref<CustomerController>& entry)
                  { return entry.Get() == customer; });
}

} // namespace Tazzaroll
