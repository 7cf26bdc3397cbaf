#pragma once

#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"

namespace engine
{
class Object;
}

namespace Tazzaroll
{
class TrackSystem;

// What play does towards the quests: the café, the upgrades and the van record here, and the
// quests manager (game/quests/) installs itself while it lives.
class IQuestProgress
{
public:
    virtual void DeliveredOrder() = 0;
    virtual void SpentCash(float cashSpent) = 0;
    virtual void EarnedCash(float cashEarned) = 0;
    virtual void UpgradeMachine() = 0;
    virtual void SetVanDecoration() = 0;
    virtual void PurchaseStation(Recipe::RecipeType recipeType) = 0;
    virtual void CompleteCafe() = 0;
    virtual void AddTimeHeld(float deltaTime) = 0;
    virtual void UpgradeStationLevel(Recipe::RecipeType recipeType) = 0;
    virtual void UnlockMachine(const TrackSystem& machineTrackSystem, Machine::MachineType machineType) = 0;

    // The quests installed, null once they are gone.
    static IQuestProgress* Current();
    // The same, but null in an event café, where play counts towards no quest.
    static IQuestProgress* InNormalCafe();
    static void Install(IQuestProgress* quests, const engine::Object* owner);
    static void Uninstall(const IQuestProgress* quests);

protected:
    ~IQuestProgress() = default;
};

} // namespace Tazzaroll
