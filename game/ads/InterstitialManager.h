#pragma once

#include "ads/popups/AdBreakPopup.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tazzaroll
{

// The game's interstitial gate: the screens ask it for an interstitial at a named placement,
// usually half a second of game time after the action that earned it. It stops asking once the
// no-ads pack has been granted, stored for every later scene and launch, and turns the ad-break pop-up's
// reward into the game's cash reward pop-up. One per game scene.
class InterstitialManager : public engine::Behaviour, public VTAds::AdBreakPopup::IRewardKeeper
{
    ENGINE_COMPONENT(InterstitialManager, "Tazzaroll.InterstitialManager")
public:
    using Callback = std::function<void()>;

    // Seconds of game time.
    static constexpr float AD_DELAY = 0.5f;
    // 1 once the no-ads pack has been granted.
    static constexpr const char* KEY_NO_ADS_PURCHASED = "No Ads Purchased";

    // The gate of the running scene; null without one.
    static inline engine::Ref<InterstitialManager> instance;

    // From a request of this gate until its finished handler runs.
    bool showingAd = false;
    // The no-ads pack was granted (in this run or stored before).
    bool adsDisabled = false;

    InterstitialManager() = default;
    InterstitialManager(const InterstitialManager&) = delete;

    void CheckShowAdWithDelay(const std::string& adName, Callback onAdComplete = {});
    void CheckShowAd(const std::string& adName, Callback onAdComplete);
    // Asks regardless of the no-ads grant.
    void ShowPostRestockCupAds();
    void InterstitialFinished();
    void DisableAds();
    void AdBreakFinishedCallback(std::int64_t currency);
    // The ad-break reward is a share of the café's cash, and paid as cash.
    double RewardBalance() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CheckShowAdAfterDelayCR(std::string adName, Callback onAdComplete);
    void SwitchAdsOff();

    bool m_registered = false;
};

} // namespace Tazzaroll
