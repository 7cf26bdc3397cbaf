#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"
#include "game/simulation/Recipe.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class Material;
class Renderer;
class Spline;
class SplineFollower;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class CoffeeCupSpawnPos;
class CupResourceController;
class CustomerSystem;
class FauxSplineFollower;
class Machine;
class TrackSystem;
class UnlockableMachineController;

// The in-world HUD holder of a station: the extra spawners and their unlock buttons.
class TrackSystemInWorldHUD : public engine::Behaviour
{
    ENGINE_COMPONENT(TrackSystemInWorldHUD, "Tazzaroll.TrackSystemInWorldHUD")
public:
    std::vector<engine::Ref<UnlockableMachineController>> cupSpawnUnlocks;
    std::vector<engine::Ref<CoffeeCupSpawnPos>> cupSpawners;
    engine::Ref<TrackSystem> trackSystem;
};

// One station: a closed conveyor loop making one recipe. It owns the dishes waiting at its
// spawners and riding its belt, the belt speed in its normal, held and boosted states, the
// station level and the price tables the dishes read, the boosters, and the touch rules of the
// selected station: a short tap puts the oldest waiting dish on the belt behind the last one, a
// longer press speeds the belt up until it is released.
class TrackSystem : public engine::Behaviour
{
    ENGINE_COMPONENT(TrackSystem, "Tazzaroll.TrackSystem")
public:
    enum class DishType
    {
        HotCup = 0,
        IceCup = 1,
        Plate = 2,
        Bowl = 3,
    };
    static std::optional<DishType> DishTypeFromName(std::string_view name);

    static constexpr const char* KEY_STATION_LEVEL = "Station Level";
    static constexpr const char* KEY_NEW_CUP_SPEED = "New Cup Speed";
    static constexpr float CUP_SPAWN_SPEED_PER_LEVEL = 0.08f;
    static constexpr float BOOST_FACTOR = 5.f;
    static constexpr float HOLD_TO_SPEED_UP = 0.1f;
    static constexpr float TAP_LONGEST = 0.2f;
    static constexpr float JUMP_POWER = 0.1f;
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float MONEY_BLAST_SECONDS = 3.f;

    // Identity and look.
    int trackID = 0;
    int stationLevel = 0;
    float stationLevelIncrementalPriceFactor = 0.5f;
    std::string nameOfRecipe;
    Recipe::RecipeType recipeType = Recipe::RecipeType::Latte;
    int m_soundChannel = 0;
    DishType dishType = DishType::HotCup;
    bool RvGoldenCup = false;
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> lockedVersion;
    engine::Ref<engine::GameObject> unlockedVersion;
    std::vector<std::shared_ptr<engine::Material>> trackMaterialsByLevel;
    std::vector<std::shared_ptr<engine::Material>> trackRimMaterialByLevel;
    std::vector<engine::Ref<engine::Renderer>> trackRenderersToChange;
    std::vector<engine::Ref<engine::Renderer>> trackRimRenderersToChange;
    bool isLocked = false;

    // Templates and places.
    engine::Ref<engine::GameObject> recipeToSpawn;
    engine::Ref<engine::GameObject> recipeToSpawnGolden;
    engine::Ref<engine::SplineFollower> spawnCupPos;
    engine::Ref<engine::Spline> trackSpline;
    engine::Ref<engine::Transform> sendOffCorner;
    engine::Ref<engine::Transform> sendOffEndTarget;
    engine::Ref<engine::Transform> moneySpawnPos;
    engine::Ref<engine::GameObject> moneyBlast;
    std::shared_ptr<engine::SharedFloat> money;
    engine::Ref<TrackSystemInWorldHUD> _trackSystemInWorldHUD;
    // The station's customers; sold dishes wait for them on the end plate.
    engine::Ref<CustomerSystem> customerSystem;
    std::vector<engine::Ref<UnlockableMachineController>> stationMachineUnlocks;
    std::vector<engine::Ref<Machine>> stationMachines;

    // Prices, shared with the café's price data.
    std::shared_ptr<const std::vector<float>> basePricePerStationUpgradeLevel;
    std::shared_ptr<const std::vector<float>> baseValueAddedPerMachine;

    // Dishes.
    std::vector<engine::Ref<Recipe>> availableCups;
    std::vector<engine::Ref<FauxSplineFollower>> _splineFollowersActive;
    engine::Ref<FauxSplineFollower> lastCupSplineFollower;

    // Input and timing.
    float timeHeld = 0.f;
    float timeSinceLastCupSpawn = 0.f;
    float timeToWaitTillNextCupMove = 0.f;
    bool useDistanceInsteadOfPercentBetweenCups = false;
    double percentDifferenceBetweenCups = 0;
    float distanceBetweenCups = 0.f;
    std::pair<double, double> spawnRange1;
    std::pair<double, double> spawnRange2;
    std::pair<double, double> rangeToIgnoreLastCup;
    bool ignoreRange2 = false;

    // Speed.
    bool speedingTrackUp = false;
    float speedWhileNormal = 0.f;
    float speedWhileSpedUp = 0.f;
    float speedWhileBoosted = 0.f;
    float currentTrackSpeed = 1.f;
    float trackSpeedMultiplierPerLevel = 0.5f;
    bool autoSpawnEnabled = false;
    bool rvSpeedBoosted = false;
    std::vector<engine::Ref<FauxSplineFollower>> arrows;
    std::vector<engine::Ref<engine::SplineFollower>> arrowSplineFollowers;
    std::vector<engine::Ref<engine::Animator>> animsToSpeedUp;
    std::vector<engine::Ref<engine::Animator>> arrowAnims;
    std::string playerPrefsSuffix;

    TrackSystem() = default;
    TrackSystem(const TrackSystem&) = delete;

    void SetBeltSpeed();
    void SpeedUpTrack();
    void SlowBackDownTrack();
    void SetAnimsSpeed();
    void SetSpeedSplineFollower(FauxSplineFollower* carrier);
    void SetSpeedSplineFollowersWhileBoosted();
    void MoveCupToBelt();
    void CalculatePosition(double lastPercent);
    void SpawnCupAndPutItInPosition(bool setPercent, double newPercent);
    // The last placed dish's percent over the whole loop.
    double GetDistanceTravelled() const;
    void SetNewCupSpawnPos(engine::GameObject* dish, FauxSplineFollower* carrier);
    void AddCash(float cashAmount);
    void CheckRemoveLastSplineFollower(FauxSplineFollower* carrier);
    void SetLocked(bool locked);
    void UpdateIncomeUpgradeLevel();
    void UpgradeStationLevel();
    void UpdateCupSpawns();
    void UpgradeCupSpawns();
    void EnableAutoCupPlacement();
    void DisableAutoCups();
    void EnableSpeedBoost();
    void DisableSpeedBoost();
    void CheckForPermanentRvBoostStatus();
    // Logs how many of the station's machine buttons are unlocked.
    void CheckAllMachinesUnlocked();
    int GetTrackID() const { return trackID; }
    // The cup stock on this station's HUD bar, or none without the interface.
    CupResourceController* GetCupCounter() const;
    void PurchaseCupResource();
    void RestockCups();
    void SetTrackID(int id) { trackID = id; }

    // The belt-speed skill's level and value (1 and 1.5 without a skills manager).
    int BeltSkillLevel() const;
    float BeltSkillValue() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetCarrierSpeeds(float speed);
    void Jump(Recipe& dish, FauxSplineFollower& carrier);
    // The fill speed the spawner template was authored with, before cup-spawn upgrades.
    std::vector<float> m_authoredTimerSpeeds;
};

} // namespace Tazzaroll
