#pragma once

#include "ads/VideoResult.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/glue/Installed.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
template <typename... Args> class SharedEvent;
} // namespace engine

namespace Tazzaroll
{

class AutoCupPurchase;
class AutoCupPurchaseGlobal;
class LoopSpeedRV;
class LoopSpeedRVGlobal;

// Every rewarded reward goes through here: a request spends one ad pass and pays at once, or asks
// the ads layer for a video and pays when it ends as finished. One request is pending at a time;
// a newer one replaces it.
class RVManager : public engine::Behaviour
{
    ENGINE_COMPONENT(RVManager, "Tazzaroll.RVManager")
public:
    enum class RVType
    {
        SleevePurchase = 0,
        AutoCupBooster = 1,
        LoopSpeedBoost = 2,
        CashBooster = 3,
        RestockCups = 4,
        SpinTipAgain = 5,
        VanDecorationExclusiveRV = 6,
        DoubleOfflineEarningsRV = 7,
        ExtraDailyStampClaim = 8,
        DailyMediumDrinkRV = 9,
        ClaimBeginnerCashPackRV = 10,
        ClaimMiniCoinPack = 11,
        InfiniteCupsRV = 12,
        AutoCupBoosterGlobal = 13,
        SpeedBoosterGlobal = 14,
    };
    // A screen above the boosters that a watched video pays: the sleeve button that asked, or,
    // for the van, the loyalty card, offline earnings and the shop's packs, the screen installed
    // for that type while it lives. The interface's own rewards (VIP booster, restock) go to it.
    class IRewardReceiver
    {
    public:
        virtual void RVRewarded(RVType type) = 0;

    protected:
        ~IRewardReceiver() = default;
    };
    static void InstallReceiver(RVType type, IRewardReceiver* receiver, const engine::Object* owner);
    static void UninstallReceiver(RVType type, const IRewardReceiver* receiver);

    // The placement handed to the ads layer; empty outside the fifteen types.
    static const char* PlacementName(RVType type);

    static constexpr const char* NO_AD_TO_SHOW_KEY = "PopupNoConnection.NoAdToShow";

    static engine::Ref<RVManager> instance;

    Installed<IRewardReceiver> _sleevePurchaseButtonToGiveRVTo;
    engine::Ref<AutoCupPurchase> _autoCupPurchaseToGiveRVTo;
    engine::Ref<LoopSpeedRV> _loopSpeedToGiveRVTo;
    engine::Ref<AutoCupPurchaseGlobal> m_autoCupPurchaseGlobal;
    engine::Ref<LoopSpeedRVGlobal> m_loopSpeedRvGlobal;
    std::shared_ptr<engine::SharedEvent<>> successfullyWatchedSpinRV;
    RVType _rvType = RVType::SleevePurchase;

    // How the manager reaches the outside: the information pop-up (closed callback, override
    // text) and the rewarded video. Both default to the facade; tests put recorders here.
    std::function<void(std::function<void()>, const std::string&)> showInfoPopUp;
    std::function<void(const std::string&, std::function<void(VTAds::VideoResult)>)> showRewardAd;

    RVManager();
    RVManager(const RVManager&) = delete;

    void ShowRVSleevePurchaseButton(IRewardReceiver* button, const engine::Object* owner);
    void RVAutoCupsClicked(AutoCupPurchase* button);
    void RVLoopSpeedBoostclicked(LoopSpeedRV* button);
    void RVCashBoosterClicked();
    void RVRestockClicked();
    void InfiniteCupsRVClicked();
    void RVSpinAgain();
    void RVDecorationUpgradeClicked();
    void PressedDoubleOfflineEarningsRV();
    void PressedExtraDailyStampClaimReward();
    void TryClaimDailyMediumReward();
    void TryClaimBeginnerCashPackRV();
    void TryClaimMiniCoinPack();
    void RVAutoCupsGlobalClicked(AutoCupPurchaseGlobal* button);
    void RVLoopSpeedGlobalClicked(LoopSpeedRVGlobal* button);

    void TryShowRV(const std::string& rvName);
    void VideoFinished(VTAds::VideoResult result);
    void YourGiveRewardMethod();
    void RVFailed();
    void YourAdFailedMethod() { RVFailed(); }
    void YourHandleNoConnectionMethod() { RVFailed(); }
    void YourAdSkippedMethod() { RVFailed(); }
    void YourHandleNoAdsToPlayMethod() { RVFailed(); }

    // Spends one ad pass when the player holds one; shared by every rewarded button.
    static bool TrySpendAdPass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Request(RVType type);
    // The screen installed for that type, null for none.
    static IRewardReceiver* Receiver(RVType type);
    // Until the ad-pass step has been seen, each reward asks for it a little later.
    engine::Routine ShowAdPassFTUE();
    void ShowInfo(std::function<void()> closed, const std::string& text);
};

} // namespace Tazzaroll
