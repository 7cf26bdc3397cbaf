#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/ads/AdBreakReward.h"
#include "game/simulation/GameUi.h"
#include "game/ui/CafeTutorialHooks.h"
#include "game/ui/MetaWindows.h"
#include "game/ui/RestockMenus.h"
#include "game/ui/RewardPopUp.h"
#include "game/ui/TipMeter.h"
#include "game/ui/VipCashBooster.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
template <typename... Args> class SharedEvent;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace Tazzaroll
{

class CheckPurchase;
class CheckQuestFTUEButton;
class LoopSpeedRV;
class LoyaltyCardController;
class OfflineEarningsController;
class ShopController;
class VIPTabButton;
class SkillsController;
class TabController;
class TrackUpgradesController;
class UpgradeMachinePanelController;

// The café level's whole interface: the HUD, the station bars and pages, every window and the
// reward pop-up. It alone opens and closes the windows, and while one is up it switches the
// in-game manager's control flags off so that taps, holds and swipes do not reach the belts;
// closing gives them back. The last operation wins: open windows are not counted.
class UIManager : public engine::Behaviour, public IGameUi, public IAdBreakRewardPopUp
{
    ENGINE_COMPONENT(UIManager, "Tazzaroll.UIManager")
public:
    static constexpr const char* ANIM_FLAVOURTEXT_INTRO = "FlavourText-Intro";
    static constexpr const char* ANIM_FLAVOURTEXT_OUTRO = "FlavourText-Outro";

    // Keys of the preference store read or written here.
    static constexpr const char* KEY_CURRENT_DATE = "Current Date";
    static constexpr const char* KEY_LAST_LOGIN = "LAST_LOGIN";
    static constexpr const char* KEY_SHOWED_SHOP_FTUE = "ShowedShopFTUE";
    static constexpr const char* KEY_PURCHASE_AD_PASSES_BEFORE = "Purchase Ad Passes Before";
    static constexpr const char* KEY_SHOWED_QUEST_FTUE = "Showed Quest FTUE";
    static constexpr const char* NEW_STORE_TEXT = "New Store";

    // The kinds of reward the pop-up hands out (its own part, below).
    using RewardPopUpType = RewardPopUp::RewardPopUpType;

    // The fly-to-HUD effects that pay a claimed currency reward (each credits its amount itself).
    // The scene's effects manager installs itself here while it lives.
    using IRewardEffects = Tazzaroll::IRewardEffects;
    static void SetRewardEffects(IRewardEffects* effects);
    static void ClearRewardEffects(const IRewardEffects* effects);
    static IRewardEffects* RewardEffects();

    static engine::Ref<UIManager> instance;

    // HUD.
    engine::Ref<engine::GameObject> inGameUI;
    engine::Ref<engine::GameObject> moneyIcon;
    engine::Ref<engine::Transform> inFrontCanvas;
    engine::Ref<engine::Image> m_moneyIconImage;
    std::shared_ptr<const engine::Sprite> m_eventCurrencySprite;
    engine::Ref<engine::GameObject> adPassCounter;
    engine::Ref<engine::Animator> cornerButtonsAnim;
    engine::Ref<engine::Animator> enoughCashNotiMaster;
    engine::Ref<VTGameCore::AnimatorHelper> m_goldenFlavourTextAnimator;
    engine::Ref<engine::GameObject> m_globalAutoCupsButton;
    engine::Ref<engine::GameObject> m_globalSpeedBoostButton;
    engine::Ref<engine::GameObject> m_leaderboardButton;
    engine::Ref<engine::Button> m_leaderboardHomeButton;
    bool m_isLeaderboardUnlocked = false;
    engine::GameObject* GlobalAutoCupsButton() const;
    engine::GameObject* GlobalSpeedBoostButton() const;
    engine::GameObject* LeaderboardButton() const override;

    // Station bars and pages; the page arrays are indexed by page (the station index, the
    // station count for the next café's page).
    std::vector<engine::Ref<TrackUpgradesController>> trackUpgradeControllers;
    engine::Ref<TabController> m_tabController;
    engine::Ref<UpgradeMachinePanelController> m_machineUpgradePanelController;
    bool machineUpgradePanelUp = false;
    engine::Ref<engine::GameObject> m_scrollablePanel;
    engine::Ref<engine::Text> m_stationNameText;
    std::vector<engine::Ref<engine::GameObject>> upgradeScreens;
    std::vector<engine::Ref<engine::GameObject>> purchaseScreens;
    std::vector<engine::Ref<engine::GameObject>> openMapScreens;
    std::vector<engine::Ref<engine::Text>> purchaseScreenTexts;
    std::vector<engine::Ref<CheckPurchase>> trackUnlockPurchaseControllers;
    std::vector<engine::Ref<engine::Text>> trackPurchasePriceText;
    // Shown on the next café's page of the last café of the list, which sells nothing.
    std::string lastCafeNextCafeText;

    // The café's own tutorial steps (their own part).
    CafeTutorialHooks& tutorialHooks() { return m_tutorialHooks; }
    const CafeTutorialHooks& tutorialHooks() const { return m_tutorialHooks; }
    std::shared_ptr<engine::SharedEvent<>> showQuestButtonFTUE;
    engine::Ref<SkillsController> _skillsController;

    // Shop and sleeve shop.
    engine::Ref<engine::GameObject> shopWindow;
    engine::Ref<engine::GameObject> shopButton;
    engine::Ref<engine::GameObject> shopFTUE;
    engine::Ref<Tazzaroll::ShopController> ShopController;
    bool shopUnlocked = false;
    engine::Ref<engine::GameObject> sleeveShop;
    engine::Ref<engine::GameObject> sleeveShopButton;
    bool sleeveShopUnlocked = false;
    bool sleeveShopUp = false;
    bool sleeveShopFTUEUp = false;

    // Loyalty card and offline earnings.
    engine::Ref<engine::GameObject> loyaltyCardWindow;
    bool loyaltyCardWindowIsUp = false;
    bool offlineEarningsUp = false;
    // Quests, offline earnings and loyalty card (UIManagerQuests.cpp).
    engine::Ref<LoyaltyCardController> loyaltyCardController;
    engine::Ref<OfflineEarningsController> offlineEarningsController;
    std::vector<engine::Ref<CheckQuestFTUEButton>> _checkQuestFtueButtons;
    void TestLoyaltyCard();

    // Loading overlay.
    engine::Ref<engine::GameObject> loadingScreen;

    // Tip meter and tip screen (their own part).
    TipMeter& tips() { return m_tipMeter; }
    const TipMeter& tips() const { return m_tipMeter; }
    void AddToTipMeter(float cashAmount) override { m_tipMeter.AddToTipMeter(cashAmount); }
    void CheckTipMeter() { m_tipMeter.CheckTipMeter(); }
    void TipMeterReady() { m_tipMeter.TipMeterReady(); }
    void ResetTipMeter() { m_tipMeter.ResetTipMeter(); }
    void ShowTipScreen() { m_tipMeter.ShowTipScreen(); }
    void CloseTipScreen() { m_tipMeter.CloseTipScreen(); }
    int GetTimesSpinScreenHasBeenUp() const { return m_tipMeter.GetTimesSpinScreenHasBeenUp(); }
    void SetTimesSpinScreenHasBeenUp(int amount) { m_tipMeter.SetTimesSpinScreenHasBeenUp(amount); }

    // Reward pop-up (its own part).
    RewardPopUp& rewards() { return m_rewardPopUp; }
    const RewardPopUp& rewards() const { return m_rewardPopUp; }
    // The dialog: the tutorial queue holds back while it is active.
    engine::GameObject* rewardPopup() const { return m_rewardPopUp.views().rewardPopup.Get(); }

    // Every station's speed booster button.
    std::vector<engine::Ref<LoopSpeedRV>> loopSpeedRvs;

    // Settings window: the window and the on and off pictures of its two switches.
    engine::Ref<engine::GameObject> settingsWindow;
    engine::Ref<engine::GameObject> soundOn;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> hapticsOn;
    engine::Ref<engine::GameObject> hapticsOff;
    void OpenSettingsWindow();
    void CloseSettingsWindow();
    void SetSoundUI(bool on) override;
    void SetHapticsUI(bool on) override;

    // VIP cash booster (its own part).
    VipCashBooster& vip() { return m_vip; }
    const VipCashBooster& vip() const { return m_vip; }
    // The VIP screen is up: the tutorial queue waits while it is.
    bool vipScreenUp() const { return m_vip.vipScreenUp(); }
    // The VIP tabs are on: a tab that wakes shows itself only then.
    bool vipTabEnabled() const { return m_vip.vipTabEnabled(); }

    // Restock menus (their own part): the operations stay here, where every caller finds them.
    RestockMenus& restockMenus() { return m_restockMenus; }
    const RestockMenus& restockMenus() const { return m_restockMenus; }
    // One of the menus is up: the cup stock and the in-game manager hold back while it is.
    bool restockMenuOpen() const { return m_restockMenus.restockMenuOpen(); }
    void OpenRestockCupMenuLow(int trackID) override;
    void OpenRestockCupMenuClicked(int trackID) override
    {
        m_restockMenus.OpenRestockCupMenuClicked(trackID);
    }
    void OpenFreeRestockMenu(int trackID) override { m_restockMenus.OpenFreeRestockMenu(trackID); }
    void SetRestockIconsAndInfo() { m_restockMenus.SetRestockIconsAndInfo(); }
    int GetRestockCupCount() const { return m_restockMenus.GetRestockCupCount(); }
    float GetRestockPrice() const { return m_restockMenus.GetRestockPrice(); }
    void CloseRestockCupMenus() override { m_restockMenus.CloseRestockCupMenus(); }
    void DeclineRestockCup() { m_restockMenus.DeclineRestockCup(); }
    void TryPayToRestockCups() { m_restockMenus.TryPayToRestockCups(); }
    void WatchRestockCupRV() override { m_restockMenus.WatchRestockCupRV(); }
    void RestockRVSuccessful() override { m_restockMenus.RestockRVSuccessful(); }
    void FreeRestockCupsClaim() { m_restockMenus.FreeRestockCupsClaim(); }

    // Map, finished-café, van, quest and brew-ladder windows (their own part).
    using IQuestPages = MetaWindows::IQuestPages;
    MetaWindows& metaWindows() { return m_metaWindows; }
    const MetaWindows& metaWindows() const { return m_metaWindows; }
    // The brew-ladder window is up: the tutorial queue waits while it is.
    bool brewLadderWindowUp() const { return m_metaWindows.brewLadderWindowUp(); }
    // The HUD's van button, which the van tutorial lifts.
    engine::GameObject* vanButton() const { return m_metaWindows.views().vanButton.Get(); }
    void OpenMap() { m_metaWindows.OpenMap(); }
    void CloseMap() { m_metaWindows.CloseMap(); }
    void OpenFinishedCafePopup() { m_metaWindows.OpenFinishedCafePopup(); }
    void CloseNewCafePopup() { m_metaWindows.CloseNewCafePopup(); }
    void DeclinedGoToNextCafe() { m_metaWindows.DeclinedGoToNextCafe(); }
    void OpenVanDecorationMeta() { m_metaWindows.OpenVanDecorationMeta(); }
    void CloseVanDecorationMeta() { m_metaWindows.CloseVanDecorationMeta(); }
    void CloseVanFTUE();
    void ShowVanFTUE() override;
    void TestVanFTUE();
    void TestQuestToVanFTUE() { m_metaWindows.TestQuestToVanFTUE(); }
    void OpenQuestScreen() { m_metaWindows.OpenQuestScreen(); }
    void CloseQuestScreen() { m_metaWindows.CloseQuestScreen(); }
    void OpenBrewLadderWindow() { m_metaWindows.OpenBrewLadderWindow(); }
    void CloseBrewLadderWindow() { m_metaWindows.CloseBrewLadderWindow(); }

    // Tutorial steps of the screens around the café (UIManagerTutorialMeta.cpp): the quest
    // screen's close controls, which the quest steps hold off while a tutorial quest is claimed.
    std::vector<engine::Ref<engine::Button>> closeQuestScreenButtons;
    // Shows the HUD's quest buttons once the quest tutorial has been shown.
    void RevealQuestButtons();

    UIManager() = default;
    UIManager(const UIManager&) = delete;

    // Station bars and pages.
    TrackUpgradesController* GetSelectedTrackController() const;
    void ShowInGameUI() override;
    int StationPrice(int trackNo) const override;
    void SetStationPageLocked(int page, bool locked) override;
    void HidePurchaseScreen(int page) override;
    void SetStationButtonBought(int page) override;
    void ShowOpenMapScreen(int page) override;
    bool PurchasedNextCafeAlready() const override { return m_metaWindows.purchasedNextCafeAlready(); }
    TrackUpgradesController* StationBar(int trackID) const override;
    bool RestockMenuOpen() const override { return restockMenuOpen(); }
    void SetOfflineEarningsUp(bool up) override { offlineEarningsUp = up; }
    IQuestPages* QuestPages() const override { return m_metaWindows.questPages(); }
    void SetQuestPages(IQuestPages* pages) override { m_metaWindows.SetQuestPages(pages); }
    void UpdateStationName(int currentTrackIndex) override;
    void ToggleScrollableUI(bool show) override;
    void SetPurchaseScreenTexts() override;
    void SetPageNoUI();
    void SetPurchaseTrackPrices();
    void ClickedNextUnlockableNotiRight();
    void ClickedNextUnlockableNotiLeft();
    void GoToNextUnlockableStationRight();
    void GoToNextUnlockableStationLeft();
    void OpenedMachineUpgradeWindow() override;
    void ClosedMachineUpgradeWindow() override;
    // A station bought or a machine unlocked: the machine-upgrade panel shows it.
    void OnNewStationPurchased(int trackIndex) override;
    void OnNewMachineUnlocked() override;

    // Windows.
    // Whether a window other than `closing` (and what lies inside it) is up: a window's close
    // gives the controls back only when none is.
    static bool AnotherWindowUp(const engine::GameObject* closing);
    void OpenShop();
    void CloseShop();
    void OpenSleeveShop();
    void CloseSleeveShop();
    void ShowLoyaltyCardForTheDay();
    void CloseLoyaltyCardWindow() override;
    // Once per level load: the congratulation pop-up and the level-end event.
    void ShowFinishedCafeScreen() override { m_metaWindows.ShowFinishedCafeScreen(); }
    void ShowPurchaseLoadingScreen();
    void HidePurchaseLoadingScreen();
    void ClosePurchaseLoadingScreen();
    void ShowAdPassCounter();
    void CheckHideAdPassCounter();

    // HUD.
    void SetMoneyIconBasedOnLevelType();
    void ToggleCornerButtons();
    float SyncEnoughCashNotiAnimations() const override;
    void ShowGoldenFlavourText();
    void CheckForGlobalRvButtons();
    void EnableGlobalRvButtons(bool autoCups, bool speedBoost);
    void CheckForPermanentRvBoostStatus();
    void OnLocalPermanentUpgradesUnlocked() override;

    // Tutorial hooks.
    void InitializeTutorial() override;
    void PlacedCup() override;
    void FinishedAutoCupFTUE() override { m_tutorialHooks.FinishedAutoCupFTUE(); }
    void EnableUpgradeMachineButtons() override;
    void ShowSleeveShopFTUE() override;
    void TestSleeveShopFTUE();
    void DenyShopPopUpFTUE();
    // The café's own tutorial steps (their own part, above).
    void TutorialCafeFrame() { m_tutorialHooks.TutorialCafeFrame(RewardPopUpShowing()); }
    void ShowAutoCupsRVFTUE() { m_tutorialHooks.ShowAutoCupsRVFTUE(); }
    void CheckForLoopSpeedFTUEType() { m_tutorialHooks.CheckForLoopSpeedFTUEType(); }
    void CloseUpgradeStationFTUE() override { m_tutorialHooks.CloseUpgradeStationFTUE(); }
    void CheckSeenUnlockMachingFTUE() override { m_tutorialHooks.CheckSeenUnlockMachingFTUE(); }

    // Boosters.
    void SetLoopSpeedRVNotFree() override;

    // VIP cash booster.
    void EnableVIPTabButton() { m_vip.EnableVIPTabButton(); }
    void EnableVipTabButton() { m_vip.EnableVipTabButton(); }
    void DisableVIPButtons() { m_vip.DisableVIPButtons(); }
    void OpenVipScreen() { m_vip.OpenVipScreen(); }
    void ShowRVCashBooster() { m_vip.ShowRVCashBooster(); }
    void ClickedRVCashBooster() { m_vip.ShowRVCashBooster(); }
    void GiveCashBoosterReward() override { m_vip.GiveCashBoosterReward(); }
    void CloseCashBoosterNoReward() override { m_vip.CloseCashBoosterNoReward(); }

    // The pre-game check: the loyalty card of a new day, else the offline earnings.
    void PreGameCheck();

    // Reward pop-up: one dialog at a time, later ones wait their turn.
    void ShowRewardPopUp(int amount, RewardPopUpType newRewardPopUpType,
                         std::function<void()> claimedRewardMethod = {},
                         std::function<void()> onClaim = {}) override
    {
        m_rewardPopUp.ShowRewardPopUp(amount, newRewardPopUpType, std::move(claimedRewardMethod),
                                      std::move(onClaim));
    }
    void ClaimedReward() { m_rewardPopUp.ClaimedReward(); }
    // An ad break's cash reward.
    void ShowCashRewardPopUp(int amount) override { ShowRewardPopUp(amount, RewardPopUpType::Cash); }
    // Whether a reward dialog is up or closing.
    bool RewardPopUpShowing() const { return m_rewardPopUp.Showing(); }
    std::size_t RewardsWaiting() const { return m_rewardPopUp.Waiting(); }
    static const char* RewardPopUpTypeName(RewardPopUpType type)
    {
        return RewardPopUp::RewardPopUpTypeName(type);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine PreGameScreens();
    engine::Routine StartTutorial();
    engine::Routine SleeveShopFTUE();
    bool AnyBlockingWindowUp() const { return offlineEarningsUp || loyaltyCardWindowIsUp; }

    RestockMenus m_restockMenus;
    TipMeter m_tipMeter{*this, inGameUI};
    VipCashBooster m_vip{*this};
    RewardPopUp m_rewardPopUp{*this};
    MetaWindows m_metaWindows{inGameUI};
    CafeTutorialHooks m_tutorialHooks;
};

} // namespace Tazzaroll
