#include "game/brewladder/BLRewardButtonController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/brewladder/BrewLadderPanelController.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
constexpr int SFX_CHANNEL = 2;

void PlayButtonPositive()
{
    auto* audio = VTCore::Zirodadu::Audio();
    if (!audio || !audio->AudioSoundList()) return;
    VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->buttonPositive, 1.f, SFX_CHANNEL, 1.f);
}

engine::Color ColourOf(const engine::Ref<engine::Image>& image, const engine::Color& fallback)
{
    return image ? image->color() : fallback;
}
} // namespace

void BLRewardButtonController::Awake()
{
    unclaimedColor = ColourOf(baseImage, unclaimedColor);
    gradientUnclaimedColor = ColourOf(gradient, gradientUnclaimedColor);
    bgImageUnclaimedColor = ColourOf(BgImage, bgImageUnclaimedColor);
}

void BLRewardButtonController::Tint(const engine::Color& base, const engine::Color& middle,
                                    const engine::Color& back)
{
    if (baseImage) baseImage->SetColor(base);
    if (gradient) gradient->SetColor(middle);
    if (BgImage) BgImage->SetColor(back);
}

void BLRewardButtonController::ClaimReward()
{
    if (!isClaimable) return;
    if (BrewLadderPanelController* panel = BrewLadderPanelController::instance.Get())
        panel->ClaimThisAndAllPreviousAwards(buttonIndex, free);
}

void BLRewardButtonController::SetRewardInfo(UIManager::RewardPopUpType newRewardType,
                                             std::shared_ptr<const engine::Sprite> sprite,
                                             std::int32_t amount, std::int32_t level, bool freeTrack,
                                             std::int32_t index)
{
    rewardType = newRewardType;
    if (icon) icon->SetSprite(std::move(sprite));
    if (rewardAmountText) rewardAmountText->SetText(std::to_string(amount));
    buttonIndex = index;
    free = freeTrack;
    levelTier = level;
    rewardAmount = amount;
    CheckIsClaimed();
}

void BLRewardButtonController::CheckIsClaimed()
{
    isClaimed =
        engine::Engine::Instance().Prefs().GetInt(BrewLadderController::ClaimKey(free, levelTier)) == 1;
    if (isClaimed) SetClaimed();
}

void BLRewardButtonController::SetClaimable(const engine::Color& claimableColor,
                                            const engine::Color& gradientClaimableColor,
                                            const engine::Color& bgImageClaimableColor)
{
    if (isClaimed) return;
    isClaimable = true;
    Tint(claimableColor, gradientClaimableColor, bgImageClaimableColor);
}

void BLRewardButtonController::SetClaimed()
{
    isClaimable = false;
    isClaimed = true;
    if (checkMark) checkMark->SetActive(true);
    if (_canvasGroup) _canvasGroup->SetAlpha(CLAIMED_ALPHA);
    Tint(baseClaimedColor, gradientClaimedColor, bgImageClaimedColor);
    engine::Engine::Instance().Prefs().SetInt(BrewLadderController::ClaimKey(free, levelTier), 1);
}

void BLRewardButtonController::SetUnclaimed()
{
    isClaimable = true;
    isClaimed = false;
    if (checkMark) checkMark->SetActive(false);
    if (_canvasGroup) _canvasGroup->SetAlpha(1.f);
    Tint(unclaimedColor, gradientUnclaimedColor, bgImageUnclaimedColor);
}

void BLRewardButtonController::ClaimRewardInSequence(std::function<void()> nextClaimAction)
{
    PlayButtonPositive();
    // The record is written at the pop-up's claim, before the reward is credited: a reward whose
    // pop-up never got its claim stays claimable, and one credited is never paid again.
    engine::Ref<BLRewardButtonController> self(this);
    auto record = [self]
    {
        if (BLRewardButtonController* button = self.Get()) button->SetClaimed();
    };
    auto claimed = [self, next = std::move(nextClaimAction)]
    {
        BLRewardButtonController* button = self.Get();
        if (!button) return;
        engine::Log::Info("Brew ladder reward claimed: level ", button->levelTier,
                          button->free ? " free " : " premium ", button->rewardAmount, " ",
                          UIManager::RewardPopUpTypeName(button->rewardType));
        BrewLadderPanelController* panel = BrewLadderPanelController::instance.Get();
        if (panel && button->levelTier != 0 &&
            button->levelTier % BrewLadderController::LEVELS_PER_TIER == 0 &&
            panel->CheckLastRewardsClaimed())
        {
            panel->ClaimedLastReward();
            return;
        }
        if (next) next();
    };
    if (UIManager* ui = UIManager::instance.Get())
    {
        ui->ShowRewardPopUp(rewardAmount, rewardType, std::move(claimed), std::move(record));
        return;
    }
    // Nothing could pay the reward: it stays claimable and the panel takes taps again.
    engine::Log::Warning("Brew ladder reward of level ", levelTier, " not paid: no interface");
    if (BrewLadderPanelController* panel = BrewLadderPanelController::instance.Get())
        panel->FinishedClaimingRewardsInSequence();
}

} // namespace Tazzaroll
