#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/simulation/GameUi.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace engine
{
class Animator;
class Behaviour;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The one dialog through which the game hands out a reward. A reward asked for while another is
// showing waits its turn and is shown once the one before has closed; each dialog takes one claim.
// Its closing runs on the hosting component.
class RewardPopUp
{
public:
    // The kinds of reward the pop-up hands out: cash, coffee coins and ad passes are credited by
    // the claim; the booster kinds announce a booster the caller grants itself.
    using RewardPopUpType = Tazzaroll::RewardPopUpType;
    static const char* RewardPopUpTypeName(RewardPopUpType type);

    // The dialog, its parts and the icons, handed over by the scene builder.
    struct Views
    {
        engine::Ref<engine::GameObject> rewardPopup;
        engine::Ref<engine::Image> rewardPopUpImageIcon;
        engine::Ref<engine::Text> rewardPopUpText;
        engine::Ref<engine::Text> rewardTitle;
        engine::Ref<engine::GameObject> coinInfoText;
        engine::Ref<engine::Animator> rewardPopUpAnim;
        std::shared_ptr<const engine::Sprite> coffeeCoinIcon;
        std::shared_ptr<const engine::Sprite> cashIcon;
        std::shared_ptr<const engine::Sprite> fastBeltIcon;
        std::shared_ptr<const engine::Sprite> autoCupsIcon;
        std::shared_ptr<const engine::Sprite> infiniteCupsIcon;
        std::shared_ptr<const engine::Sprite> adPassIcon;
    };

    explicit RewardPopUp(engine::Behaviour& host) : m_host(host) {}
    RewardPopUp(const RewardPopUp&) = delete;

    void Attach(Views views);
    const Views& views() const { return m_views; }
    // At creation: the icon's authored scale, which the booster kinds double.
    void TakeIconScale();

    // The pending reward: the one the dialog shows or showed last.
    int rewardAmount() const { return m_rewardAmount; }
    RewardPopUpType rewardPopUpType() const { return m_rewardPopUpType; }
    const std::function<void()>& claimedReward() const { return m_claimedReward; }

    // `claimedRewardMethod` runs once the dialog has closed after its claim; `onClaim` at the claim
    // itself, before the reward is credited (for a record that must not trail the credit).
    void ShowRewardPopUp(int amount, RewardPopUpType newRewardPopUpType,
                         std::function<void()> claimedRewardMethod, std::function<void()> onClaim);
    void ClaimedReward();
    // Whether a reward dialog is up or closing.
    bool Showing() const { return m_showing; }
    std::size_t Waiting() const { return m_waiting.size(); }

private:
    struct PendingReward
    {
        int amount = 0;
        RewardPopUpType type = RewardPopUpType::CoffeeCoin;
        std::function<void()> claimed;
        std::function<void()> onClaim;
    };

    void PresentReward(PendingReward reward);
    engine::Routine WaitAndInvokeAction(bool wait);

    engine::Behaviour& m_host;
    Views m_views;
    engine::Vector3 m_originalRewardIconScale{1.f, 1.f, 1.f};
    int m_rewardAmount = 0;
    RewardPopUpType m_rewardPopUpType = RewardPopUpType::CoffeeCoin;
    std::function<void()> m_claimedReward;
    bool m_showing = false;
    bool m_claimTaken = false;
    // Run by the claim of the dialog up, before its credit.
    std::function<void()> m_onClaim;
    std::deque<PendingReward> m_waiting;
};

} // namespace Tazzaroll
