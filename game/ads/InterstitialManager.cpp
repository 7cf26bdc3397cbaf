/*
 * Passes interstitial requests to the ads layer and tracks in showingAd whether one is
 * outstanding. Awake claims the single instance, reads the stored no-ads grant and hooks up the
 * ad-break event and reward keeper; OnDestroy undoes those hooks. Delayed requests wait in a
 * coroutine and then take the same path as immediate ones. Ad-break rewards travel the other way,
 * from the event to the installed pop-up.
 */
#include "game/ads/InterstitialManager.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "engine/core/Engine.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/ads/AdBreakReward.h"
#include "game/ads/AdsLocation.h"

#include <algorithm>
#include <limits>

namespace Tazzaroll
{

namespace
{
// Registered during static initialization; the comma expression discards the hook call's result
// and yields true. The hook clears the static instance, which would otherwise outlive an engine
// reset.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { InterstitialManager::instance = nullptr; }), true);
} // namespace

void InterstitialManager::Awake()
{
    (void)s_resetRegistered;
    if (InterstitialManager* other = instance.Get(); other && other != this)
    {
        // A duplicate leaves before m_registered is set, so its OnDestroy does not touch the first
        // gate's hooks.
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    m_registered = true;
    // A bought no-ads pack holds for every later scene and launch.
    if (engine::Engine::Instance().Prefs().GetInt(KEY_NO_ADS_PURCHASED) == 1) SwitchAdsOff();
    VTAds::AdEvents::AdBreakFinishedEvent.Add(
        [this](std::int64_t currency) { AdBreakFinishedCallback(currency); }, this);
    VTAds::AdBreakPopup::SetRewardKeeper(this);
}

void InterstitialManager::OnDestroy()
{
    if (!m_registered) return;
    VTAds::AdEvents::AdBreakFinishedEvent.RemoveOwner(this);
    // Clears the keeper only while it is still this gate, so a later one stays in place.
    if (VTAds::AdBreakPopup::RewardKeeper() == this) VTAds::AdBreakPopup::SetRewardKeeper(nullptr);
    if (instance.Get() == this) instance = nullptr;
}

void InterstitialManager::CheckShowAdWithDelay(const std::string& adName, Callback onAdComplete)
{
    StartCoroutine(CheckShowAdAfterDelayCR(adName, std::move(onAdComplete)));
}

// Takes its arguments by value because the coroutine resumes after the caller's string may be
// gone.
engine::Routine InterstitialManager::CheckShowAdAfterDelayCR(std::string adName, Callback onAdComplete)
{
    // Game time: the wait stops while the game is stopped.
    co_yield engine::WaitForSeconds{AD_DELAY};
    CheckShowAd(adName, std::move(onAdComplete));
}

void InterstitialManager::CheckShowAd(const std::string& adName, Callback onAdComplete)
{
    auto* ads = VTCore::Zirodadu::Ads();
    // Without the ads layer nobody would answer; the caller goes on at once.
    if (!ads || adsDisabled)
    {
        if (onAdComplete) onAdComplete();
        return;
    }
    // Set before the request, so a handler that runs within the call still leaves the flag false.
    showingAd = true;
    // The answer may come after this gate is destroyed; the caller's callback still runs then, and
    // only the flag is skipped. The callback runs first, so it still sees showingAd as true.
    engine::Ref<InterstitialManager> self(this);
    ads->ShowInterstitialAd(adName,
                            [self, onAdComplete = std::move(onAdComplete)]
                            {
                                if (onAdComplete) onAdComplete();
                                if (InterstitialManager* gate = self.Get()) gate->showingAd = false;
                            });
}

void InterstitialManager::ShowPostRestockCupAds()
{
    auto* ads = VTCore::Zirodadu::Ads();
    if (!ads) return;
    showingAd = true;
    engine::Ref<InterstitialManager> self(this);
    ads->ShowInterstitialAd(AdsLocation::InterstitialLocation::AFTER_RESTOCK_CUPS,
                            [self]
                            {
                                if (InterstitialManager* gate = self.Get()) gate->InterstitialFinished();
                            });
}

void InterstitialManager::InterstitialFinished()
{
    showingAd = false;
}

void InterstitialManager::DisableAds()
{
    // Stored at once: the grant is the player's for good, also when the game stops right after.
    auto& prefs = engine::Engine::Instance().Prefs();
    prefs.SetInt(KEY_NO_ADS_PURCHASED, 1);
    prefs.Save();
    SwitchAdsOff();
}

void InterstitialManager::SwitchAdsOff()
{
    adsDisabled = true;
    if (auto* ads = VTCore::Zirodadu::Ads()) ads->SetBannerAdsEnabled(false);
}

double InterstitialManager::RewardBalance() const
{
    const IAdBreakCash* cash = IAdBreakCash::Current();
    return cash ? cash->CashHeld() : 0.0;
}

void InterstitialManager::AdBreakFinishedCallback(std::int64_t currency)
{
    IAdBreakRewardPopUp* popUp = IAdBreakRewardPopUp::Current();
    if (!popUp) return;
    // Clamped before narrowing: with a 32-bit int, 3,000,000,000 becomes 2,147,483,647 instead of
    // wrapping to a negative amount.
    const auto amount = static_cast<int>(
        std::clamp<std::int64_t>(currency, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    popUp->ShowCashRewardPopUp(amount);
}

} // namespace Tazzaroll
