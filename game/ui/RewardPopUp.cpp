/*
 * Presents rewards one at a time in a single reused dialog and credits them on the claim.
 * ShowRewardPopUp presents a reward or puts it in m_waiting; ClaimedReward runs the claim hook,
 * pays through the effects or directly, and starts WaitAndInvokeAction. That routine hides the
 * dialog, runs the closing callback, then presents the next waiting reward or gives the controls
 * back. m_showing stays set from presentation until the dialog is hidden, and m_claimTaken bars a
 * second claim during that time.
 */
#include "game/ui/RewardPopUp.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

#include <string>
#include <utility>

namespace Tazzaroll
{

namespace
{
constexpr float REWARD_CLOSE_SECONDS = 1.5f;
constexpr float BOOSTER_ICON_SCALE = 2.f;
constexpr const char* ANIM_CLAIMED = "Claimed";

GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

float Cash()
{
    const GameManagerInGame* manager = Manager();
    return manager && manager->money ? manager->money->Value() : 0.f;
}

// Pays a currency reward at once when no effects manager lives to fly and credit it.
void CreditWithoutEffects(RewardPopUp::RewardPopUpType type, int amount)
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    switch (type)
    {
    case RewardPopUp::RewardPopUpType::Cash:
        if (manager->money) manager->money->SetValue(manager->money->Value() + static_cast<float>(amount));
        break;
    case RewardPopUp::RewardPopUpType::CoffeeCoin:
        if (manager->coffeeCoins) manager->coffeeCoins->SetValue(manager->coffeeCoins->Value() + amount);
        break;
    case RewardPopUp::RewardPopUpType::AdPass:
        if (manager->rvSkipIts) manager->rvSkipIts->SetValue(manager->rvSkipIts->Value() + amount);
        break;
    default:
        break;
    }
}
} // namespace

void RewardPopUp::Attach(Views views)
{
    m_views = std::move(views);
}

// Has to run before the first dialog, because PresentReward overwrites the icon's scale. Taken
// after a booster dialog, a scale of 1 would be read as 2, and the next booster icon would be
// drawn at 4.
void RewardPopUp::TakeIconScale()
{
    if (m_views.rewardPopUpImageIcon)
        m_originalRewardIconScale = m_views.rewardPopUpImageIcon->transform()->localScale();
}

const char* RewardPopUp::RewardPopUpTypeName(RewardPopUpType type)
{
    switch (type)
    {
    case RewardPopUpType::CoffeeCoin:
        return "CoffeeCoin";
    case RewardPopUpType::Cash:
        return "Cash";
    case RewardPopUpType::FastBelt:
        return "FastBelt";
    case RewardPopUpType::AutoCups:
        return "AutoCups";
    case RewardPopUpType::InfiniteCups:
        return "InfiniteCups";
    case RewardPopUpType::AdPass:
        return "AdPass";
    }
    return "";
}

void RewardPopUp::ShowRewardPopUp(int amount, RewardPopUpType newRewardPopUpType,
                                  std::function<void()> claimedRewardMethod, std::function<void()> onClaim)
{
    PendingReward reward{amount, newRewardPopUpType, std::move(claimedRewardMethod), std::move(onClaim)};
    // A reward that comes while another is up waits for it, so that none is lost.
    if (m_showing)
    {
        if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
        m_waiting.push_back(std::move(reward));
        return;
    }
    PresentReward(std::move(reward));
}

void RewardPopUp::PresentReward(PendingReward reward)
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    // The dialog is reused, so the coin hint of an earlier coffee-coin reward has to go before
    // this reward's look is applied.
    Show(m_views.coinInfoText, false);

    struct Look
    {
        bool amountShown;
        // Points at the sprite held in m_views, so choosing a look copies no shared pointer.
        const std::shared_ptr<const engine::Sprite>* icon;
        float scale;
        const char* title;
    };
    const auto look = [&]() -> Look
    {
        switch (reward.type)
        {
        case RewardPopUpType::CoffeeCoin:
            return {true, &m_views.coffeeCoinIcon, 1.f, "Reward"};
        case RewardPopUpType::Cash:
            return {true, &m_views.cashIcon, 1.f, "Reward"};
        case RewardPopUpType::FastBelt:
            return {false, &m_views.fastBeltIcon, BOOSTER_ICON_SCALE, "Fast Belt Unlocked"};
        case RewardPopUpType::AutoCups:
            return {false, &m_views.autoCupsIcon, BOOSTER_ICON_SCALE, "Auto Cups Unlocked"};
        case RewardPopUpType::InfiniteCups:
            return {false, &m_views.infiniteCupsIcon, BOOSTER_ICON_SCALE, "Infinite Cups Unlocked"};
        case RewardPopUpType::AdPass:
            return {true, &m_views.adPassIcon, 1.f, "Ad Passes Added"};
        }
        // Reached by a value that matches none of the cases, which then looks like a cash reward.
        return {true, &m_views.cashIcon, 1.f, "Reward"};
    }();
    if (m_views.rewardPopUpText) m_views.rewardPopUpText->gameObject()->SetActive(look.amountShown);
    if (m_views.rewardPopUpImageIcon)
    {
        m_views.rewardPopUpImageIcon->SetSprite(*look.icon);
        // Scaled from the stored original and not from the current scale, so boosters in a row
        // stay at twice the size where they would otherwise grow to 2, 4, 8.
        m_views.rewardPopUpImageIcon->transform()->SetLocalScale(m_originalRewardIconScale * look.scale);
    }
    if (m_views.rewardTitle) m_views.rewardTitle->SetText(look.title);
    if (reward.type == RewardPopUpType::CoffeeCoin) Show(m_views.coinInfoText, true);

    m_rewardPopUpType = reward.type;
    if (m_views.rewardPopUpText) m_views.rewardPopUpText->SetText(std::to_string(reward.amount));
    m_rewardAmount = reward.amount;
    m_showing = true;
    // Cleared for each dialog; left over from the last claim, it would make this one impossible to
    // claim.
    m_claimTaken = false;
    Show(m_views.rewardPopup, true);
    // Both callbacks are replaced even by empty ones, so nothing of the previous reward can run
    // for this one.
    m_claimedReward = std::move(reward.claimed);
    m_onClaim = std::move(reward.onClaim);
    engine::Log::Info("Reward pop-up: ", m_rewardAmount, " ", RewardPopUpTypeName(m_rewardPopUpType));
}

void RewardPopUp::ClaimedReward()
{
    GameManagerInGame* manager = Manager();
    // Set even for a press that is refused below, since that tap landed on the interface too.
    if (manager) manager->tappingUIButtons = true;
    // One claim per dialog: a second press while it closes pays nothing more.
    if (!m_showing || m_claimTaken) return;
    // Set before the hook runs, so a hook that leads back into this method cannot claim twice.
    m_claimTaken = true;
    // The exchange empties m_onClaim before the call, so the hook runs once. A reward it asks for
    // joins the queue, because m_showing is still set.
    if (auto onClaim = std::exchange(m_onClaim, nullptr)) onClaim();

    bool wait = true;
    UIManager::IRewardEffects* effects = UIManager::RewardEffects();
    switch (m_rewardPopUpType)
    {
    case RewardPopUpType::CoffeeCoin:
        effects ? effects->SpawnCoffeeCoinUIFX(m_rewardAmount)
                : CreditWithoutEffects(m_rewardPopUpType, m_rewardAmount);
        break;
    case RewardPopUpType::Cash:
        effects ? effects->SpawnCashUIFX(m_rewardAmount)
                : CreditWithoutEffects(m_rewardPopUpType, m_rewardAmount);
        break;
    case RewardPopUpType::AdPass:
        effects ? effects->SpawnAdPassUIFX(m_rewardAmount)
                : CreditWithoutEffects(m_rewardPopUpType, m_rewardAmount);
        break;
    default:
        // The other kinds have nothing to fly to a balance, so their dialog closes at the end of
        // the frame and not after REWARD_CLOSE_SECONDS.
        wait = false;
        break;
    }
    m_host.StartCoroutine(WaitAndInvokeAction(wait));
}

engine::Routine RewardPopUp::WaitAndInvokeAction(bool wait)
{
    if (m_views.rewardPopUpAnim) m_views.rewardPopUpAnim->SetTrigger(ANIM_CLAIMED);
    if (wait)
        co_yield engine::WaitForSeconds{REWARD_CLOSE_SECONDS};
    else
        co_yield engine::WaitForEndOfFrame{};
    Show(m_views.rewardPopup, false);
    // Cleared before the callback runs, so a reward the callback asks for is presented at once,
    // ahead of those in m_waiting.
    m_showing = false;

    const GameManagerInGame* manager = Manager();
    engine::Log::Info("Reward claimed: ", m_rewardAmount, " ", RewardPopUpTypeName(m_rewardPopUpType),
                      "; balances: cash ", engine::NumberFormat::Format(Cash(), "0.00"), ", coffee coins ",
                      manager && manager->coffeeCoins ? manager->coffeeCoins->Value() : 0, ", ad passes ",
                      manager && manager->rvSkipIts ? manager->rvSkipIts->Value() : 0);

    // The callback runs after the dialog is hidden, so a chain opens its next dialog with the
    // controls still off; rewards that waited come after it.
    if (m_claimedReward)
    {
        // Called through a copy: if the callback opens another reward, PresentReward assigns
        // m_claimedReward, which would destroy the function while it is still running.
        const auto callback = m_claimedReward;
        callback();
    }
    // The callback has opened a dialog of its own, whose closing will see to the queue and the
    // controls.
    if (m_showing) co_return;
    if (!m_waiting.empty())
    {
        PendingReward next = std::move(m_waiting.front());
        m_waiting.pop_front();
        PresentReward(std::move(next));
        co_return;
    }
    // m_claimedReward still holds a callback that has run. With one, the controls are left to
    // whatever the callback set up; without one, they come back unless another window is up.
    if (!m_claimedReward)
        if (GameManagerInGame* owner = Manager())
            owner->controlsActive = !UIManager::AnotherWindowUp(m_views.rewardPopup.Get());
}

} // namespace Tazzaroll
