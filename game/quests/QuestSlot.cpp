/*
 * Runs one quest row from filling to payout. PopulateReward ties the row to a quest and either
 * clears or reloads its stored progress; after that the owner changes the quest's amountDoneSoFar
 * and calls UpdateUIAndSaveValues, which redraws, saves and decides whether the claim opens. Two
 * flags carry the state: canClaim follows the amount, while questComplete records the payout.
 * Opening a claim calls back into QuestsManager to sort the rows and refresh the dots, so the
 * flags must be up to date before that call.
 */
#include "game/quests/QuestSlot.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/GameEventManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
constexpr int SOUND_CHANNEL = 2;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

std::string Progress(int shown, int target)
{
    return std::to_string(shown) + "/" + std::to_string(target);
}

// Pays the reward through the fly-to-HUD effects, which credit it; at once without them.
void Pay(const Quest& quest)
{
    IRewardEffects* effects = IRewardEffects::Current();
    const bool cash = quest.rewardType == Quest::RewardType::Cash;
    if (effects)
    {
        cash ? effects->SpawnCashUIFX(quest.rewardAmount) : effects->SpawnCoffeeCoinUIFX(quest.rewardAmount);
        return;
    }
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    if (cash && manager->money)
        manager->money->SetValue(manager->money->Value() + static_cast<float>(quest.rewardAmount));
    else if (!cash && manager->coffeeCoins)
        manager->coffeeCoins->SetValue(manager->coffeeCoins->Value() + quest.rewardAmount);
}
} // namespace

std::string QuestSlot::CompleteKey() const
{
    // Kind "daily" and slot 3 give "Quest Complete daily3". QuestsManager::Populate builds the
    // same string by hand to look for stored tutorial quests, so the two must change together.
    return KEY_QUEST_COMPLETE + dailyOrWeekly + std::to_string(questNo);
}

std::string QuestSlot::AmountKey() const
{
    return KEY_AMOUNT_DONE + dailyOrWeekly + std::to_string(questNo);
}

void QuestSlot::OnEnable()
{
    // Sends the flag to the animator again on every enable, so the button agrees with canClaim
    // after the row was hidden.
    SetEnoughCash(canClaim);
}

void QuestSlot::SetEnoughCash(bool value)
{
    if (claimButtonAnim) claimButtonAnim->SetBool(ANIM_ENOUGH_CASH, value);
}

void QuestSlot::PopulateReward(std::shared_ptr<Quest> questToSet, int questNumber, const std::string& kind,
                               bool resetAmountCompleted)
{
    // Kind and number come first because both storage keys are built from them; read any earlier,
    // the keys would belong to another row.
    dailyOrWeekly = kind;
    questNo = questNumber;
    quest = std::move(questToSet);
    if (!quest) return;
    if (resetAmountCompleted)
    {
        Prefs().SetInt(CompleteKey(), 0);
        questComplete = false;
    }
    else
    {
        questComplete = Prefs().GetInt(CompleteKey()) == 1;
        if (questComplete) gameObject()->SetActive(false);
    }
    if (questName) questName->SetText(quest->name);

    if (resetAmountCompleted)
    {
        quest->amountDoneSoFar = 0.f;
        Prefs().SetFloat(AmountKey(), 0.f);
        if (amountToComplete) amountToComplete->SetText(Progress(0, quest->amountTotalRequiredToComplete));
    }
    else
    {
        // The stored amount replaces whatever the shared Quest object held, and the refresh then
        // derives text, bar and claim state from it.
        quest->amountDoneSoFar = Prefs().GetFloat(AmountKey(), 0.f);
        UpdateUIAndSaveValues();
    }

    if (rewardAmountText) rewardAmountText->SetText(std::to_string(quest->rewardAmount));
    if (rewardAmountIcon)
        rewardAmountIcon->SetSprite(quest->rewardType == Quest::RewardType::Cash ? moneyPicture
                                                                                 : coinPicture);
    CheckCanClaim();
}

void QuestSlot::UpdateUIAndSaveValues()
{
    if (!quest) return;
    const float target = static_cast<float>(quest->amountTotalRequiredToComplete);
    // Only the text is capped at the target: with 12.5 done of 10 it reads "10/10", while 12.5 is
    // what gets stored.
    float shown = quest->amountDoneSoFar;
    if (quest->amountDoneSoFar >= target)
    {
        SetCanClaim();
        shown = target;
    }
    else
        CheckCanClaim();
    if (amountToComplete)
        amountToComplete->SetText(
            Progress(engine::Rounding::ToInt(shown), quest->amountTotalRequiredToComplete));
    // A target of zero would divide by zero, so the bar is left alone; such a quest is claimable
    // at once, since 0 >= 0.
    if (questProgressFillBar && target > 0.f)
        questProgressFillBar->SetFillAmount(quest->amountDoneSoFar / target);
    Prefs().SetFloat(AmountKey(), quest->amountDoneSoFar);
}

void QuestSlot::CheckCanClaim()
{
    // Looks at the amount alone, so a quest already paid can become claimable here again;
    // ClaimReward and CheckQuestsClaimable therefore test questComplete as well.
    if (quest && quest->amountDoneSoFar >= static_cast<float>(quest->amountTotalRequiredToComplete))
    {
        SetCanClaim();
        return;
    }
    SetEnoughCash(false);
    canClaim = false;
}

void QuestSlot::SetCanClaim()
{
    SetEnoughCash(true);
    // Set before the manager is called, because SortQuests and CheckQuestsClaimable read canClaim
    // from the rows.
    canClaim = true;
    if (QuestsManager* manager = QuestsManager::instance.Get())
    {
        manager->SortQuests();
        manager->CheckQuestsClaimable();
    }
}

void QuestSlot::SetCantClaim()
{
    SetEnoughCash(false);
    canClaim = false;
}

void QuestSlot::ClaimReward()
{
    // A claimed row pays nothing more, also when pressed again before it hides.
    if (!canClaim || questComplete || !quest) return;
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->cashEarned, 1.f, SOUND_CHANNEL, 1.f);
    Pay(*quest);
    Prefs().SetInt(CompleteKey(), 1);
    // Has to be true before the manager calls below: the dot check skips completed rows, and the
    // tutorial check counts this claim only through this flag.
    questComplete = true;
    engine::Log::Info("Quest claimed: \"", quest->name, "\" (", dailyOrWeekly, " ", questNo, ") for ",
                      quest->rewardAmount, " ", Quest::NameOf(quest->rewardType));
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        events->SendQuestClaimEvent(std::string(Quest::NameOf(quest->rewardType)), quest->rewardAmount,
                                    dailyOrWeekly);
    if (QuestsManager* manager = QuestsManager::instance.Get())
    {
        manager->CheckQuestsClaimable();
        manager->CheckTutorialQuestsClaimed();
    }
    gameObject()->SetActive(false);
}

} // namespace Tazzaroll
