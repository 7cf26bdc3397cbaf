#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine
{
class Animator;
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

class Quest;

// One row of the quest screen: a quest of the current daily or weekly set, its progress and its
// claim. The row's progress and claim are stored under keys made of the set kind and the slot
// index, so a row keeps them across starts while its set lasts.
class QuestSlot : public engine::Behaviour
{
    ENGINE_COMPONENT(QuestSlot, "Tazzaroll.QuestSlot")
public:
    static constexpr const char* KEY_QUEST_COMPLETE = "Quest Complete ";
    static constexpr const char* KEY_AMOUNT_DONE = "Quest Amount Done So Far";
    static constexpr const char* DAILY = "daily";
    static constexpr const char* WEEKLY = "weekly";
    static constexpr const char* ANIM_ENOUGH_CASH = "EnoughCash";

    engine::Ref<engine::Text> questName;
    engine::Ref<engine::Text> amountToComplete;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Image> rewardAmountIcon;
    engine::Ref<engine::Image> questProgressFillBar;
    std::shared_ptr<const engine::Sprite> coinPicture;
    std::shared_ptr<const engine::Sprite> moneyPicture;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Animator> claimButtonAnim;

    std::shared_ptr<Quest> quest;
    bool canClaim = false;
    std::string dailyOrWeekly;
    int questNo = 0;
    bool questComplete = false;

    QuestSlot() = default;
    QuestSlot(const QuestSlot&) = delete;

    void PopulateReward(std::shared_ptr<Quest> questToSet, int questNumber, const std::string& kind,
                        bool resetAmountCompleted);
    void UpdateUIAndSaveValues();

    void CheckCanClaim();
    void SetCanClaim();
    void SetCantClaim();
    // The claim button: pays a claimable quest once, records it and hides the row.
    void ClaimReward();

    std::string CompleteKey() const;
    std::string AmountKey() const;

protected:
    void OnEnable() override;

private:
    void SetEnoughCash(bool value);
};

} // namespace Tazzaroll
