/*
 * Runs a spawner's cycle: make a dish, hand it to the station's queue, refill the timer once the
 * dish is taken, make the next. Start makes the first dish without the timer; later ones come
 * through CupTaken, which starts Timer. Each dish made takes a cup from a stock the station's
 * spawners share, so Timer also reckons with the others that are already refilling.
 */
#include "game/simulation/CoffeeCupSpawnPos.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/progression/GoldenCupValues.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackSystem.h"

#include <limits>

namespace Tazzaroll
{

void CoffeeCupSpawnPos::Start()
{
    _trackSystem = gameObject()->GetComponentInParent<TrackSystem>(true);
    unlocked = true;
    StartCoroutine(WaitAndSpawnFoodOrDrink());
}

engine::Routine CoffeeCupSpawnPos::WaitAndSpawnFoodOrDrink()
{
    co_yield engine::WaitForEndOfFrame{};
    SpawnFoodOrDrink();
}

void CoffeeCupSpawnPos::SpawnFoodOrDrink()
{
    GoldenCupValues* golden = GoldenCupValues::Instance();
    const bool isGolden =
        golden && m_goldenCup && golden->CanSpawnGoldenCup(_trackSystem && _trackSystem->RvGoldenCup);
    const engine::GameObject* dishTemplate = isGolden ? m_goldenCup.Get() : recipeToSpawn.Get();
    if (!dishTemplate) return;
    const engine::Vector3 at = cupSpawnPos ? cupSpawnPos->position() : transform()->position();
    engine::GameObject* dishObject =
        engine::ObjectPool::Spawn(dishTemplate, at, engine::Quaternion::identity());
    if (!dishObject) return;
    Recipe* dish = dishObject->GetComponent<Recipe>();
    if (!dish) return;
    // A pooled dish may carry values from its last use, so owner, station and price are set at
    // each spawn. The golden multiplier comes after the base price it applies to.
    dish->_cupSpawnPos = this;
    dish->trackSystem = _trackSystem;
    dish->SetBasePrice();
    if (isGolden) dish->GoldenCupPriceMultiplier(golden->GoldenCupValueMultiplier());
    // Every dish made uses one cup of the station's stock.
    if (CupResourceController* stock = _trackSystem ? _trackSystem->GetCupCounter() : nullptr)
        stock->DecreaseResourceByOne();
    StartCoroutine(WaitForAnimationAndAddFoodOrDrinkItem(dish));
}

engine::Routine CoffeeCupSpawnPos::WaitForAnimationAndAddFoodOrDrinkItem(engine::Ref<Recipe> dish)
{
    co_yield engine::WaitForSeconds{HAND_OVER_SECONDS};
    // Dish and station are checked again because either may have gone during the wait.
    if (dish && _trackSystem) _trackSystem->availableCups.push_back(dish);
}

void CoffeeCupSpawnPos::CupTaken()
{
    if (gameObject()->activeInHierarchy()) StartCoroutine(Timer());
}

int CoffeeCupSpawnPos::StockLeft() const
{
    // Without a cup stock (no interface) the spawners are not limited.
    const CupResourceController* stock = _trackSystem ? _trackSystem->GetCupCounter() : nullptr;
    // The largest int keeps both waits in Timer from holding a spawner back.
    return stock ? stock->resourceCount : std::numeric_limits<int>::max();
}

engine::Routine CoffeeCupSpawnPos::Timer()
{
    if (StockLeft() <= 0)
        engine::Log::Info("Cup spawner ", gameObject()->name(), " of station ",
                          _trackSystem ? _trackSystem->trackID : -1, " waits for cups");
    while (StockLeft() <= 0)
        co_yield engine::WaitForSeconds{engine::Time::deltaTime()};
    // Each spawner already refilling will use one cup. With 2 cups left and 2 others refilling
    // this one waits; with 1 other it goes on.
    while (GetAmountOtherCupsSpawning() >= StockLeft())
        co_yield engine::WaitForSeconds{engine::Time::deltaTime()};
    if (timerGO) timerGO->SetActive(true);
    // Set only after the waits: two spawners waiting for the same last cup would otherwise count
    // each other and both wait for good.
    spawning = true;
    float fill = timerFill ? timerFill->fillAmount() : 0.f;
    while (fill < 1.f)
    {
        const float dt = TimeManager::DeltaTime();
        // The fill runs from 0 to 1, so a timerSpeed of 0.5 takes two seconds; the speed must be
        // above zero for the loop to end.
        fill += dt * timerSpeed;
        if (timerFill) timerFill->SetFillAmount(fill);
        co_yield engine::WaitForSeconds{dt};
    }
    SpawnFoodOrDrink();
    if (timerGO) timerGO->SetActive(false);
    if (timerFill) timerFill->SetFillAmount(0.f);
    spawning = false;
}

int CoffeeCupSpawnPos::GetAmountOtherCupsSpawning() const
{
    // Without the station's HUD there is no list of spawners, and none are counted.
    if (!_trackSystem || !_trackSystem->_trackSystemInWorldHUD) return 0;
    int count = 0;
    for (const auto& spawner : _trackSystem->_trackSystemInWorldHUD->cupSpawners)
        if (spawner && spawner.Get() != this && spawner->unlocked && spawner->spawning) ++count;
    return count;
}

void CoffeeCupSpawnPos::SpawnUpgradedVFX()
{
    if (!upgradedConfetti) return;
    const engine::Vector3 at = transform()->position() + engine::Vector3(0.f, CONFETTI_HEIGHT, 0.f);
    // The confetti goes back to the pool after its delay, so the caller need not keep track of it.
    if (engine::GameObject* confetti =
            engine::ObjectPool::Spawn(upgradedConfetti.Get(), at, engine::Quaternion::identity()))
        engine::ObjectPool::Despawn(confetti, CONFETTI_SECONDS);
}

void CoffeeCupSpawnPos::AddGoldenCup(engine::GameObject* golden)
{
    m_goldenCup = golden;
}

} // namespace Tazzaroll
