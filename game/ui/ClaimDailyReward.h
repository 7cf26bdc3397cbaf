#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/Component.h"
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace Tazzaroll
{

// A free reward of the shop, claimable once per calendar day of the device's local clock. Each
// instance keeps the date of its last claim under its own placement name.
class ClaimDailyReward : public engine::Behaviour
{
    ENGINE_COMPONENT(ClaimDailyReward, "Tazzaroll.ClaimDailyReward")
public:
    static constexpr const char* KEY_PREFIX = "LastDate";
    static constexpr const char* CLAIM_TEXT = "CLAIM";
    static constexpr const char* CLAIMED_TEXT = "CLAIMED";

    // The reward, entry by entry (parallel lists).
    std::vector<UIManager::RewardPopUpType> _rewardPopUpTypes;
    std::vector<int> rewardAmounts;
    std::string playerPrefsPlacementName;
    engine::Ref<engine::Image> buttonBase;
    engine::Color notClaimedSpriteColor = engine::Color::white();
    engine::Color claimedSpriteColor = engine::Color::gray();
    engine::Ref<engine::Text> claimText;
    engine::Ref<engine::Button> claimButton;
    bool canClaim = false;

    ~ClaimDailyReward() override;

    std::string Key() const { return KEY_PREFIX + playerPrefsPlacementName; }

    void CheckClaimedRewardToday();
    void TryClaim();
    // The local date of the last claim; yesterday when none was stored, or when the stored text
    // does not read back as a date, so that such a reward is claimable.
    engine::DateTime GetLastClaimedDate() const;
    // Whole local calendar days from that date to today; negative for a date in the future.
    static int GetDaysDifference(engine::DateTime lastLoggedIn);
    void SetDailyClaimable();
    void SetClaimed();

protected:
    void Start() override;
};

} // namespace Tazzaroll
