#include "game/brewladder/BrewLadderPanelController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialManager.h"
#include "game/brewladder/BLRewardButtonController.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/brewladder/StarController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tazzaroll
{

engine::Ref<BrewLadderPanelController> BrewLadderPanelController::instance;

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { BrewLadderPanelController::instance = nullptr; }), true);

constexpr int ROWS = BrewLadderController::LEVELS_PER_TIER;
using Kind = UIManager::RewardPopUpType;

BrewLadderController* Ladder()
{
    return BrewLadderController::instance.Get();
}

int Tier()
{
    const BrewLadderController* ladder = Ladder();
    return ladder ? ladder->currentLevelTier : 0;
}

int Level()
{
    const BrewLadderController* ladder = Ladder();
    return ladder ? ladder->currentBrewLadderLevel : 0;
}

template <typename T> T* Row(const std::vector<engine::Ref<T>>& rows, int i)
{
    return i >= 0 && i < static_cast<int>(rows.size()) ? rows[i].Get() : nullptr;
}

// Amounts are whole 32-bit numbers; a tier far beyond any play stops at the largest.
std::int32_t Clamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
} // namespace

BrewLadderPanelController::BrewLadderPanelController()
{
    requestInterstitial = [](const std::string& location)
    {
        if (InterstitialManager* gate = InterstitialManager::instance.Get())
            gate->CheckShowAdWithDelay(location);
    };
}

void BrewLadderPanelController::Awake()
{
    (void)s_resetRegistered;
    instance = this;
}

void BrewLadderPanelController::Start()
{
    Initialize();
}

void BrewLadderPanelController::OnEnable()
{
    UpdateXPBar();
    if (isInitialized) SetPosToLatestReward();
}

void BrewLadderPanelController::OnDestroy()
{
    if (m_recipeToken)
        if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
            manager->completedRecipe.Remove(m_recipeToken);
    m_recipeToken = {};
    if (instance.Get() == this) instance = nullptr;
}

void BrewLadderPanelController::Initialize()
{
    // Kept for the panel's whole life, also while the window is hidden.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get(); manager && !m_recipeToken)
    {
        engine::Ref<BrewLadderPanelController> self(this);
        m_recipeToken = manager->completedRecipe.Add(
            [self]
            {
                if (self) self->UpdateXP();
            },
            this);
    }
    if (!reversedAlready)
    {
        engine::Log::Info("Reverse brew ladder list");
        std::reverse(starControllers.begin(), starControllers.end());
        std::reverse(premiumRewardButtons.begin(), premiumRewardButtons.end());
        std::reverse(freeRewardButtons.begin(), freeRewardButtons.end());
        reversedAlready = true;
    }
    if (levelText) levelText->SetText(std::to_string(Level()));
    SetStarTexts();
    PopulateRewards();
    SetClaimableRewards();
    UpdateXP();
    isInitialized = true;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (completedCafeText)
        completedCafeText->SetText("You've Completed " + std::to_string(manager ? manager->levelNo : 0) +
                                   " Cafés");
    StartCoroutine(PositionAtEndOfFrame());
}

engine::Routine BrewLadderPanelController::PositionAtEndOfFrame()
{
    co_yield engine::WaitForEndOfFrame{};
    SetPosToLatestReward();
    // Both top rewards recorded but the tier never moved on (the game ended between the last
    // claim and its tier completion): the completion runs now, milestones included.
    if (CheckLastRewardsClaimed())
    {
        engine::Log::Info("Brew ladder tier ", Tier(), " was paid out but not completed; completing it");
        ClaimedLastReward();
    }
}

void BrewLadderPanelController::SetStarTexts()
{
    const int tier = Tier();
    for (int i = 0; i < static_cast<int>(starControllers.size()); ++i)
        if (StarController* star = starControllers[i].Get(); star && star->text)
            star->text->SetText(std::to_string(tier + i + 1));
}

void BrewLadderPanelController::PopulateRewards()
{
    // Read at every fill, so that a settings update shows at the next one.
    const GameSettingsManager::GameSettingsManager builtIns;
    const GameSettingsManager::GameSettingsManager* facade =
        GameSettingsManager::GameSettingsManager::instance.Get();
    if (!facade) facade = &builtIns;
    const std::int64_t baseCash = facade->GetBrewLadderFreeBaseCash();
    const std::int64_t increase = facade->GetBrewLadderFreeCashIncrease();
    const std::int32_t freeCoins = facade->GetBrewLadderFreeBaseCoins();
    const std::int32_t paidCoins = facade->GetBrewLadderPaidBaseCoin();
    const std::int64_t paidMultiplier = facade->GetBrewLadderPaidCashMultiplier();
    const int tier = Tier();

    // The counter runs per track from the top cash row down: the free cash row 2m and the
    // premium cash row 2m + 1 both count tier + m.
    const auto fill = [&](const std::vector<engine::Ref<BLRewardButtonController>>& track, bool free)
    {
        for (int i = ROWS - 1; i >= 0; --i)
        {
            BLRewardButtonController* button = Row(track, i);
            if (!button) continue;
            const std::int64_t cash = baseCash + increase * (tier + i / 2);
            const bool cashRow = free ? i % 2 == 0 : i % 2 == 1;
            const std::int32_t amount =
                cashRow ? Clamped(free ? cash : cash * paidMultiplier) : (free ? freeCoins : paidCoins);
            button->SetRewardInfo(cashRow ? Kind::Cash : Kind::CoffeeCoin, cashRow ? moneyIcon : coinIcon,
                                  amount, tier + i + 1, free, i);
        }
    };
    fill(premiumRewardButtons, false);
    fill(freeRewardButtons, true);
}

void BrewLadderPanelController::SetClaimableRewards()
{
    const int level = Level();
    for (int i = 0; i < ROWS; ++i)
    {
        StarController* star = Row(starControllers, i);
        if (BLRewardButtonController* button = Row(freeRewardButtons, i))
        {
            if (level < button->levelTier)
            {
                button->isClaimable = false;
                if (star) star->SetNotReachedLevel();
            }
            else
            {
                if (!button->isClaimed)
                    button->SetClaimable(freeClaimableColor, gradientFreeClaimableColor,
                                         bgImageClaimableColor);
                if (star) star->SetReachedLevel();
            }
        }
        if (BLRewardButtonController* button = Row(premiumRewardButtons, i))
        {
            if (level < button->levelTier)
                button->isClaimable = false;
            else if (!button->isClaimed)
                button->SetClaimable(freeClaimableColor, gradientFreeClaimableColor, bgImageClaimableColor);
        }
    }
}

void BrewLadderPanelController::SetPosToLatestReward()
{
    int row = -1;
    for (int i = 0; i < ROWS && row < 0; ++i)
    {
        const BLRewardButtonController* free = Row(freeRewardButtons, i);
        const BLRewardButtonController* premium = Row(premiumRewardButtons, i);
        const auto open = [](const BLRewardButtonController* b)
        { return b && (!b->isClaimed || b->isClaimable); };
        if (open(free) || open(premium)) row = i;
    }
    if (!scrollRect) return;
    scrollRect->SetVerticalNormalizedPosition(
        row <= 0 ? 0.f : static_cast<float>(row) / static_cast<float>(ROWS) + scrollTargetOffset);
}

void BrewLadderPanelController::UpdateXP()
{
    const BrewLadderController* ladder = Ladder();
    if (!ladder) return;
    if (xpText)
        xpText->SetText("XP: " + std::to_string(ladder->currentLevelXP) + "/" +
                        std::to_string(ladder->totalXPToPassLevel));
    if (levelText) levelText->SetText(std::to_string(ladder->currentBrewLadderLevel));
    if (brewLadderXPBar) brewLadderXPBar->SetFillAmount(ladder->GetPercentBrewLadderLevelComplete());
}

void BrewLadderPanelController::UpdateXPBar()
{
    if (const BrewLadderController* ladder = Ladder(); ladder && brewLadderXPBar)
        brewLadderXPBar->SetFillAmount(ladder->GetPercentBrewLadderLevelComplete());
}

void BrewLadderPanelController::SetInteractable(bool interactable)
{
    if (_canvasGroup) _canvasGroup->SetInteractable(interactable);
}

bool BrewLadderPanelController::Busy() const
{
    return _canvasGroup && !_canvasGroup->interactable();
}

void BrewLadderPanelController::RequestInterstitial()
{
    if (requestInterstitial) requestInterstitial(INTERSTITIAL_LOCATION);
}

void BrewLadderPanelController::ClaimThisAndAllPreviousAwards(std::int32_t brewLadderButtonIndexNo, bool free)
{
    SetInteractable(false);
    const auto& track = free ? freeRewardButtons : premiumRewardButtons;
    int first = brewLadderButtonIndexNo;
    for (int k = 0; k <= brewLadderButtonIndexNo; ++k)
        if (const BLRewardButtonController* button = Row(track, k); button && !button->isClaimed)
        {
            first = k;
            break;
        }
    ScrollToCollectedReward(first, brewLadderButtonIndexNo, free);
}

void BrewLadderPanelController::ScrollToCollectedReward(std::int32_t buttonIndexToScrollTo,
                                                        std::int32_t levelNoButtonPressedOriginallyInSequence,
                                                        bool free)
{
    engine::Ref<BrewLadderPanelController> self(this);
    const auto done = [self, free, buttonIndexToScrollTo, levelNoButtonPressedOriginallyInSequence]
    {
        if (self)
            self->ScrollingCompleteCollectReward(free, buttonIndexToScrollTo,
                                                 levelNoButtonPressedOriginallyInSequence);
    };
    if (!scrollRect)
    {
        done();
        return;
    }
    engine::Tweens::VerticalNormalizedPosition(
        scrollRect.Get(),
        static_cast<float>(buttonIndexToScrollTo) / static_cast<float>(ROWS) + scrollTargetOffset,
        CLAIM_SCROLL_SECONDS)
        .OnComplete(done);
}

void BrewLadderPanelController::ScrollingCompleteCollectReward(
    bool free, std::int32_t buttonIndexToScollTo, std::int32_t levelNoButtonPressedOriginallyInSequence)
{
    BLRewardButtonController* button =
        Row(free ? freeRewardButtons : premiumRewardButtons, buttonIndexToScollTo);
    if (!button)
    {
        FinishedClaimingRewardsInSequence();
        return;
    }
    engine::Ref<BrewLadderPanelController> self(this);
    const int next = buttonIndexToScollTo + 1;
    const int tapped = levelNoButtonPressedOriginallyInSequence;
    std::function<void()> continuation;
    if (buttonIndexToScollTo < tapped)
        continuation = [self, next, tapped, free]
        {
            if (!self) return;
            self->ScrollToCollectedReward(next, tapped, free);
            if (free) self->RequestInterstitial();
        };
    else
        continuation = [self, free]
        {
            if (!self) return;
            self->FinishedClaimingRewardsInSequence();
            if (free) self->RequestInterstitial();
        };
    button->ClaimRewardInSequence(std::move(continuation));
}

void BrewLadderPanelController::FinishedClaimingRewardsInSequence()
{
    SetInteractable(true);
}

bool BrewLadderPanelController::CheckLastRewardsClaimed() const
{
    const BLRewardButtonController* free = Row(freeRewardButtons, ROWS - 1);
    const BLRewardButtonController* premium = Row(premiumRewardButtons, ROWS - 1);
    return free && premium && free->isClaimed && premium->isClaimed;
}

void BrewLadderPanelController::ClaimedLastReward()
{
    StartCoroutine(TierCompletion());
}

engine::Routine BrewLadderPanelController::TierCompletion()
{
    BrewLadderController* ladder = Ladder();
    if (ladder)
    {
        ladder->currentLevelTier += ROWS;
        engine::PreferenceStore& prefs = engine::Engine::Instance().Prefs();
        prefs.SetInt(BrewLadderController::KEY_LEVEL, ladder->currentBrewLadderLevel);
        prefs.SetInt(BrewLadderController::KEY_LEVEL_TIER, ladder->currentLevelTier);
        engine::Log::Info("Brew ladder tier completed; the ladder shows levels ",
                          ladder->currentLevelTier + 1, " to ", ladder->currentLevelTier + ROWS);
    }
    SetInteractable(false);
    UpdateXP();
    if (backArrow) backArrow->SetActive(false);
    if (scrollRect)
    {
        scrollRect->SetVertical(false);
        const engine::Vector2 start = scrollRect->normalizedPosition();
        const engine::Vector2 target(0.f, 1.f);
        for (float elapsed = 0.f; elapsed < scrollDuration; elapsed += engine::Time::deltaTime())
        {
            if (!scrollRect) co_return;
            scrollRect->SetNormalizedPosition(
                start + (target - start) * engine::Mathf::Clamp(elapsed / scrollDuration, 0.f, 1.f));
            co_yield engine::NextFrame{};
        }
        if (scrollRect) scrollRect->SetNormalizedPosition(target);
    }
    if (unlockNextTier) unlockNextTier->SetTrigger(TRIGGER_UNLOCK);
    co_yield engine::WaitForSeconds{UNLOCK_WAIT_SECONDS};
    const GameSettingsManager::GameSettingsManager builtIns;
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    const int coins = (facade ? facade : &builtIns)->GetBrewLadderFreeMilestoneCoins();
    engine::Ref<BrewLadderPanelController> self(this);
    if (UIManager* ui = UIManager::instance.Get())
        ui->ShowRewardPopUp(coins, Kind::CoffeeCoin,
                            [self]
                            {
                                if (self) self->NextRewardPopup();
                            });
    else
        ScrollBackToBottom();
}

void BrewLadderPanelController::NextRewardPopup()
{
    const GameSettingsManager::GameSettingsManager builtIns;
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    const int coins = (facade ? facade : &builtIns)->GetBrewLadderPaidMilestoneCoins();
    engine::Ref<BrewLadderPanelController> self(this);
    if (UIManager* ui = UIManager::instance.Get())
        ui->ShowRewardPopUp(coins, Kind::CoffeeCoin,
                            [self]
                            {
                                if (self) self->ScrollBackToBottom();
                            });
    else
        ScrollBackToBottom();
}

void BrewLadderPanelController::ScrollBackToBottom()
{
    StartCoroutine(FadeAndRebuild());
}

engine::Routine BrewLadderPanelController::FadeRewards(float to)
{
    if (!rewardsCanvasGroup) co_return;
    const float from = rewardsCanvasGroup->alpha();
    for (float elapsed = 0.f; elapsed < FADE_SECONDS; elapsed += engine::Time::deltaTime())
    {
        if (!rewardsCanvasGroup) co_return;
        rewardsCanvasGroup->SetAlpha(from +
                                     (to - from) * engine::Mathf::Clamp(elapsed / FADE_SECONDS, 0.f, 1.f));
        co_yield engine::NextFrame{};
    }
    if (rewardsCanvasGroup) rewardsCanvasGroup->SetAlpha(to);
}

engine::Routine BrewLadderPanelController::FadeAndRebuild()
{
    co_yield FadeRewards(0.f);
    co_yield engine::WaitForSeconds{REBUILD_WAIT_SECONDS};
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.f);
    UpgradeToNextLevelTier();
    co_yield engine::WaitForEndOfFrame{};
    co_yield FadeRewards(1.f);
    if (unlockNextTier) unlockNextTier->SetTrigger(TRIGGER_RELOCK);
    if (backArrow) backArrow->SetActive(true);
    if (scrollRect) scrollRect->SetVertical(true);
    SetInteractable(true);
}

void BrewLadderPanelController::UpgradeToNextLevelTier()
{
    SetStarTexts();
    for (const auto& star : starControllers)
        if (star) star->SetNotReachedLevel();
    for (int i = ROWS - 1; i >= 0; --i)
        if (BLRewardButtonController* button = Row(premiumRewardButtons, i)) button->SetUnclaimed();
    for (int i = ROWS - 1; i >= 0; --i)
        if (BLRewardButtonController* button = Row(freeRewardButtons, i)) button->SetUnclaimed();
    PopulateRewards();
    SetClaimableRewards();
}

void BrewLadderPanelController::CloseBrewLadderPanel()
{
    // The HUD button refreshes its badge and meter for what was claimed here.
    if (BrewLadderController* ladder = Ladder()) ladder->updateXPEvent.Raise();
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseBrewLadderWindow();
}

} // namespace Tazzaroll
