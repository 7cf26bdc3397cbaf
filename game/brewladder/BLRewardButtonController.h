#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/UIManager.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine
{
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

// One reward of a brew-ladder row, on the free or the premium track: claimable once the ladder
// reaches its level, claimed through the reward pop-up and then recorded for good under its level.
class BLRewardButtonController : public engine::Behaviour
{
    ENGINE_COMPONENT(BLRewardButtonController, "Tazzaroll.BLRewardButtonController")
public:
    static constexpr float CLAIMED_ALPHA = 0.8f;

    engine::Ref<engine::Image> icon;
    UIManager::RewardPopUpType rewardType = UIManager::RewardPopUpType::CoffeeCoin;
    std::int32_t rewardAmount = 0;
    engine::Ref<engine::Text> rewardAmountText;
    bool isClaimable = false;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::int32_t levelTier = 0;
    bool isClaimed = false;
    bool free = true;
    engine::Ref<engine::Image> baseImage;
    engine::Ref<engine::Image> gradient;
    engine::Ref<engine::Image> BgImage;
    engine::Color baseClaimedColor = engine::Color::gray();
    engine::Color gradientClaimedColor = engine::Color::gray();
    engine::Color bgImageClaimedColor = engine::Color::gray();
    // Captured from the three layers at creation.
    engine::Color unclaimedColor = engine::Color::white();
    engine::Color gradientUnclaimedColor = engine::Color::white();
    engine::Color bgImageUnclaimedColor = engine::Color::white();
    std::int32_t buttonIndex = 0;

    BLRewardButtonController() = default;
    BLRewardButtonController(const BLRewardButtonController&) = delete;

    // The button's tap.
    void ClaimReward();
    void SetRewardInfo(UIManager::RewardPopUpType newRewardType, std::shared_ptr<const engine::Sprite> sprite,
                       std::int32_t amount, std::int32_t level, bool freeTrack, std::int32_t index);
    void CheckIsClaimed();
    void SetClaimable(const engine::Color& claimableColor, const engine::Color& gradientClaimableColor,
                      const engine::Color& bgImageClaimableColor);
    void SetClaimed();
    void SetUnclaimed();
    // One step of a claim sequence: the reward through the pop-up; once it is claimed the reward
    // is recorded and `nextClaimAction` runs (the tier completion instead, for the last reward
    // of a tier).
    void ClaimRewardInSequence(std::function<void()> nextClaimAction);

protected:
    void Awake() override;

private:
    void Tint(const engine::Color& base, const engine::Color& middle, const engine::Color& back);
};

} // namespace Tazzaroll
