#include "game/brewladder/BrewLadderController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/brewladder/BrewLadderPanelController.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

engine::Ref<BrewLadderController> BrewLadderController::instance;

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { BrewLadderController::instance = nullptr; }), true);

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}
} // namespace

std::string BrewLadderController::ClaimKey(bool free, int level)
{
    return std::string(free ? KEY_FREE_CLAIMED : KEY_PREMIUM_CLAIMED) + std::to_string(level);
}

bool BrewLadderController::RewardUnclaimed(int tier, int level)
{
    // A reached level above the ten on show has no record yet, so it always counts.
    for (int k = tier + 1; k <= level; ++k)
        if (Prefs().GetInt(ClaimKey(true, k)) != 1) return true;
    return false;
}

void BrewLadderController::Awake()
{
    (void)s_resetRegistered;
    instance = this;
    currentLevelXP = Prefs().GetInt(KEY_CURRENT_XP);
    currentBrewLadderLevel = Prefs().GetInt(KEY_LEVEL);
    currentLevelTier = Prefs().GetInt(KEY_LEVEL_TIER);
    ComputeTarget();
}

void BrewLadderController::OnEnable()
{
    // Back from a disable: the recipes count again.
    if (m_started) Subscribe();
}

void BrewLadderController::Start()
{
    m_started = true;
    Subscribe();
    InitializeBrewLadder();
}

void BrewLadderController::OnDisable()
{
    Unsubscribe();
}

void BrewLadderController::OnDestroy()
{
    Unsubscribe();
    if (instance.Get() == this) instance = nullptr;
}

void BrewLadderController::Subscribe()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || m_recipeToken) return;
    engine::Ref<BrewLadderController> self(this);
    m_recipeToken = manager->completedRecipe.Add(
        [self]
        {
            if (self) self->CompletedRecipe();
        },
        this);
}

void BrewLadderController::Unsubscribe()
{
    if (!m_recipeToken) return;
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
        manager->completedRecipe.Remove(m_recipeToken);
    m_recipeToken = {};
}

void BrewLadderController::ComputeTarget()
{
    totalXPToPassLevel = baseXPToPassLevel + amountXPToAddPerLevel * currentBrewLadderLevel;
}

void BrewLadderController::InitializeBrewLadder()
{
    currentBrewLadderLevel = Prefs().GetInt(KEY_LEVEL);
    ComputeTarget();
}

void BrewLadderController::CompletedRecipe()
{
    currentLevelXP += amountXPToAddPerCup;
    // A target that is not positive never levels up rather than dividing by it.
    if (totalXPToPassLevel > 0 && currentLevelXP / totalXPToPassLevel >= 1) LevelUp();
    Prefs().SetInt(KEY_CURRENT_XP, currentLevelXP);
    updateXPEvent.Raise();
}

void BrewLadderController::LevelUp()
{
    ++currentBrewLadderLevel;
    // Experience beyond the target is not carried over.
    currentLevelXP = 0;
    Prefs().SetInt(KEY_CURRENT_XP, 0);
    ComputeTarget();
    Prefs().SetInt(KEY_LEVEL, currentBrewLadderLevel);
    engine::Log::Info("Brew ladder level ", currentBrewLadderLevel, " reached; next level after ",
                      totalXPToPassLevel, " XP");
    updateXPEvent.Raise();
    // A reward whose level was just reached lights up at once, even while the panel is open.
    if (BrewLadderPanelController* panel = BrewLadderPanelController::instance.Get())
    {
        if (panel->levelText) panel->levelText->SetText(std::to_string(currentBrewLadderLevel));
        panel->SetClaimableRewards();
    }
}

void BrewLadderController::TestLevelUp()
{
    currentLevelXP = totalXPToPassLevel;
    LevelUp();
}

float BrewLadderController::GetPercentBrewLadderLevelComplete() const
{
    return totalXPToPassLevel != 0
               ? static_cast<float>(currentLevelXP) / static_cast<float>(totalXPToPassLevel)
               : 0.f;
}

bool BrewLadderController::GetRewardUnclaimed() const
{
    return RewardUnclaimed(currentLevelTier, currentBrewLadderLevel);
}

} // namespace Tazzaroll
