#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/ads/AdBreakReward.h"
#include "game/simulation/GameUi.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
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
    static constexpr const char* KEY_TIP_METER = "TipMeter";
    static constexpr const char* KEY_CURRENT_DATE = "Current Date";
    static constexpr const char* KEY_LAST_LOGIN = "LAST_LOGIN";
    static constexpr const char* KEY_SHOWED_SHOP_FTUE = "ShowedShopFTUE";
    static constexpr const char* KEY_VAN_UNLOCKED = "Van Unlocked";
    static constexpr const char* KEY_PURCHASE_AD_PASSES_BEFORE = "Purchase Ad Passes Before";
    static constexpr const char* KEY_SHOWED_QUEST_FTUE = "Showed Quest FTUE";
    static constexpr const char* FINISHED_CAFE_SUFFIX = " Finished Cafe";
    static constexpr const char* FINISHED_CAFE_OPENED_MAP_SUFFIX = " Finished Cafe opened map";
    static constexpr const char* NEW_STORE_TEXT = "New Store";

    // The reward kinds, the effects that pay a reward and the quest pages belong to the game's
    // view of this interface (game/simulation/GameUi.h).
    using RewardPopUpType = Tazzaroll::RewardPopUpType;
    using IRewardEffects = Tazzaroll::IRewardEffects;
    using IQuestPages = Tazzaroll::IQuestPages;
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

    // Tutorial state.
    bool finishedAutoCupsFTUE = false;
    bool finishedSpeedBoostFTUE = false;
    bool readyToShowSpeedBoostFTUE = false;
    int cupsPlacedThisSession = 0;
    float tapAndHoldFTUETimer = 0.f;
    float tapAndholdFtueTimeOut = 5.f;
    float tapAndholdFTUETimeOutTimer = 0.f;
    bool shownUnlockMachineFTUE = false;
    engine::Ref<engine::GameObject> unlockMachineButtonForFTUE;
    engine::Ref<engine::GameObject> placeholderFTUEButton;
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

    // Tip meter and tip screen: every sale fills the meter; a full one lights its button, which
    // opens the tip screen with the spin wheel. Each opening in a café slows the next filling.
    static constexpr const char* ANIM_METER_FULL = "Meter Full";
    static constexpr const char* ANIM_CLOSE = "Close";
    engine::Ref<engine::Animator> tipMeter;
    engine::Ref<engine::Image> tipMeterFill;
    engine::Ref<engine::Button> tipMeterButton;
    engine::Ref<engine::GameObject> tipScreen;
    engine::Ref<engine::Animator> spinScreenAnim;
    bool spinScreenUp = false;
    void AddToTipMeter(float cashAmount) override;
    void CheckTipMeter();
    void TipMeterReady();
    void ResetTipMeter();
    void ShowTipScreen();
    void CloseTipScreen();
    int GetTimesSpinScreenHasBeenUp() const;
    void SetTimesSpinScreenHasBeenUp(int amount);

    // Map and van.
    engine::Ref<engine::GameObject> mapUIButton;
    bool purchasedNextCafeAlready = false;
    engine::Ref<engine::GameObject> finishedCafePopUp;
    bool showedFinishedCafeScreenBefore = false;
    engine::Ref<engine::GameObject> vanButton;
    bool vanUnlocked = false;

    // Reward pop-up: the dialog, its parts, the icons and the pending reward.
    engine::Ref<engine::GameObject> rewardPopup;
    engine::Ref<engine::Image> rewardPopUpImageIcon;
    engine::Ref<engine::Text> rewardPopUpText;
    engine::Ref<engine::Text> rewardTitle;
    engine::Ref<engine::GameObject> coinInfoText;
    engine::Ref<engine::Animator> rewardPopUpAnim;
    std::shared_ptr<const engine::Sprite> coffeeCoinIcon;
    std::shared_ptr<const engine::Sprite> cashIcon;
    std::shared_ptr<const engine::Sprite> fastBeltIcon;
    std::shared_ptr<const engine::Sprite> autoCupsIcon;
    std::shared_ptr<const engine::Sprite> infiniteCupsIcon;
    std::shared_ptr<const engine::Sprite> adPassIcon;
    engine::Vector3 originalRewardIconScale{1.f, 1.f, 1.f};
    std::function<void()> claimedReward;
    int rewardAmount = 0;
    RewardPopUpType rewardPopUpType = RewardPopUpType::CoffeeCoin;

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

    // VIP cash booster: its screen, the HUD tabs that announce it and their cool-down (seconds).
    static constexpr const char* KEY_VIP_BUTTON_UNLOCKED = "VipButtonUnlocked";
    static constexpr const char* AFTER_CASH_BOOSTER_LOCATION = "afterCashBooster";
    engine::Ref<engine::GameObject> rvCashBoostScreen;
    bool vipScreenUp = false;
    std::vector<engine::Ref<VIPTabButton>> _vipTabButtons;
    bool vipTabEnabled = false;
    float vipTabResetTimer = 0.f;
    float vipTabResetTimeStep = 120.f;

    // Restock menus: the paid one (from the cup counter), the low-stock one and the free first
    // restock. Count, price, refill and icons all concern restockMenuStationID.
    static constexpr const char* RESTOCK_TEXT_PREFIX = "Restock ";
    engine::Ref<engine::GameObject> restockCupMenuClicked;
    engine::Ref<engine::GameObject> restockCupMenuLow;
    engine::Ref<engine::GameObject> restockCupMenuFree;
    int restockMenuStationID = -1;
    engine::Ref<engine::Text> restockTextWithCupCount;
    engine::Ref<engine::Text> priceToRestockText;
    engine::Ref<engine::GameObject> iceCupRestock, hotCupRestock, plateRestock, bowlRestock;
    engine::Ref<engine::GameObject> iceCupRestockLow, hotCupRestockLow, plateRestockLow, bowlRestockLow;
    bool restockMenuOpen = false;
    int lastCupCount = 0;
    void OpenRestockCupMenuLow(int trackID) override;
    void OpenRestockCupMenuClicked(int trackID) override;
    void OpenFreeRestockMenu(int trackID) override;
    void SetRestockIconsAndInfo();
    int GetRestockCupCount() const;
    float GetRestockPrice() const;
    void CloseRestockCupMenus() override;
    void DeclineRestockCup();
    void TryPayToRestockCups();
    void WatchRestockCupRV() override;
    void RestockRVSuccessful() override;
    void FreeRestockCupsClaim();

    // Map, finished-café, van, quest and brew-ladder windows.
    // The quest screen's pages: the quests controller installs itself here while it lives (and
    // clears it when it goes); without it the screen opens on no page.
    IQuestPages* _questsManager = nullptr;
    engine::Ref<engine::GameObject> questScreen;
    engine::Ref<engine::GameObject> brewLadderWindow;
    bool brewLadderWindowUp = false;
    // The windows' panels, where the quest and brew-ladder builders put their contents.
    engine::Ref<engine::Transform> questScreenPanel;
    engine::Ref<engine::Transform> brewLadderWindowPanel;
    static constexpr const char* KEY_SHOWN_VAN_FTUE = "Shown FTUEShowVanFTUE";
    static constexpr const char* KEY_SHOWN_MACHINE_QUEST_FTUE = "Shown FTUEUnlockedMachineQuestFTUE";
    engine::Ref<engine::GameObject> mapScreen;
    engine::Ref<engine::GameObject> vanDecorationMeta;
    // The game camera the van screen switched off, given back when it closes.
    engine::Ref<engine::GameObject> gameCam;
    engine::Ref<engine::GameObject> vanCam;
    engine::Ref<engine::GameObject> vanFTUEWindow;
    bool justShowedVanFTUE = false;
    void OpenMap();
    void CloseMap();
    void OpenFinishedCafePopup();
    void CloseNewCafePopup();
    void DeclinedGoToNextCafe();
    void OpenVanDecorationMeta();
    void CloseVanDecorationMeta();
    void CloseVanFTUE();
    void ShowVanFTUE() override;
    void TestVanFTUE();
    void TestQuestToVanFTUE();
    void OpenQuestScreen();
    void CloseQuestScreen();
    void OpenBrewLadderWindow();
    void CloseBrewLadderWindow();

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
    bool PurchasedNextCafeAlready() const override { return purchasedNextCafeAlready; }
    TrackUpgradesController* StationBar(int trackID) const override;
    bool RestockMenuOpen() const override { return restockMenuOpen; }
    void SetOfflineEarningsUp(bool up) override { offlineEarningsUp = up; }
    IQuestPages* QuestPages() const override { return _questsManager; }
    void SetQuestPages(IQuestPages* pages) override { _questsManager = pages; }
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
    void ShowFinishedCafeScreen() override;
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
    void FinishedAutoCupFTUE() override;
    void EnableUpgradeMachineButtons() override;
    void ShowSleeveShopFTUE() override;
    void TestSleeveShopFTUE();
    void DenyShopPopUpFTUE();
    // The café's own tutorial steps (UIManagerTutorialCafe.cpp).
    void TutorialCafeFrame();
    void ShowAutoCupsRVFTUE();
    void CheckForLoopSpeedFTUEType();
    void CloseUpgradeStationFTUE() override;
    void CheckSeenUnlockMachingFTUE() override;

    // Boosters.
    void SetLoopSpeedRVNotFree() override;

    // VIP cash booster.
    void EnableVIPTabButton();
    void EnableVipTabButton();
    void DisableVIPButtons();
    void OpenVipScreen();
    void ShowRVCashBooster();
    void ClickedRVCashBooster();
    void GiveCashBoosterReward() override;
    void CloseCashBoosterNoReward() override;

    // The pre-game check: the loyalty card of a new day, else the offline earnings.
    void PreGameCheck();

    // Reward pop-up. A reward asked for while another is showing waits its turn and is shown
    // once the one before has closed; each dialog takes one claim.
    // `claimedRewardMethod` runs once the dialog has closed after its claim; `onClaim` at the claim
    // itself, before the reward is credited (for a record that must not trail the credit).
    void ShowRewardPopUp(int amount, RewardPopUpType newRewardPopUpType,
                         std::function<void()> claimedRewardMethod = {},
                         std::function<void()> onClaim = {}) override;
    void ClaimedReward();
    // An ad break's cash reward.
    void ShowCashRewardPopUp(int amount) override { ShowRewardPopUp(amount, RewardPopUpType::Cash); }
    // Whether a reward dialog is up or closing.
    bool RewardPopUpShowing() const { return m_rewardShowing; }
    std::size_t RewardsWaiting() const { return m_waitingRewards.size(); }
    static const char* RewardPopUpTypeName(RewardPopUpType type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // While a restock menu is up, rewrites its texts when the count or the station changed.
    void RefreshRestockTexts();
    void WriteRestockTexts(int count);
    int RestockStationID() const;
    int m_restockTextsStationID = -1;
    engine::Routine EnableTipMeterButton();
    // The machine-upgrade panel covers the tip meter's place while it is up.
    void ShowTipMeterParent(bool shown);
    engine::Routine FinishClosingTipScreen();
    engine::Routine EnableVipTabsAfterDelay();
    bool m_vipCooldownRead = false;

    struct PendingReward
    {
        int amount = 0;
        RewardPopUpType type = RewardPopUpType::CoffeeCoin;
        std::function<void()> claimed;
        std::function<void()> onClaim;
    };

    void PresentReward(PendingReward reward);
    engine::Routine WaitAndInvokeAction(bool wait);
    engine::Routine PreGameScreens();
    engine::Routine StartTutorial();
    engine::Routine SleeveShopFTUE();
    bool AnyBlockingWindowUp() const { return offlineEarningsUp || loyaltyCardWindowIsUp; }

    bool m_rewardShowing = false;
    bool m_claimTaken = false;
    // Run by the claim of the dialog up, before its credit.
    std::function<void()> m_onClaim;
    std::deque<PendingReward> m_waitingRewards;
};

} // namespace Tazzaroll
