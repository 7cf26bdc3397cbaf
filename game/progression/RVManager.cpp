/*
 * Turns a press on a rewarded button into a reward. Each press records the kind of reward in
 * _rvType and, where needed, the button to pay, then goes through Request to TryShowRV, which
 * spends an ad pass, asks for a video or reports the missing connection. Payment in
 * YourGiveRewardMethod and clean-up in RVFailed both switch on _rvType, so it has to be set before
 * either can run. Screens that are paid by type register in a table shared by the whole process,
 * not held by one manager.
 */
#include "game/progression/RVManager.h"

#include "ads/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/AutoCupPurchaseGlobal.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/LoopSpeedRVGlobal.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Tutorial.h"
#include "services/localisation/LocalisationAccess.h"

#include <array>

namespace Tazzaroll
{

engine::Ref<RVManager> RVManager::instance;

namespace
{
// The comma expression registers the hook while statics are initialised and leaves the constant
// true. The hook drops the published manager, so an engine reset does not keep a reference from
// the previous run.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { RVManager::instance = nullptr; }), true);

// After a reward, the wait before the ad-pass step is asked for.
constexpr float AD_PASS_FTUE_DELAY = 3.f;

// Indexed by the numeric value of RVType, so the order here must follow the enum: InfiniteCupsRV
// is 12 and gives "rvRestockCups2". The length also sizes s_receivers, so a new type needs an
// entry here before it can have a name or a receiver.
constexpr std::array<const char*, 15> PLACEMENTS = {
    "sleeveClaim",
    "autoCups",
    "loopSpeed",
    "cashBooster",
    "restockCups",
    "respinWheel",
    "exclusiveItem",
    "doubleOfflineEarnings",
    "extraDailyStampClaim",
    "claimShopLootReward",
    "claimShopCashReward",
    "claimShopCoinReward",
    "rvRestockCups2",
    "autoCupsGlobal",
    "loopSpeedGlobal",
};

// The screens installed for the types they are paid for.
std::array<Installed<RVManager::IRewardReceiver>, PLACEMENTS.size()> s_receivers;

// Tells only whether some network is there. A connection that has no ad to offer still passes, and
// comes back later through VideoFinished as a failure.
bool InternetReachable()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
} // namespace

const char* RVManager::PlacementName(RVType type)
{
    // A negative value becomes a huge number in the unsigned cast, so the single upper bound check
    // covers both ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < PLACEMENTS.size() ? PLACEMENTS[index] : "";
}

RVManager::RVManager()
{
    // With no core to show the pop-up, the closed callback runs at once; callers hang their
    // clean-up on it, and it would otherwise never happen.
    showInfoPopUp = [](std::function<void()> closed, const std::string& text)
    {
        auto* core = VTCore::Zirodadu::Core();
        if (core)
            core->ShowPopUpInfo(std::move(closed), text);
        else if (closed)
            closed();
    };
    // With no ads layer the request is answered as Failed before this returns, so the caller must
    // have its state ready before asking.
    showRewardAd = [](const std::string& location, std::function<void(VTAds::VideoResult)> finished)
    {
        if (auto* ads = VTCore::Zirodadu::Ads())
            ads->ShowRewardAd(location, std::move(finished));
        else if (finished)
            finished(VTAds::VideoResult::Failed);
    };
}

void RVManager::Awake()
{
    (void)s_resetRegistered;
    instance = this;
}

void RVManager::OnDestroy()
{
    // A newer manager may already have published itself in Awake; the test keeps the old one's
    // destruction from clearing it.
    if (instance.Get() == this) instance = nullptr;
}

void RVManager::InstallReceiver(RVType type, IRewardReceiver* receiver, const engine::Object* owner)
{
    // The table is static, so a screen can install itself before any manager is awake. A type
    // outside the table is ignored, and one slot per type means each type has a single current
    // receiver.
    if (const auto index = static_cast<std::size_t>(type); index < s_receivers.size())
        s_receivers[index].Install(receiver, owner);
}

void RVManager::UninstallReceiver(RVType type, const IRewardReceiver* receiver)
{
    if (const auto index = static_cast<std::size_t>(type); index < s_receivers.size())
        s_receivers[index].Uninstall(receiver);
}

RVManager::IRewardReceiver* RVManager::Receiver(RVType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < s_receivers.size() ? s_receivers[index].Get() : nullptr;
}

void RVManager::Request(RVType type)
{
    // Must come before TryShowRV: with an ad pass in hand the reward is paid inside that call, and
    // it is chosen by _rvType.
    _rvType = type;
    TryShowRV(PlacementName(type));
}

void RVManager::ShowRVSleevePurchaseButton(IRewardReceiver* button, const engine::Object* owner)
{
    // The button is stored before the request because an ad pass pays it before Request returns.
    // The other requests that carry a button keep the same order.
    _sleevePurchaseButtonToGiveRVTo.Install(button, owner);
    Request(RVType::SleevePurchase);
}
void RVManager::RVAutoCupsClicked(AutoCupPurchase* button)
{
    _autoCupPurchaseToGiveRVTo = button;
    Request(RVType::AutoCupBooster);
}
void RVManager::RVLoopSpeedBoostclicked(LoopSpeedRV* button)
{
    _loopSpeedToGiveRVTo = button;
    Request(RVType::LoopSpeedBoost);
}
void RVManager::RVCashBoosterClicked()
{
    Request(RVType::CashBooster);
}
void RVManager::RVRestockClicked()
{
    Request(RVType::RestockCups);
}
void RVManager::InfiniteCupsRVClicked()
{
    Request(RVType::InfiniteCupsRV);
}
void RVManager::RVSpinAgain()
{
    Request(RVType::SpinTipAgain);
}
void RVManager::RVDecorationUpgradeClicked()
{
    Request(RVType::VanDecorationExclusiveRV);
}
void RVManager::PressedDoubleOfflineEarningsRV()
{
    Request(RVType::DoubleOfflineEarningsRV);
}
void RVManager::PressedExtraDailyStampClaimReward()
{
    Request(RVType::ExtraDailyStampClaim);
}
void RVManager::TryClaimDailyMediumReward()
{
    Request(RVType::DailyMediumDrinkRV);
}
void RVManager::TryClaimBeginnerCashPackRV()
{
    Request(RVType::ClaimBeginnerCashPackRV);
}
void RVManager::TryClaimMiniCoinPack()
{
    Request(RVType::ClaimMiniCoinPack);
}
void RVManager::RVAutoCupsGlobalClicked(AutoCupPurchaseGlobal* button)
{
    m_autoCupPurchaseGlobal = button;
    Request(RVType::AutoCupBoosterGlobal);
}
void RVManager::RVLoopSpeedGlobalClicked(LoopSpeedRVGlobal* button)
{
    m_loopSpeedRvGlobal = button;
    Request(RVType::SpeedBoosterGlobal);
}

bool RVManager::TrySpendAdPass()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // A missing manager or counter counts as no passes. With 1 pass this takes it to 0 and returns
    // true; the next call sees 0 and returns false, so the count is not driven below zero here.
    if (!manager || !manager->rvSkipIts || manager->rvSkipIts->Value() < 1) return false;
    manager->rvSkipIts->ApplyChange(-1);
    return true;
}

void RVManager::ShowInfo(std::function<void()> closed, const std::string& text)
{
    // The pop-up hook is replaceable and may be empty; closed still runs then, so a failed request
    // is wound up either way.
    if (showInfoPopUp)
        showInfoPopUp(std::move(closed), text);
    else if (closed)
        closed();
}

void RVManager::TryShowRV(const std::string& rvName)
{
    // Passes are tried before the connection is looked at, so a player holding one is paid even
    // when offline.
    if (TrySpendAdPass())
    {
        engine::Log::Info("Ad pass spent on ", rvName);
        YourGiveRewardMethod();
        return;
    }
    if (InternetReachable())
    {
        // The video can end long after this call. The callback holds a Ref and tests it, where a
        // bare this could point at a manager destroyed in the meantime.
        engine::Ref<RVManager> self(this);
        showRewardAd(rvName,
                     [self](VTAds::VideoResult result)
                     {
                         if (self) self->VideoFinished(result);
                     });
        return;
    }
    engine::Log::Info("No connection for the rewarded video ", rvName);
    engine::Ref<RVManager> self(this);
    // RVFailed waits until the player closes the pop-up, so the pressed button is not given back
    // while the message is still up.
    ShowInfo(
        [self]
        {
            if (self) self->RVFailed();
        },
        "");
}

void RVManager::VideoFinished(VTAds::VideoResult result)
{
    // The result carries no reward type: whatever _rvType holds at this moment is paid or cleaned
    // up. A skipped video is wound up at once, while a failed one first tells the player why.
    switch (result)
    {
    case VTAds::VideoResult::Finished:
        YourGiveRewardMethod();
        break;
    case VTAds::VideoResult::Skipped:
        RVFailed();
        break;
    case VTAds::VideoResult::Failed:
    case VTAds::VideoResult::FailedNoInternet:
    {
        engine::Log::Info("Rewarded video failed for ", PlacementName(_rvType));
        auto* localisation = VTCore::Zirodadu::Localisation();
        // Without a localisation service the key itself is shown, so the pop-up still has some
        // text.
        const std::string text = localisation ? localisation->GetLocalisedString(NO_AD_TO_SHOW_KEY)
                                              : std::string(NO_AD_TO_SHOW_KEY);
        engine::Ref<RVManager> self(this);
        ShowInfo(
            [self]
            {
                if (self) self->RVFailed();
            },
            text);
        break;
    }
    }
}

void RVManager::YourGiveRewardMethod()
{
    IGameUi* ui = IGameUi::Current();
    // Each case pays the target recorded for its type. Targets are looked up now, not at the
    // press, so a screen that has gone since then is simply passed over.
    switch (_rvType)
    {
    case RVType::SleevePurchase:
        if (IRewardReceiver* button = _sleevePurchaseButtonToGiveRVTo.Get()) button->RVRewarded(_rvType);
        // Cleared once paid, so a later payout cannot reach a button left from an earlier request.
        // The booster buttons below are dropped for the same reason.
        _sleevePurchaseButtonToGiveRVTo.Clear();
        break;
    case RVType::AutoCupBooster:
        if (AutoCupPurchase* button = _autoCupPurchaseToGiveRVTo.Get()) button->RVSuccess();
        _autoCupPurchaseToGiveRVTo = nullptr;
        break;
    case RVType::LoopSpeedBoost:
        if (LoopSpeedRV* button = _loopSpeedToGiveRVTo.Get()) button->RVSuccess();
        _loopSpeedToGiveRVTo = nullptr;
        break;
    case RVType::CashBooster:
        if (ui) ui->GiveCashBoosterReward();
        break;
    case RVType::SpinTipAgain:
        engine::Log::Info("Successfully watched Spin RV");
        if (successfullyWatchedSpinRV) successfullyWatchedSpinRV->Raise();
        break;
    case RVType::VanDecorationExclusiveRV:
        engine::Log::Info("Successfully watched Decoration RV");
        if (IRewardReceiver* van = Receiver(_rvType)) van->RVRewarded(_rvType);
        break;
    case RVType::DoubleOfflineEarningsRV:
        engine::Log::Info("Successfully watched Double Offline Earnings RV");
        // The receiver is looked up only while a game interface is current; without one the
        // conditional yields null and nothing is paid. The stamp card and the shop packs follow
        // the same rule.
        if (IRewardReceiver* offline = ui ? Receiver(_rvType) : nullptr) offline->RVRewarded(_rvType);
        break;
    case RVType::ExtraDailyStampClaim:
        if (IRewardReceiver* card = ui ? Receiver(_rvType) : nullptr) card->RVRewarded(_rvType);
        break;
    case RVType::DailyMediumDrinkRV:
    case RVType::ClaimBeginnerCashPackRV:
    case RVType::ClaimMiniCoinPack:
        if (IRewardReceiver* shop = ui ? Receiver(_rvType) : nullptr) shop->RVRewarded(_rvType);
        break;
    case RVType::AutoCupBoosterGlobal:
        if (AutoCupPurchaseGlobal* button = m_autoCupPurchaseGlobal.Get()) button->RVSuccess();
        m_autoCupPurchaseGlobal = nullptr;
        break;
    case RVType::SpeedBoosterGlobal:
        if (LoopSpeedRVGlobal* button = m_loopSpeedRvGlobal.Get()) button->RVSuccess();
        m_loopSpeedRvGlobal = nullptr;
        break;
    case RVType::RestockCups:
        if (IGameUi* ui = IGameUi::Current()) ui->RestockRVSuccessful();
        break;
    case RVType::InfiniteCupsRV:
        if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->SetInfiniteCups();
        break;
    default:
        break;
    }
    // Reached after every case, whether or not a receiver was found. An unset preference reads as
    // 0, so the step keeps being asked for until its flag is stored as 1.
    if (engine::Engine::Instance().Prefs().GetInt(ShownFTUEKey(FTUEType::AdPassFTUE), 0) != 1)
        StartCoroutine(ShowAdPassFTUE());
}

engine::Routine RVManager::ShowAdPassFTUE()
{
    co_yield engine::WaitForSeconds{AD_PASS_FTUE_DELAY};
    // The tutorial is looked up after the wait, not before it, so one that went away during the
    // delay is not called.
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryShowFTUE(FTUEType::AdPassFTUE);
}

void RVManager::RVFailed()
{
    // Only types with something to undo or log have a case. The loop-speed button is enabled again
    // so it can be pressed once more, and the cash booster offer is closed without paying.
    switch (_rvType)
    {
    case RVType::LoopSpeedBoost:
        if (LoopSpeedRV* button = _loopSpeedToGiveRVTo.Get(); button && button->button)
            button->button->SetEnabled(true);
        _loopSpeedToGiveRVTo = nullptr;
        break;
    case RVType::CashBooster:
        if (IGameUi* ui = IGameUi::Current()) ui->CloseCashBoosterNoReward();
        break;
    case RVType::SpinTipAgain:
        engine::Log::Info("Spin again reward failed");
        break;
    case RVType::DoubleOfflineEarningsRV:
        engine::Log::Info("Double offline earnings reward failed");
        break;
    default:
        break;
    }
}

} // namespace Tazzaroll
