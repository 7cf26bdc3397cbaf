#pragma once

#include <string>
#include <string_view>

namespace engine
{
class Object;
}

namespace Tazzaroll
{

// The tutorial's steps. The names are part of the persisted keys: keep their spelling.
enum class FTUEType
{
    TapToMoveFTUE = 0,
    TapAndHoldToSpeedUpFTUE = 1,
    TipBarFTUE = 2,
    UpgradeStationFTUE = 3,
    UnlockMachineFTUE = 4,
    RVLoopSpeedFTUE = 5,
    AutoCupFTUE = 6,
    UpgradeLoopMultipliesPrice = 7,
    UpgradeMachine = 8,
    UpgradeMachine2 = 9,
    SwipeEnableFTUE = 10,
    SaveUpToUnlockNewRecipes = 11,
    CompleteOrdersFTUE = 12,
    QuestUnlockedFTUE = 13,
    ClaimFirstQuest = 14,
    SkillFTUE = 15,
    SkillFTUE2 = 16,
    SkillFTUE3 = 17,
    UnlockedMachineQuestFTUE = 18,
    UnlockedMachineQuestMenuButtonFTUE = 19,
    UnlockVanButtonFTUE = 20,
    ShopFTUE = 21,
    ShopButtonFTUE = 22,
    SleeveShop = 23,
    AdPassFTUE = 24,
    BrewLadderFTUE = 25,
    CupCounterFTUE = 26,
    AutoCupsGlobalFTUE = 27,
    RVLoopSpeedGlobalFTUE = 28,
    LeaderboardFTUE = 29,
};
inline constexpr int FTUE_TYPE_COUNT = 30;
std::string_view FTUETypeName(FTUEType type);
inline constexpr const char* KEY_SHOWN_FTUE_PREFIX = "Shown FTUE";
// "Shown FTUE" + the type's name, no separator: 1 once the step went up.
std::string ShownFTUEKey(FTUEType type);

// What the game asks of the tutorial when play reaches a step's moment. The café, the boosters,
// the race and the interface all ask here; the tutorial's director (game/tutorial/) installs
// itself while it lives, and without it there is no one to ask.
class ITutorial
{
public:
    virtual void TryShowFTUE(FTUEType ftueType) = 0;
    // The same request without the seen-before test; queues at the head when nextInQueue is set,
    // and queues nothing otherwise.
    virtual void TryShowFTUE(FTUEType ftueType, bool nextInQueue) = 0;
    virtual void TryCloseFTUE(FTUEType ftueType) = 0;
    virtual bool IsFTUEUp(FTUEType ftueType) const = 0;
    virtual bool CheckShownFTUE(FTUEType ftueType) const = 0;
    // Whether the step is waiting or up.
    virtual bool IsFTUEQueued(FTUEType ftueType) const = 0;
    virtual void RemoveFTUEFromQueue(FTUEType ftueType) = 0;
    // For the developer hooks that show a step again: its key and the director's record of it.
    virtual void ForgetShownFTUE(FTUEType ftueType) = 0;
    // Set while the cup-counter step is up: a counter tap then opens the free restock.
    virtual bool RestockTapFTUEUp() const = 0;

    // The director installed, null once it is gone.
    static ITutorial* Current();
    static void Install(ITutorial* tutorial, const engine::Object* owner);
    static void Uninstall(const ITutorial* tutorial);

protected:
    ~ITutorial() = default;
};

} // namespace Tazzaroll
