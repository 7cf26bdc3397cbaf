#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "settings/sections/Economy.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Text;
} // namespace engine

namespace VTAudio
{
struct AudioClipReference;
class AudioSoundList;
} // namespace VTAudio

namespace Tazzaroll
{

class CoffeeCupSpawnPos;
class FauxSplineFollower;
class TrackSystem;

// The base of every dish: the links to its station, spawner and carrier, its price and price
// text, the price rule of the machine steps, the golden-dish price and the sale.
class Recipe : public engine::Behaviour, public engine::ITriggerListener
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

    // The station's speed factor now; durations of steps are constants divided by it.
    float Speed() const;
    // The upgrade level of the machine on `machine`, 0 when it carries none.
    static int MachineLevelOf(const engine::GameObject* machine);

protected:
    using Clip = VTAudio::AudioClipReference VTAudio::AudioSoundList::*;

    // One recipe step: the machine tag that triggers it, its once-flag (none: it runs on every
    // pass) and what it does with the machine met.
    template <typename Dish> struct Step
    {
        std::string_view tag;
        bool Dish::*flag;
        void (Dish::*run)(engine::GameObject& machine);
    };

    // Runs, in table order, every step whose tag the machine carries and whose flag is clear;
    // the flag is set before the step runs.
    template <typename Dish, std::size_t N>
    static void RunSteps(Dish& dish, const std::array<Step<Dish>, N>& steps, engine::GameObject& machine)
    {
        for (const Step<Dish>& step : steps)
        {
            if (machine.tag() != step.tag) continue;
            if (step.flag)
            {
                if (dish.*step.flag) continue;
                dish.*step.flag = true;
            }
            (dish.*step.run)(machine);
        }
    }

    // The dish kind's own audio channel.
    int dishChannel = 0;

    // Adds entry k of the station's machine adds, priced with the machine's level read now.
    void AddStepPrice(int k, const engine::GameObject* machine);
    // Adds entry k, priced with a machine level read earlier.
    void AddStepPriceAtLevel(int k, int machineLevel);
    // The same after `seconds`, the level read when the price is added.
    engine::Routine WaitAndAddStepPrice(int k, float seconds, engine::Ref<engine::GameObject> machine);
    // The same after `seconds`, with the entry and the machine's level read now.
    void AddStepPriceLater(int k, float seconds, const engine::GameObject* machine);
    // A one-shot of the catalogue's clip on the dish's channel.
    void PlayStepSound(Clip clip) const;

    void OnDisable() override;

private:
    engine::Routine WaitAndDespawn();
    void MoveTo(const engine::Vector3& target, float seconds, std::function<void()> onComplete);
    void ShowPrice();
};

} // namespace Tazzaroll
