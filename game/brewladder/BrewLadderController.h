#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace Tazzaroll
{

// The brew ladder's experience and level: every delivered recipe adds experience, and a level
// whose target is reached rises by one. Level and reward tier are independent: the level keeps
// rising, the tier moves on only when the panel has paid all ten levels on show. State lives in
// the preference store under literal keys.
class BrewLadderController : public engine::Behaviour
{
    ENGINE_COMPONENT(BrewLadderController, "Tazzaroll.BrewLadderController")
public:
    static constexpr const char* KEY_CURRENT_XP = "Current XP Earned";
    static constexpr const char* KEY_LEVEL = "Current Brew Ladder Level";
    static constexpr const char* KEY_LEVEL_TIER = "Current Brew Ladder Level Tier";
    static constexpr const char* KEY_FREE_CLAIMED = "BrewLadderFreeClaimed";
    static constexpr const char* KEY_PREMIUM_CLAIMED = "BrewLadderPremiumClaimed";
    static constexpr const char* KEY_FINISHED_FTUE = "Finished Brew Ladder FTUE";
    // Levels on show in one tier of the panel.
    static constexpr int LEVELS_PER_TIER = 10;

    static engine::Ref<BrewLadderController> instance;

    // Authored before creation; the target must stay positive.
    std::int32_t baseXPToPassLevel = 0;
    std::int32_t totalXPToPassLevel = 0;
    std::int32_t amountXPToAddPerLevel = 0;
    std::int32_t amountXPToAddPerCup = 1;
    // Raised after every delivered recipe, on every level-up and when the panel closes.
    engine::Event<> updateXPEvent;
    std::int32_t currentBrewLadderLevel = 0;
    std::int32_t currentLevelXP = 0;
    std::int32_t currentLevelTier = 0;

    BrewLadderController() = default;
    BrewLadderController(const BrewLadderController&) = delete;

    // The café's recipe-delivered handler.
    void CompletedRecipe();
    void LevelUp();
    // The developer console's "Unlock Brew Ladder": one level up, whatever the experience.
    void TestLevelUp();
    float GetPercentBrewLadderLevelComplete() const;
    // Whether a reached level from the tier on show up has no free claim recorded.
    bool GetRewardUnclaimed() const;
    void InitializeBrewLadder();

    // "BrewLadderFreeClaimed" / "BrewLadderPremiumClaimed" followed by the level.
    static std::string ClaimKey(bool free, int level);
    // The unclaimed-reward rule over the stored claim records.
    static bool RewardUnclaimed(int tier, int level);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ComputeTarget();
    void Subscribe();
    void Unsubscribe();

    engine::EventToken m_recipeToken;
    bool m_started = false;
};

} // namespace Tazzaroll
