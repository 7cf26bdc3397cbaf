#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class Recipe;
class TrackSystem;

// A cup spawner beside a loop: makes the station's dishes one at a time; once a dish has left
// for the belt it fills its circular timer and makes the next.
class CoffeeCupSpawnPos : public engine::Behaviour
{
    ENGINE_COMPONENT(CoffeeCupSpawnPos, "Tazzaroll.CoffeeCupSpawnPos")
public:
    // The dish joins the waiting queue this long after it was made.
    static constexpr float HAND_OVER_SECONDS = 0.2f;
    static constexpr float CONFETTI_HEIGHT = 0.2f;
    static constexpr float CONFETTI_SECONDS = 3.f;

    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<engine::Transform> cupSpawnPos;
    engine::Ref<engine::GameObject> recipeToSpawn;
    engine::Ref<engine::GameObject> m_goldenCup;
    engine::Ref<engine::GameObject> timerGO;
    engine::Ref<engine::Image> timerFill;
    float timerSpeed = 0.f;
    engine::Ref<engine::GameObject> upgradedConfetti;
    bool spawning = false;
    bool unlocked = false;

    void SpawnFoodOrDrink();
    void CupTaken();
    int GetAmountOtherCupsSpawning() const;
    void SpawnUpgradedVFX();
    void AddGoldenCup(engine::GameObject* golden);

protected:
    void Start() override;

private:
    engine::Routine WaitAndSpawnFoodOrDrink();
    engine::Routine WaitForAnimationAndAddFoodOrDrinkItem(engine::Ref<Recipe> dish);
    // Cups left in the station's stock.
    int StockLeft() const;
    engine::Routine Timer();
};

} // namespace Tazzaroll
