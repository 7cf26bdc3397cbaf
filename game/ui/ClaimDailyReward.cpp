/*
 * Stores the local midnight of the claim day and compares it with now by calendar days to set the
 * button to claimable or claimed. Start makes that check and so sets canClaim, which TryClaim
 * relies on. A button left open past midnight changes at the next CheckClaimedRewardToday.
 */
#include "game/ui/ClaimDailyReward.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <chrono>

namespace Tazzaroll
{

namespace
{
engine::DateTime FromMilliseconds(int64_t epochMs)
{
    return engine::DateTime(
        std::chrono::duration_cast<engine::DateTimeTicks>(std::chrono::milliseconds(epochMs)));
}

int64_t ToMilliseconds(engine::DateTime moment)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}
} // namespace

ClaimDailyReward::~ClaimDailyReward() = default;

void ClaimDailyReward::Start()
{
    CheckClaimedRewardToday();
}

// The fallback steps 1 ms back from today's midnight, which lands in yesterday, then takes that
// day's midnight. Subtracting 24 hours would miss it when the clocks change.
engine::DateTime ClaimDailyReward::GetLastClaimedDate() const
{
    if (Prefs().HasKey(Key()))
    {
        if (auto stored = engine::DateRules::ParseDateTime(Prefs().GetString(Key()))) return *stored;
        engine::Log::Warning("The last claim of '", playerPrefsPlacementName,
                             "' does not read as a date: counted as no claim yet");
    }
    // The local midnight that starts yesterday.
    return FromMilliseconds(engine::DateRules::LocalMidnight(engine::DateRules::TodayLocalMidnight() - 1));
}

int ClaimDailyReward::GetDaysDifference(engine::DateTime lastLoggedIn)
{
    return engine::DateRules::DaysBetween(ToMilliseconds(lastLoggedIn), engine::DateRules::NowMilliseconds());
}

void ClaimDailyReward::CheckClaimedRewardToday()
{
    // 0 means claimed today. A stored date ahead of the clock gives a negative count and also
    // reads as claimed: stored on the 10th with the clock on the 8th gives -2.
    if (GetDaysDifference(GetLastClaimedDate()) <= 0)
        SetClaimed();
    else
        SetDailyClaimable();
}

void ClaimDailyReward::SetDailyClaimable()
{
    if (claimButton) claimButton->SetInteractable(true);
    if (claimText) claimText->SetText(CLAIM_TEXT);
    if (buttonBase) buttonBase->SetColor(notClaimedSpriteColor);
    canClaim = true;
}

void ClaimDailyReward::SetClaimed()
{
    if (claimButton) claimButton->SetInteractable(false);
    if (claimText) claimText->SetText(CLAIMED_TEXT);
    if (buttonBase) buttonBase->SetColor(claimedSpriteColor);
    canClaim = false;
}

void ClaimDailyReward::TryClaim()
{
    // SetClaimed below clears the flag, so a second tap straight after a claim pays nothing.
    if (!canClaim) return;
    Prefs().SetString(
        Key(), engine::DateRules::FormatDateTime(FromMilliseconds(engine::DateRules::TodayLocalMidnight())));
    // Each entry waits its turn in the reward pop-up.
    if (UIManager* ui = UIManager::instance.Get())
    {
        // Lists of unequal length are cut to the shorter: 3 types and 2 amounts give 2 pop-ups.
        const std::size_t entries = std::min(_rewardPopUpTypes.size(), rewardAmounts.size());
        for (std::size_t i = 0; i < entries; ++i)
            ui->ShowRewardPopUp(rewardAmounts[i], _rewardPopUpTypes[i], {});
    }
    SetClaimed();
}

} // namespace Tazzaroll
