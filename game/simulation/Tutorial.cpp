/*
 * Turns tutorial steps into the names and preference keys they are stored under, and keeps the one
 * access point through which the game reaches the installed tutorial.
 */
#include "game/simulation/Tutorial.h"

#include "game/glue/Installed.h"

#include <array>

namespace Tazzaroll
{

namespace
{
// Indexed by the enum's value, so the order must match FTUEType. A new step needs its name at the
// same position and a higher FTUE_TYPE_COUNT.
constexpr std::array<std::string_view, FTUE_TYPE_COUNT> TYPE_NAMES{
    "TapToMoveFTUE",
    "TapAndHoldToSpeedUpFTUE",
    "TipBarFTUE",
    "UpgradeStationFTUE",
    "UnlockMachineFTUE",
    "RVLoopSpeedFTUE",
    "AutoCupFTUE",
    "UpgradeLoopMultipliesPrice",
    "UpgradeMachine",
    "UpgradeMachine2",
    "SwipeEnableFTUE",
    "SaveUpToUnlockNewRecipes",
    "CompleteOrdersFTUE",
    "QuestUnlockedFTUE",
    "ClaimFirstQuest",
    "SkillFTUE",
    "SkillFTUE2",
    "SkillFTUE3",
    "UnlockedMachineQuestFTUE",
    "UnlockedMachineQuestMenuButtonFTUE",
    "UnlockVanButtonFTUE",
    "ShopFTUE",
    "ShopButtonFTUE",
    "SleeveShop",
    "AdPassFTUE",
    "BrewLadderFTUE",
    "CupCounterFTUE",
    "AutoCupsGlobalFTUE",
    "RVLoopSpeedGlobalFTUE",
    "LeaderboardFTUE",
};

Installed<ITutorial> s_tutorial;
} // namespace

std::string_view FTUETypeName(FTUEType type)
{
    // A negative value becomes a huge index in the cast, so the one upper bound check also gives
    // it an empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < TYPE_NAMES.size() ? TYPE_NAMES[index] : std::string_view{};
}

std::string ShownFTUEKey(FTUEType type)
{
    // RVLoopSpeedFTUE gives "Shown FTUERVLoopSpeedFTUE", the same text as
    // TrackUpgradesController::KEY_SHOWN_LOOP_SPEED.
    return std::string(KEY_SHOWN_FTUE_PREFIX).append(FTUETypeName(type));
}

ITutorial* ITutorial::Current()
{
    return s_tutorial.Get();
}

void ITutorial::Install(ITutorial* tutorial, const engine::Object* owner)
{
    s_tutorial.Install(tutorial, owner);
}

void ITutorial::Uninstall(const ITutorial* tutorial)
{
    s_tutorial.Uninstall(tutorial);
}

} // namespace Tazzaroll
