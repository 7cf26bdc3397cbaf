#pragma once

#include <functional>

namespace engine
{
class GameObject;
class Object;
struct Vector3;
} // namespace engine

namespace Tazzaroll
{
class TrackUpgradesController;

// The kinds of reward the pop-up hands out: cash, coffee coins and ad passes are credited by the
// claim; the booster kinds announce a booster the caller grants itself.
enum class RewardPopUpType
{
    CoffeeCoin = 0,
    Cash = 1,
    FastBelt = 2,
    AutoCups = 3,
    InfiniteCups = 4,
    AdPass = 5,
};

// The fly-to-HUD effects that pay a claimed currency reward (each credits its amount itself).
// The scene's effects manager installs itself while it lives.
class IRewardEffects
{
public:
    virtual void SpawnCashUIFX(int amount) = 0;
    virtual void SpawnCoffeeCoinUIFX(int amount) = 0;
    virtual void SpawnAdPassUIFX(int amount) = 0;

    static void Install(IRewardEffects* effects);
    static void Uninstall(const IRewardEffects* effects);
    static IRewardEffects* Current();

protected:
    ~IRewardEffects() = default;
};

// The in-world effects of the café, its upgrades and boosters, each taken from the object pool.
// The scene's effects manager (game/ui/) installs itself while it lives.
class ICafeEffects
{
public:
    virtual void SpawnTrackFX(const engine::Vector3& pos) = 0;
    virtual void SpawnCashFX(const engine::Vector3& pos, float price, bool isGolden) = 0;
    virtual void SpawnUpgradeStationPriceIncreaseFX(const engine::Vector3& pos, float priceIncrease) = 0;
    virtual void SpawnUpgradeMachinePriceIncreaseFX(const engine::Vector3& pos, float priceIncrease) = 0;
    virtual void SpawnUpgradeMachineFX(const engine::Vector3& pos) = 0;
    virtual void SpawnUpgradeSkilLFX() = 0;
    virtual void SpawnSmallConfetti(const engine::Vector3& pos) = 0;
    virtual void SpawnLoopSpeedRVActivatedFX(const engine::Vector3& pos) = 0;

    // The effects installed, null once they are gone.
    static ICafeEffects* Current();
    static void Install(ICafeEffects* effects, const engine::Object* owner);
    static void Uninstall(const ICafeEffects* effects);

protected:
    ~ICafeEffects() = default;
};

// The quest screen's pages: the quests controller installs itself in the interface while it
// lives (and clears it when it goes); without it the screen opens on no page.
class IQuestPages
{
public:
    // The weekly page when the weekly one was shown last, else the daily page.
    virtual void OpenCurrentPage() = 0;

protected:
    ~IQuestPages() = default;
};

// The café level's interface as the game below it sees it: what the café, its boosters and
// upgrades and the quests ask of the HUD, the station pages and the windows. The interface
// (game/ui/UIManager) installs itself while it lives; without it there is no one to ask.
class IGameUi
{
public:
    // HUD and station pages.
    virtual void ShowInGameUI() = 0;
    virtual void UpdateStationName(int currentTrackIndex) = 0;
    virtual void ToggleScrollableUI(bool show) = 0;
    virtual void SetPurchaseScreenTexts() = 0;
    // The price on the buy button of station `trackNo`, 0 without one.
    virtual int StationPrice(int trackNo) const = 0;
    // Page `page` shows the station's upgrades when bought, its buy screen when locked.
    virtual void SetStationPageLocked(int page, bool locked) = 0;
    virtual void HidePurchaseScreen(int page) = 0;
    virtual void SetStationButtonBought(int page) = 0;
    virtual void ShowOpenMapScreen(int page) = 0;
    virtual bool PurchasedNextCafeAlready() const = 0;
    // The upgrade bar of station `trackID`, null for none.
    virtual TrackUpgradesController* StationBar(int trackID) const = 0;
    virtual engine::GameObject* LeaderboardButton() const = 0;
    virtual float SyncEnoughCashNotiAnimations() const = 0;
    virtual void OpenedMachineUpgradeWindow() = 0;
    virtual void ClosedMachineUpgradeWindow() = 0;
    virtual void OnNewStationPurchased(int trackIndex) = 0;
    virtual void OnNewMachineUnlocked() = 0;
    virtual void OnLocalPermanentUpgradesUnlocked() = 0;
    virtual void SetSoundUI(bool on) = 0;
    virtual void SetHapticsUI(bool on) = 0;
    virtual void PlacedCup() = 0;
    virtual void AddToTipMeter(float cashAmount) = 0;

    // Windows.
    virtual void ShowFinishedCafeScreen() = 0;
    virtual void CloseLoyaltyCardWindow() = 0;
    virtual void SetOfflineEarningsUp(bool up) = 0;
    virtual IQuestPages* QuestPages() const = 0;
    virtual void SetQuestPages(IQuestPages* pages) = 0;

    // Restock menus.
    virtual bool RestockMenuOpen() const = 0;
    virtual void OpenRestockCupMenuLow(int trackID) = 0;
    virtual void OpenRestockCupMenuClicked(int trackID) = 0;
    virtual void OpenFreeRestockMenu(int trackID) = 0;
    virtual void CloseRestockCupMenus() = 0;
    virtual void WatchRestockCupRV() = 0;
    virtual void RestockRVSuccessful() = 0;

    // Boosters and the VIP cash booster.
    virtual void SetLoopSpeedRVNotFree() = 0;
    virtual void GiveCashBoosterReward() = 0;
    virtual void CloseCashBoosterNoReward() = 0;

    // Tutorial hooks.
    virtual void InitializeTutorial() = 0;
    virtual void EnableUpgradeMachineButtons() = 0;
    virtual void FinishedAutoCupFTUE() = 0;
    virtual void CloseUpgradeStationFTUE() = 0;
    virtual void CheckSeenUnlockMachingFTUE() = 0;
    virtual void ShowSleeveShopFTUE() = 0;
    virtual void ShowVanFTUE() = 0;

    // Reward pop-up. A reward asked for while another is showing waits its turn. `claimedRewardMethod`
    // runs once the dialog has closed after its claim; `onClaim` at the claim itself, before the
    // reward is credited.
    virtual void ShowRewardPopUp(int amount, RewardPopUpType newRewardPopUpType,
                                 std::function<void()> claimedRewardMethod = {},
                                 std::function<void()> onClaim = {}) = 0;

    // The interface installed, null once it is gone.
    static IGameUi* Current();
    static void Install(IGameUi* ui, const engine::Object* owner);
    static void Uninstall(const IGameUi* ui);

protected:
    ~IGameUi() = default;
};

} // namespace Tazzaroll
