/*
 * Translates the quest enums to and from the names used in the quest data. Both directions share
 * one table per enum, in which a name's position is the enumerator's numeric value.
 */
#include "game/quests/Quest.h"

#include <array>

namespace Tazzaroll
{

namespace
{
// The order must follow ActionType's values: "UnlockXStations" sits at index 6 because its
// enumerator is 6. A new action needs its name at the matching index and a larger array size.
constexpr std::array<std::string_view, 12> ACTION_NAMES = {
    "DeliverXOrders",
    "SpendXCash",
    "EarnXCash",
    "finishedCafePopUpUpgradeMachineToLevelX",
    "MaxAllMachineLevels",
    "DecorateXItems",
    "UnlockXStations",
    "CompleteXStores",
    "HoldDownXSeconds",
    "UpgradeStationToLevelX",
    "UpgradeMachineToLevelX",
    "UnlockMachine",
};

constexpr std::array<std::string_view, 2> REWARD_NAMES = {"CoffeeCoin", "Cash"};

template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

// A value outside the table, including a negative one that wraps to a huge index, gives an empty
// name.
template <typename Enum, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}
} // namespace

std::string_view Quest::NameOf(ActionType type)
{
    return NameIn(ACTION_NAMES, type);
}

std::optional<Quest::ActionType> Quest::ActionTypeFromName(std::string_view name)
{
    return FromName<ActionType>(ACTION_NAMES, name);
}

std::string_view Quest::NameOf(RewardType type)
{
    return NameIn(REWARD_NAMES, type);
}

std::optional<Quest::RewardType> Quest::RewardTypeFromName(std::string_view name)
{
    return FromName<RewardType>(REWARD_NAMES, name);
}

} // namespace Tazzaroll
