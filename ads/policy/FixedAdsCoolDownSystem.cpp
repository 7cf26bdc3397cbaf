/*
 * Allows or refuses an interstitial by comparing the clock with the times of earlier ads. Show
 * events write those times; a check reads them in order: the no-fill cooldown, then the start
 * delay with the reward and global cooldowns, then the placement's own row. The first step that
 * fails supplies the cause. Limits are read from the current settings on each check, so changed
 * settings apply from the next one.
 */
#include "ads/policy/FixedAdsCoolDownSystem.h"

#include "ads/AdEvents.h"
#include "ads/policy/PacingClock.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

FixedAdsCoolDownSystem::FixedAdsCoolDownSystem()
{
    AdEvents::RewardAdShown.Add([this](const std::string& location) { UpdateLastRewardAdTime(location); },
                                this);
    AdEvents::InterstitialAdShown.Add(
        [this](const std::string& location) { UpdateLastInterstialAdTime(location); }, this);
    // A cross-promotion is timed as an interstitial, so it restarts both the global and the
    // placement cooldown.
    AdEvents::CrossPromotionAdShown.Add(
        [this](const std::string& location) { UpdateLastInterstialAdTime(location); }, this);
}

FixedAdsCoolDownSystem::~FixedAdsCoolDownSystem()
{
    Dispose();
}

void FixedAdsCoolDownSystem::Dispose()
{
    AdEvents::RewardAdShown.RemoveOwner(this);
    AdEvents::InterstitialAdShown.RemoveOwner(this);
    AdEvents::CrossPromotionAdShown.RemoveOwner(this);
}

bool FixedAdsCoolDownSystem::CheckIntLocationAndCoolDown(const std::string& location,
                                                         bool& canShowAdBreakPopup,
                                                         std::string& rejectionCause, bool isConsecutiveAd,
                                                         double, bool isProviderNoFill, bool skipCooldown)
{
    canShowAdBreakPopup = false;
    rejectionCause.clear();
    // Tested before skipCooldown is looked at, so a no-fill request stays bound by this cooldown
    // even when the caller skips the others.
    if (isProviderNoFill && !CanShowXPromoNoFillInterstitial())
    {
        rejectionCause = CAUSE_XPROMO_NO_FILL_COOLDOWN;
        return false;
    }
    const auto settings = PacingClock::Settings();
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    if (ads && ads->interstitialLocationSettings && !ads->interstitialLocationSettings->empty())
    {
        if (!skipCooldown && !IsIntCoolDownOver(isConsecutiveAd, rejectionCause)) return false;
        // For a consecutive ad the call above can return true and still leave GLOBAL_COOLDOWN in
        // the cause; an allowed ad must not carry it.
        rejectionCause.clear();
        for (const auto& row : *ads->interstitialLocationSettings)
        {
            if (row.location != location) continue;
            if (!row.canShow)
            {
                rejectionCause = CAUSE_LOCATION_DISABLED;
                return false;
            }
            canShowAdBreakPopup = row.enableAdBreakPopup;
            const auto last = m_timeSinceLastInterstitialAtLocation.find(location);
            // The second of a double interstitial follows the first at once, at the same placement.
            if (skipCooldown || isConsecutiveAd || last == m_timeSinceLastInterstitialAtLocation.end())
                return true;
            // With a row cooldown of 30000 and a last show at 1000000, a check at 1030000 is
            // refused and one at 1030001 passes.
            if (PacingClock::Now() - last->second > row.cooldown) return true;
            rejectionCause = CAUSE_LOCATION_COOLDOWN;
            return false;
        }
    }
    // Reached when no row matches, and also when the ad settings or the location list are missing
    // or the list is empty.
    rejectionCause = CAUSE_LOCATION_NOT_FOUND;
    return false;
}

bool FixedAdsCoolDownSystem::IsIntCoolDownOver(bool isConsecutiveAd, std::string& cause) const
{
    cause.clear();
    const auto settings = PacingClock::Settings();
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    if (!ads)
    {
        cause = CAUSE_GAME_SETTINGS_MISSING;
        return false;
    }
    const std::int64_t sinceStart = PacingClock::TimeSinceStartMs();
    bool startDelayPassed = sinceStart > ads->interstitialStartDelay;
    // On a first boot both delays must have passed. With delays of 30000 and 60000, a check 45000
    // ms after start is refused on the first boot and gets past this step on later ones.
    if (startDelayPassed && PacingClock::NumberOfBoots() <= 1)
        startDelayPassed = sinceStart > ads->firstTimeInterstitialStartDelay;
    // The members compared below hold the epoch time of the last show, not a duration. Their
    // initial 0 makes the difference the whole time since the epoch, so an ad type not yet shown
    // in this run holds nothing back.
    const std::int64_t now = PacingClock::Now();
    const bool rewardCooldownPassed = now - m_timeSinceLastRewardAd > ads->rewardAdInterstitialCooldown;
    const bool globalCooldownPassed = now - m_timeSinceLastInterstitial > GetInterstitialGlobalCoolDown();
    // One cause is reported even if several limits still run: the start delay outranks the reward
    // cooldown, which outranks the global one.
    if (!startDelayPassed)
        cause = CAUSE_START_DELAY;
    else if (!rewardCooldownPassed)
        cause = CAUSE_REWARD_AD_COOLDOWN;
    else if (!globalCooldownPassed)
        cause = CAUSE_GLOBAL_COOLDOWN;
    return startDelayPassed && rewardCooldownPassed && (isConsecutiveAd || globalCooldownPassed);
}

std::int64_t FixedAdsCoolDownSystem::GetInterstitialGlobalCoolDown() const
{
    const auto settings = PacingClock::Settings();
    return settings ? settings->GetInterstitialGlobalCoolDown() : 0;
}

std::int64_t FixedAdsCoolDownSystem::GetXPromoNoFillCooldown() const
{
    const auto settings = PacingClock::Settings();
    const std::int64_t xPromo =
        settings && settings->xPromoSettings ? settings->xPromoSettings->xPromoNoFillCooldown : 0;
    // A setting of 0 counts as not set and falls back to the global cooldown, so it does not
    // switch the no-fill cooldown off.
    return xPromo != 0 ? xPromo : GetInterstitialGlobalCoolDown();
}

bool FixedAdsCoolDownSystem::CanShowXPromoNoFillInterstitial() const
{
    return PacingClock::Now() - m_timeSinceLastInterstitial > GetXPromoNoFillCooldown();
}

void FixedAdsCoolDownSystem::UpdateLastInterstialAdTime(const std::string& location)
{
    const std::int64_t now = PacingClock::Now();
    m_timeSinceLastInterstitial = now;
    m_timeSinceLastInterstitialAtLocation[location] = now;
}

void FixedAdsCoolDownSystem::UpdateLastRewardAdTime(const std::string&)
{
    m_timeSinceLastRewardAd = PacingClock::Now();
}

} // namespace VTAds
