#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "settings/sections/Economy.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Text;
} // namespace engine

namespace Tazzaroll
{

class CoffeeCupSpawnPos;
class FauxSplineFollower;
class TrackSystem;

// The base of every dish: the links to its station, spawner and carrier, its price and price
// text, the price rule of the machine steps, the golden-dish price and the sale.
class Recipe : public engine::Behaviour
{
    ENGINE_COMPONENT(Recipe, "Tazzaroll.Recipe")
public:
    enum class RecipeType
    {
        Bagel = 0,
        Brownie = 1,
        BubbleTea = 2,
        ChocolateMilkshake = 3,
        Latte = 4,
        DalgonaCoffee = 5,
        Donut = 6,
        HotChocolate = 7,
        IcedCaramelLatte = 8,
        IcedCoffee = 9,
        IcedCreamSundae = 10,
        IcedPineappleTea = 11,
        MangoSmoothie = 12,
        OrangeSmoothie = 13,
        PeanutButterSmoothie = 14,
        SmoothieBowl = 15,
    };
    static std::optional<RecipeType> RecipeTypeFromName(std::string_view name);
    static std::string_view NameOf(RecipeType type);

    // How long a sold dish waits on the end plate for a customer before it goes back to its pool.
    static constexpr float DESPAWN_SECONDS = 5.f;
    static constexpr int MONEY_IN_CHANNEL = 4;

    engine::Ref<CoffeeCupSpawnPos> _cupSpawnPos;
    engine::Ref<TrackSystem> trackSystem;
    engine::Ref<FauxSplineFollower> _splineFollower;
    float price = 0.f;
    engine::Ref<engine::Text> priceText;
    bool recipeDone = false;
    engine::Vector3 spawnCashFXOffset;
    engine::Vector3 priceTextOriginalSize{1.f, 1.f, 1.f};
    int DishType = 0; // TrackSystem::DishType
    std::optional<VTGameSettings::EarningsRvSettings> m_earningsRvSettings;
    bool m_isGolden = false;
    RecipeType recipeType = RecipeType::Latte;
    // Set while the sold dish waits on the end plate.
    bool waitingToBeGrabbed = false;

    // The price text's form of a price: two decimals, invariant.
    static std::string PriceText(float value);

    void SetBasePrice();
    void GoldenCupPriceMultiplier(float percentage);
    void CheckForMinimumGoldenCupValue();
    void AddPrice(float amount, int machineLevel);
    engine::Routine WaitAndIncreasePrice(float priceToAdd, float timeToWait, int machineLevel);
    void UpdatePrice();
    // Placement on the belt tells the spawner that its dish has left.
    virtual void TakeCup();
    void CheckSendOff();
    void SendOffRecipe();
    void MoveToCorner();
    void MoveToEndPlate();

protected:
    void OnDisable() override;

private:
    engine::Routine WaitAndDespawn();
    void MoveTo(const engine::Vector3& target, float seconds, std::function<void()> onComplete);
    void ShowPrice();
};

} // namespace Tazzaroll
