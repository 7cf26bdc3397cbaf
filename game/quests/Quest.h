#pragma once

#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tazzaroll
{

// One quest definition of a pool. Its name is the title the player reads, shown as it stands.
// The progress lives on the definition itself: a slot fills it from the store and the progress
// hooks change it.
class Quest
{
public:
    enum class ActionType
    {
        DeliverXOrders = 0,
        SpendXCash = 1,
        EarnXCash = 2,
        finishedCafePopUpUpgradeMachineToLevelX = 3,
        MaxAllMachineLevels = 4,
        DecorateXItems = 5,
        UnlockXStations = 6,
        CompleteXStores = 7,
        HoldDownXSeconds = 8,
        UpgradeStationToLevelX = 9,
        UpgradeMachineToLevelX = 10,
        UnlockMachine = 11,
    };

    enum class RewardType
    {
        CoffeeCoin = 0,
        Cash = 1,
    };

    static std::string_view NameOf(ActionType type);
    static std::optional<ActionType> ActionTypeFromName(std::string_view name);
    static std::string_view NameOf(RewardType type);
    static std::optional<RewardType> RewardTypeFromName(std::string_view name);

    std::string name;
    std::int32_t amountTotalRequiredToComplete = 0;
    float amountDoneSoFar = 0.f;
    ActionType actionType = ActionType::DeliverXOrders;
    RewardType rewardType = RewardType::CoffeeCoin;
    std::int32_t rewardAmount = 0;
    bool anyMachine = true;
    Machine::MachineType machineType = Machine::MachineType{};
    bool anyStation = true;
    Recipe::RecipeType stationRecipeType = Recipe::RecipeType::Bagel;
};

} // namespace Tazzaroll
