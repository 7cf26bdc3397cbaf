#include "game/ui/UIManager.h"

#include "game/simulation/LocalDates.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/stats/UseStatsManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capture/CreativeManager.h"
#include "game/events/GameEventManager.h"
#include "game/glue/GameplayEvents.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/ShopController.h"
#include "game/ui/TabController.h"
#include "services/animation/AnimatorHelper.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"
#include "settings/sections/InfinityCafeSettings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Tazzaroll
{

using VTCore::Zirodadu;

engine::Ref<UIManager> UIManager::instance;

namespace
{

const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        UIManager::instance = nullptr;
                                        IRewardEffects::Install(nullptr);
                                    }),
                                true);

constexpr float PRE_GAME_DELAY = 1.f;
constexpr float POPULATE_PANEL_DELAY = 0.1f;
constexpr float TAP_TO_MOVE_DELAY = 1.f;
constexpr float REWARD_CLOSE_SECONDS = 1.5f;
constexpr float BOOSTER_ICON_SCALE = 2.f;
// Pages of the second to fifth station, whose purchase carries a price.
constexpr int FIRST_PRICED_PAGE = 1;
constexpr int LAST_PRICED_PAGE = 4;
constexpr const char* PRICE_FORMAT = "#,#";
constexpr const char* ANIM_OPEN = "Open";
constexpr const char* ANIM_CLAIMED = "Claimed";

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

bool IsOne(const char* key)
{
    return Prefs().GetInt(key) == 1;
}

bool ShownFTUE(const char* type)
{
    return Prefs().GetInt(std::string(GameManagerInGame::KEY_SHOWN_FTUE) + type) == 1;
}

std::string ShownFTUEKey(const char* type)
{
    return std::string(GameManagerInGame::KEY_SHOWN_FTUE) + type;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

template <typename T> T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool shown)
{
    if (engine::GameObject* object = At(list, index)) object->SetActive(shown);
}

const VTGameSettings::GameSettings::GameplaySettings* Gameplay()
{
    static std::shared_ptr<const VTGameSettings::GameSettings> held;
    held = Zirodadu::GameSettings() ? VTCore::Vantoro::GetGameSettings() : nullptr;
    return held && held->gameplaySettings ? &*held->gameplaySettings : nullptr;
}

GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

int Page()
{
    const GameManagerInGame* manager = Manager();
    return manager ? manager->GetSelectedTrackNo() : 0;
}

// The café being built: the first frame of the interface can come before the manager's
// level start, so both are read the way the level start reads them.
bool EventCafe()
{
    const GameManagerInGame* manager = Manager();
    return (manager && manager->IsEventLevelLoaded) ||
           Prefs().GetInt(GameManagerInGame::KEY_LOAD_EVENT_LEVEL) == 1;
}

int StationCount()
{
    const GameManagerInGame* manager = Manager();
    if (!manager) return 0;
    if (!manager->tracks.empty()) return manager->LevelStationCount;
    const auto level = EventCafe() ? manager->m_eventLevelData : manager->GetCurrentLevelData();
    return level ? static_cast<int>(level->stations.size()) : 0;
}

float Cash()
{
    const GameManagerInGame* manager = Manager();
    return manager && manager->money ? manager->money->Value() : 0.f;
}

// Today's local date at midnight, as the stored date-time text.
std::string TodayText()
{
    const auto midnight = engine::DateTime(std::chrono::duration_cast<engine::DateTimeTicks>(
        std::chrono::milliseconds(engine::DateRules::TodayLocalMidnight())));
    return engine::DateRules::FormatDateTime(midnight);
}

// Pays a currency reward at once when no effects manager lives to fly and credit it.
void CreditWithoutEffects(UIManager::RewardPopUpType type, int amount)
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    switch (type)
    {
    case UIManager::RewardPopUpType::Cash:
        if (manager->money) manager->money->SetValue(manager->money->Value() + static_cast<float>(amount));
        break;
    case UIManager::RewardPopUpType::CoffeeCoin:
        if (manager->coffeeCoins) manager->coffeeCoins->SetValue(manager->coffeeCoins->Value() + amount);
        break;
    case UIManager::RewardPopUpType::AdPass:
        if (manager->rvSkipIts) manager->rvSkipIts->SetValue(manager->rvSkipIts->Value() + amount);
        break;
    default:
        break;
    }
}
} // namespace

// ---- effects ----------------------------------------------------------------------------------

void UIManager::SetRewardEffects(IRewardEffects* effects)
{
    IRewardEffects::Install(effects);
}

void UIManager::ClearRewardEffects(const IRewardEffects* effects)
{
    IRewardEffects::Uninstall(effects);
}

UIManager::IRewardEffects* UIManager::RewardEffects()
{
    return IRewardEffects::Current();
}

engine::GameObject* UIManager::GlobalAutoCupsButton() const
{
    return m_globalAutoCupsButton.Get();
}

engine::GameObject* UIManager::GlobalSpeedBoostButton() const
{
    return m_globalSpeedBoostButton.Get();
}

engine::GameObject* UIManager::LeaderboardButton() const
{
    return m_leaderboardButton.Get();
}

// ---- creation and first frame -----------------------------------------------------------------

void UIManager::Awake()
{
    (void)s_resetRegistered;
    instance = this;
    IGameUi::Install(this, this);
    IAdBreakRewardPopUp::Install(this, this);
    if (tipMeterFill) tipMeterFill->SetFillAmount(Prefs().GetFloat(KEY_TIP_METER, 0.f));

    sleeveShopUnlocked = ShownFTUE("SleeveShop");
    shopUnlocked = IsOne(KEY_SHOWED_SHOP_FTUE);
    vanUnlocked = IsOne(KEY_VAN_UNLOCKED);
    m_isLeaderboardUnlocked = ShownFTUE("LeaderboardFTUE");

    finishedAutoCupsFTUE = ShownFTUE("AutoCupFTUE") || ShownFTUE("AutoCupsGlobalFTUE");
    finishedSpeedBoostFTUE = ShownFTUE("RVLoopSpeedFTUE") || ShownFTUE("RVLoopSpeedGlobalFTUE");
    if (finishedAutoCupsFTUE && !finishedSpeedBoostFTUE) readyToShowSpeedBoostFTUE = true;

    Show(shopButton, true);
    Show(vanButton, vanUnlocked);
    Show(sleeveShopButton, sleeveShopUnlocked);
    Show(m_leaderboardButton, m_isLeaderboardUnlocked);

    // In the event café the home button is the only way back.
    const bool eventLevel = EventCafe();
    if (m_leaderboardHomeButton)
    {
        m_leaderboardHomeButton->gameObject()->SetActive(eventLevel);
        if (eventLevel)
        {
            m_leaderboardHomeButton->onClick.RemoveAllListeners();
            m_leaderboardHomeButton->onClick.AddListener(
                []
                {
                    if (GameManagerInGame* manager = Manager()) manager->ReturnToNormalGameplayLevel();
                });
        }
    }

    if (ShownFTUE("UpgradeMachine") && m_tabController) m_tabController->OnPanelEnabled();
    CheckForPermanentRvBoostStatus();
    Show(inGameUI, false);
    if (rewardPopUpImageIcon) originalRewardIconScale = rewardPopUpImageIcon->transform()->localScale();
    CheckHideAdPassCounter();
}

void UIManager::Start()
{
    const GameManagerInGame* manager = Manager();
    const int levelNo = EventCafe() ? GameManagerInGame::EVENT_LEVEL_NUMBER : manager ? manager->levelNo : 0;
    const std::string level = std::to_string(levelNo);
    if (Prefs().HasKey(level + FINISHED_CAFE_SUFFIX) ||
        Prefs().HasKey(level + FINISHED_CAFE_OPENED_MAP_SUFFIX))
    {
        engine::Log::Info("Already purchased cafe");
        purchasedNextCafeAlready = true;
        Show(mapUIButton, true);
        ShowAt(purchaseScreens, StationCount(), false);
        if (GameManagerInGame* owner = Manager()) owner->SetAlreadyPurchasedNextCafe();
    }
    // The belts take no input until the tutorial start gives the controls.
    if (GameManagerInGame* owner = Manager()) owner->controlsActive = false;
    Invoke(
        "PopulatePanel",
        [this]
        {
            if (m_machineUpgradePanelController) m_machineUpgradePanelController->PopulatePanel();
        },
        POPULATE_PANEL_DELAY);
    StartCoroutine(PreGameScreens());
    SetPurchaseTrackPrices();
    CheckForGlobalRvButtons();
    SetMoneyIconBasedOnLevelType();
}

void UIManager::OnDestroy()
{
    if (instance.Get() == this) instance = nullptr;
    IGameUi::Uninstall(this);
    IAdBreakRewardPopUp::Uninstall(this);
}

engine::Routine UIManager::PreGameScreens()
{
    co_yield engine::WaitForSeconds{PRE_GAME_DELAY};
    PreGameCheck();
}

void UIManager::PreGameCheck()
{
    const std::string today = TodayText();
    const bool known = Prefs().HasKey(KEY_CURRENT_DATE);
    const std::string last = known ? Prefs().GetString(KEY_CURRENT_DATE) : std::string();
    // Only a later date brings the card: a clock set back stamps nothing, and the later date stays
    // the one to pass.
    const auto lastDate = known ? engine::DateRules::ParseDateTime(last) : std::nullopt;
    const auto todayDate = engine::DateRules::ParseDateTime(today);
    const bool earlier = lastDate && todayDate && *todayDate < *lastDate;
    if (earlier)
    {
        engine::Log::Info("The date lies before the last one seen: no loyalty card");
        return;
    }
    if (known && last != today)
        ShowLoyaltyCardForTheDay();
    else if (OfflineEarningsController* offline = offlineEarningsController.Get();
             offline && Prefs().HasKey(KEY_LAST_LOGIN))
    {
        offline->totalEarnings = offline->GetTotalEarningsValue(false);
        if (offline->totalEarnings > 0) offline->ShowOfflineEarnings();
    }
    // A date past the stored years would read back as none.
    if (todayDate && LocalDates::Storable(*todayDate)) Prefs().SetString(KEY_CURRENT_DATE, today);
}

// ---- station bars and pages -------------------------------------------------------------------

TrackUpgradesController* UIManager::GetSelectedTrackController() const
{
    return At(trackUpgradeControllers, Page());
}

TrackUpgradesController* UIManager::StationBar(int trackID) const
{
    return At(trackUpgradeControllers, trackID);
}

void UIManager::ShowInGameUI()
{
    if (inGameUI) inGameUI->SetActive(true);
}

int UIManager::StationPrice(int trackNo) const
{
    const CheckPurchase* button = At(trackUnlockPurchaseControllers, trackNo);
    return button ? button->cost : 0;
}

void UIManager::SetStationPageLocked(int page, bool locked)
{
    ShowAt(upgradeScreens, page, !locked);
    ShowAt(purchaseScreens, page, locked);
    if (CheckPurchase* button = At(trackUnlockPurchaseControllers, page)) button->alreadyPurchased = !locked;
}

void UIManager::HidePurchaseScreen(int page)
{
    ShowAt(purchaseScreens, page, false);
}

void UIManager::SetStationButtonBought(int page)
{
    if (CheckPurchase* button = At(trackUnlockPurchaseControllers, page)) button->alreadyPurchased = true;
}

void UIManager::ShowOpenMapScreen(int page)
{
    ShowAt(openMapScreens, page, true);
}

void UIManager::UpdateStationName(int currentTrackIndex)
{
    const GameManagerInGame* manager = Manager();
    if (!manager || currentTrackIndex < 0 || currentTrackIndex >= static_cast<int>(manager->tracks.size()))
        return;
    const TrackSystem* track = manager->tracks[currentTrackIndex].Get();
    if (track && m_stationNameText) m_stationNameText->SetText(track->nameOfRecipe);
}

void UIManager::ToggleScrollableUI(bool show)
{
    Show(m_scrollablePanel, show);
    if (m_stationNameText) m_stationNameText->gameObject()->SetActive(show);
}

void UIManager::SetPurchaseScreenTexts()
{
    const GameManagerInGame* manager = Manager();
    if (!manager) return;
    const int count = static_cast<int>(manager->tracks.size());
    for (int i = 0; i < count; ++i)
        if (engine::Text* text = At(purchaseScreenTexts, i); text && manager->tracks[i])
            text->SetText(manager->tracks[i]->nameOfRecipe);
    if (manager->IsEventLevelLoaded) return;
    // Past the last café of the list there is no next café to sell.
    const bool lastCafe = manager->levelNo >= static_cast<int>(manager->levelList.size()) - 1;
    if (engine::Text* text = At(purchaseScreenTexts, count))
        text->SetText(lastCafe ? lastCafeNextCafeText : NEW_STORE_TEXT);
    if (!lastCafe) return;
    if (CheckPurchase* button = At(trackUnlockPurchaseControllers, count))
    {
        button->alreadyPurchased = true;
        button->gameObject()->SetActive(false);
    }
    if (engine::Text* price = At(trackPurchasePriceText, count)) price->gameObject()->SetActive(false);
}

void UIManager::SetPageNoUI()
{
    const int page = Page();
    for (const auto& bar : trackUpgradeControllers)
        if (bar) bar->gameObject()->SetActive(false);
    if (TrackUpgradesController* bar = At(trackUpgradeControllers, page)) bar->gameObject()->SetActive(true);

    const GameManagerInGame* manager = Manager();
    if (!manager || manager->IsEventLevelLoaded || page < manager->LevelStationCount) return;
    const bool bought = manager->alreadyPurchasedNextCafe;
    ShowAt(upgradeScreens, page, false);
    ShowAt(purchaseScreens, page, !bought);
    ShowAt(openMapScreens, page, bought);
}

void UIManager::SetPurchaseTrackPrices()
{
    const GameManagerInGame* manager = Manager();
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    if (!manager || !facade) return;
    float m = 1.f;
    if (EventCafe())
    {
        const auto* gameplay = Gameplay();
        const float exponent = gameplay && gameplay->infinityCafeSettings
                                   ? gameplay->infinityCafeSettings->stationUnlockPriceMultiplier
                                   : 0.f;
        m = std::pow(facade->GetPriceIncreaseMultiplierByCity(), exponent);
    }
    else if (manager->levelNo != 0)
        m = std::pow(facade->GetPriceIncreaseMultiplierByCity(), static_cast<float>(manager->levelNo));

    const int baseCosts[] = {facade->GetTrack2Cost(), facade->GetTrack3Cost(), facade->GetTrack4Cost(),
                             facade->GetTrack5Cost()};
    for (int page = FIRST_PRICED_PAGE; page <= LAST_PRICED_PAGE; ++page)
    {
        const float product = m * static_cast<float>(baseCosts[page - FIRST_PRICED_PAGE]);
        const int cost = engine::Rounding::ToInt(static_cast<double>(product));
        if (CheckPurchase* button = At(trackUnlockPurchaseControllers, page)) button->cost = cost;
        if (engine::Text* text = At(trackPurchasePriceText, page))
            text->SetText(engine::NumberFormat::Format(cost, PRICE_FORMAT));
    }
}

void UIManager::ClickedNextUnlockableNotiRight()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    manager->tappingUIButtons = true;
    if (manager->controlsActive) GoToNextUnlockableStationRight();
}

void UIManager::ClickedNextUnlockableNotiLeft()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    manager->tappingUIButtons = true;
    if (manager->controlsActive) GoToNextUnlockableStationLeft();
}

namespace
{
// The first use of either arrow allows swiping for good.
void EnableSwipingForGood(GameManagerInGame& manager)
{
    if (manager.panEnabled) return;
    Prefs().SetInt(ShownFTUEKey("SwipeEnableFTUE"), 1);
    manager.panEnabled = true;
}

bool Affordable(const CheckPurchase* button)
{
    return button && !button->alreadyPurchased && static_cast<float>(button->cost) <= Cash();
}
} // namespace

void UIManager::GoToNextUnlockableStationRight()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    EnableSwipingForGood(*manager);
    for (int p = Page() + 1; p <= manager->LevelStationCount; ++p)
        if (Affordable(At(trackUnlockPurchaseControllers, p)))
        {
            manager->SetPageNo(p);
            GameplayEvents::SendRightSwipe(p);
            return;
        }
}

void UIManager::GoToNextUnlockableStationLeft()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    EnableSwipingForGood(*manager);
    if (Page() < 1) return;
    for (int p = Page() - 1; p >= 1; --p)
        if (Affordable(At(trackUnlockPurchaseControllers, p)))
        {
            manager->SetPageNo(p);
            GameplayEvents::SendLeftSwipe(p);
            return;
        }
}

void UIManager::OpenedMachineUpgradeWindow()
{
    if (GameManagerInGame* manager = Manager()) manager->tappingUIButtons = true;
    machineUpgradePanelUp = true;
    engine::Log::Info("Open Window");
    ShowTipMeterParent(false);
}

void UIManager::ClosedMachineUpgradeWindow()
{
    machineUpgradePanelUp = false;
    if (GameManagerInGame* manager = Manager())
    {
        manager->controlsActive = !AnotherWindowUp(nullptr);
        manager->tappingUIButtons = true;
    }
    ShowTipMeterParent(true);
}

void UIManager::ShowTipMeterParent(bool shown)
{
    if (!tipMeter) return;
    if (engine::Transform* parent = tipMeter->transform()->parent()) parent->gameObject()->SetActive(shown);
}

void UIManager::OnNewStationPurchased(int)
{
    if (m_machineUpgradePanelController) m_machineUpgradePanelController->UpdatePanel();
}

void UIManager::OnNewMachineUnlocked()
{
    if (m_machineUpgradePanelController) m_machineUpgradePanelController->UpdatePanel();
}

// ---- windows ----------------------------------------------------------------------------------

bool UIManager::AnotherWindowUp(const engine::GameObject* closing)
{
    return ScreenWindow::AnyShownBesides(closing);
}

void UIManager::OpenShop()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    manager->controlsActive = false;
    manager->tappingUIButtons = true;
    if (ShopController) ShopController->OpenShop();
    manager->controlsActive = false;
    manager->panEnabled = false;
}

void UIManager::CloseShop()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    manager->tappingUIButtons = true;
    // Another window still up keeps them (the sleeve shop closes through here too).
    if (AnotherWindowUp(shopWindow.Get()) || AnotherWindowUp(sleeveShop.Get())) return;
    manager->controlsActive = true;
    if (ShownFTUE("SwipeEnableFTUE")) manager->panEnabled = true;
}

void UIManager::OpenSleeveShop()
{
    sleeveShopUp = true;
    Show(sleeveShop, true);
    if (GameManagerInGame* manager = Manager())
    {
        manager->tappingUIButtons = true;
        manager->controlsActive = false;
        manager->panEnabled = false;
    }
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::SleeveShop);
}

void UIManager::CloseSleeveShop()
{
    sleeveShopUp = false;
    Show(sleeveShop, false);
    // The controls come back as they do when the shop closes: nothing else would return them.
    CloseShop();
}

void UIManager::ShowLoyaltyCardForTheDay()
{
    // A café without the window shows nothing, and nothing would ever close it.
    if (!loyaltyCardWindow) return;
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    Show(loyaltyCardWindow, true);
    loyaltyCardWindowIsUp = true;
}

void UIManager::CloseLoyaltyCardWindow()
{
    Show(loyaltyCardWindow, false);
    loyaltyCardWindowIsUp = false;
    Show(inGameUI, true);
    if (GameManagerInGame* manager = Manager())
        manager->controlsActive = !AnotherWindowUp(loyaltyCardWindow.Get());
}

void UIManager::ShowFinishedCafeScreen()
{
    if (showedFinishedCafeScreenBefore) return;
    showedFinishedCafeScreenBefore = true;
    engine::Log::Info("Café ", Manager() ? Manager()->levelNo : 0, " finished");
    Show(finishedCafePopUp, true);
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        events->SendLevelEndEvent();
}

void UIManager::ShowPurchaseLoadingScreen()
{
    Show(loadingScreen, true);
}

void UIManager::HidePurchaseLoadingScreen()
{
    Show(loadingScreen, false);
}

void UIManager::ClosePurchaseLoadingScreen()
{
    HidePurchaseLoadingScreen();
}

void UIManager::ShowAdPassCounter()
{
    Show(adPassCounter, true);
}

void UIManager::CheckHideAdPassCounter()
{
    Show(adPassCounter, ShownFTUE("AdPassFTUE") || IsOne(KEY_PURCHASE_AD_PASSES_BEFORE));
}

// ---- HUD --------------------------------------------------------------------------------------

void UIManager::SetMoneyIconBasedOnLevelType()
{
    if (EventCafe() && m_moneyIconImage) m_moneyIconImage->SetSprite(m_eventCurrencySprite);
}

void UIManager::ToggleCornerButtons()
{
    if (cornerButtonsAnim) cornerButtonsAnim->SetBool(ANIM_OPEN, !cornerButtonsAnim->GetBool(ANIM_OPEN));
}

float UIManager::SyncEnoughCashNotiAnimations() const
{
    return enoughCashNotiMaster ? enoughCashNotiMaster->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.f;
}

void UIManager::ShowGoldenFlavourText()
{
    if (m_goldenFlavourTextAnimator)
        m_goldenFlavourTextAnimator->Play(ANIM_FLAVOURTEXT_INTRO, {}, 0.f, false, 0.f, 0);
}

void UIManager::CheckForGlobalRvButtons()
{
    const auto* gameplay = Gameplay();
    EnableGlobalRvButtons(gameplay && gameplay->autoCupsGlobalEnabled,
                          gameplay && gameplay->speedBoostGlobablEnabled);
}

void UIManager::EnableGlobalRvButtons(bool autoCups, bool speedBoost)
{
    for (const auto& bar : trackUpgradeControllers)
        if (bar) bar->SetRvButtonStatus(autoCups, speedBoost);
}

void UIManager::CheckForPermanentRvBoostStatus()
{
    const auto* gameplay = Gameplay();
    const bool autoCupsGlobal = gameplay && gameplay->autoCupsGlobalEnabled;
    const bool speedBoostGlobal = gameplay && gameplay->speedBoostGlobablEnabled;
    Show(m_globalAutoCupsButton, autoCupsGlobal && finishedAutoCupsFTUE);
    Show(m_globalSpeedBoostButton, speedBoostGlobal && finishedSpeedBoostFTUE);
    if (gameplay && gameplay->permanentRvBoostVisibility) return;

    const auto forEachStation = [this](void (TrackSystem::*apply)())
    {
        for (const auto& bar : trackUpgradeControllers)
            if (bar)
                if (TrackSystem* track = bar->GetTrackSystem()) (track->*apply)();
    };
    if (!autoCupsGlobal && IsOne(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS))
    {
        Prefs().SetInt(ShownFTUEKey("AutoCupFTUE"), 1);
        Prefs().SetInt(ShownFTUEKey("AutoCupsGlobalFTUE"), 1);
        Prefs().Save();
        forEachStation(&TrackSystem::EnableAutoCupPlacement);
    }
    if (!speedBoostGlobal && IsOne(GameManagerInGame::KEY_PERMANENT_FAST_BELT))
    {
        Prefs().SetInt(ShownFTUEKey("RVLoopSpeedFTUE"), 1);
        Prefs().SetInt(ShownFTUEKey("RVLoopSpeedGlobalFTUE"), 1);
        Prefs().Save();
        forEachStation(&TrackSystem::EnableSpeedBoost);
    }
}

void UIManager::OnLocalPermanentUpgradesUnlocked()
{
    const auto* gameplay = Gameplay();
    if (!(gameplay && gameplay->permanentRvBoostVisibility))
        if (TrackUpgradesController* bar = GetSelectedTrackController())
            if (TrackSystem* track = bar->GetTrackSystem())
            {
                track->EnableAutoCupPlacement();
                track->EnableSpeedBoost();
            }
    for (const auto& bar : trackUpgradeControllers)
        if (bar) bar->RefreshRVButtons();
}

// ---- tutorial hooks ---------------------------------------------------------------------------

void UIManager::InitializeTutorial()
{
    Show(shopWindow, true);
    if (auto* core = Zirodadu::Core(); core && core->GetUseStats()) core->GetUseStats()->RecordANewPlay();
    StartCoroutine(StartTutorial());
}

engine::Routine UIManager::StartTutorial()
{
    ITutorial* tutorial = ITutorial::Current();
    bool stepTakesOver = false;
    if (tutorial && !tutorial->CheckShownFTUE(FTUEType::TapToMoveFTUE))
    {
        co_yield engine::WaitForSeconds{TAP_TO_MOVE_DELAY};
        tutorial = ITutorial::Current();
        if (tutorial) tutorial->TryShowFTUE(FTUEType::TapToMoveFTUE);
        // The step switches the controls on and later the HUD.
        stepTakesOver = tutorial && tutorial->IsFTUEQueued(FTUEType::TapToMoveFTUE);
    }
    // Without the step (seen before, or refused) the controls come on here, unless a window that
    // owns the screen is up.
    if (!stepTakesOver && !AnyBlockingWindowUp())
    {
        Show(inGameUI, true);
        if (GameManagerInGame* manager = Manager()) manager->controlsActive = true;
    }
    // Capture footage shows no tutorial past the tap-to-move one.
    if (const auto* creative = DebugConsole::CreativeManager::instance.Get();
        creative && creative->disableTutorial)
        co_return;
    if (Prefs().GetInt(GameManagerInGame::KEY_SCROLL_UI_ENABLED_ONCE, 0) == 1) ToggleScrollableUI(true);
    if (!IsOne(KEY_SHOWED_QUEST_FTUE))
    {
        Prefs().SetInt(KEY_SHOWED_QUEST_FTUE, 1);
        RevealQuestButtons();
    }
}

void UIManager::FinishedAutoCupFTUE()
{
    finishedAutoCupsFTUE = true;
    cupsPlacedThisSession = 0;
    readyToShowSpeedBoostFTUE = true;
}

void UIManager::EnableUpgradeMachineButtons()
{
    if (!ShownFTUE("UpgradeMachine")) Prefs().SetInt(ShownFTUEKey("UpgradeMachine"), 1);
}

void UIManager::DenyShopPopUpFTUE()
{
    Show(shopFTUE, false);
    Show(shopButton, true);
}

// ---- reward pop-up ----------------------------------------------------------------------------

const char* UIManager::RewardPopUpTypeName(RewardPopUpType type)
{
    switch (type)
    {
    case RewardPopUpType::CoffeeCoin:
        return "CoffeeCoin";
    case RewardPopUpType::Cash:
        return "Cash";
    case RewardPopUpType::FastBelt:
        return "FastBelt";
    case RewardPopUpType::AutoCups:
        return "AutoCups";
    case RewardPopUpType::InfiniteCups:
        return "InfiniteCups";
    case RewardPopUpType::AdPass:
        return "AdPass";
    }
    return "";
}

void UIManager::ShowRewardPopUp(int amount, RewardPopUpType newRewardPopUpType,
                                std::function<void()> claimedRewardMethod, std::function<void()> onClaim)
{
    PendingReward reward{amount, newRewardPopUpType, std::move(claimedRewardMethod), std::move(onClaim)};
    // A reward that comes while another is up waits for it, so that none is lost.
    if (m_rewardShowing)
    {
        if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
        m_waitingRewards.push_back(std::move(reward));
        return;
    }
    PresentReward(std::move(reward));
}

void UIManager::PresentReward(PendingReward reward)
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    Show(coinInfoText, false);

    struct Look
    {
        bool amountShown;
        const std::shared_ptr<const engine::Sprite>* icon;
        float scale;
        const char* title;
    };
    const auto look = [&]() -> Look
    {
        switch (reward.type)
        {
        case RewardPopUpType::CoffeeCoin:
            return {true, &coffeeCoinIcon, 1.f, "Reward"};
        case RewardPopUpType::Cash:
            return {true, &cashIcon, 1.f, "Reward"};
        case RewardPopUpType::FastBelt:
            return {false, &fastBeltIcon, BOOSTER_ICON_SCALE, "Fast Belt Unlocked"};
        case RewardPopUpType::AutoCups:
            return {false, &autoCupsIcon, BOOSTER_ICON_SCALE, "Auto Cups Unlocked"};
        case RewardPopUpType::InfiniteCups:
            return {false, &infiniteCupsIcon, BOOSTER_ICON_SCALE, "Infinite Cups Unlocked"};
        case RewardPopUpType::AdPass:
            return {true, &adPassIcon, 1.f, "Ad Passes Added"};
        }
        return {true, &cashIcon, 1.f, "Reward"};
    }();
    if (rewardPopUpText) rewardPopUpText->gameObject()->SetActive(look.amountShown);
    if (rewardPopUpImageIcon)
    {
        rewardPopUpImageIcon->SetSprite(*look.icon);
        rewardPopUpImageIcon->transform()->SetLocalScale(originalRewardIconScale * look.scale);
    }
    if (rewardTitle) rewardTitle->SetText(look.title);
    if (reward.type == RewardPopUpType::CoffeeCoin) Show(coinInfoText, true);

    rewardPopUpType = reward.type;
    if (rewardPopUpText) rewardPopUpText->SetText(std::to_string(reward.amount));
    rewardAmount = reward.amount;
    m_rewardShowing = true;
    m_claimTaken = false;
    Show(rewardPopup, true);
    claimedReward = std::move(reward.claimed);
    m_onClaim = std::move(reward.onClaim);
    engine::Log::Info("Reward pop-up: ", rewardAmount, " ", RewardPopUpTypeName(rewardPopUpType));
}

void UIManager::ClaimedReward()
{
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    // One claim per dialog: a second press while it closes pays nothing more.
    if (!m_rewardShowing || m_claimTaken) return;
    m_claimTaken = true;
    if (auto onClaim = std::exchange(m_onClaim, nullptr)) onClaim();

    bool wait = true;
    IRewardEffects* effects = IRewardEffects::Current();
    switch (rewardPopUpType)
    {
    case RewardPopUpType::CoffeeCoin:
        effects ? effects->SpawnCoffeeCoinUIFX(rewardAmount)
                : CreditWithoutEffects(rewardPopUpType, rewardAmount);
        break;
    case RewardPopUpType::Cash:
        effects ? effects->SpawnCashUIFX(rewardAmount) : CreditWithoutEffects(rewardPopUpType, rewardAmount);
        break;
    case RewardPopUpType::AdPass:
        effects ? effects->SpawnAdPassUIFX(rewardAmount)
                : CreditWithoutEffects(rewardPopUpType, rewardAmount);
        break;
    default:
        wait = false;
        break;
    }
    StartCoroutine(WaitAndInvokeAction(wait));
}

engine::Routine UIManager::WaitAndInvokeAction(bool wait)
{
    if (rewardPopUpAnim) rewardPopUpAnim->SetTrigger(ANIM_CLAIMED);
    if (wait)
        co_yield engine::WaitForSeconds{REWARD_CLOSE_SECONDS};
    else
        co_yield engine::WaitForEndOfFrame{};
    Show(rewardPopup, false);
    m_rewardShowing = false;

    const GameManagerInGame* manager = Manager();
    engine::Log::Info("Reward claimed: ", rewardAmount, " ", RewardPopUpTypeName(rewardPopUpType),
                      "; balances: cash ", engine::NumberFormat::Format(Cash(), "0.00"), ", coffee coins ",
                      manager && manager->coffeeCoins ? manager->coffeeCoins->Value() : 0, ", ad passes ",
                      manager && manager->rvSkipIts ? manager->rvSkipIts->Value() : 0);

    // The callback runs after the dialog is hidden, so a chain opens its next dialog with the
    // controls still off; rewards that waited come after it.
    if (claimedReward)
    {
        const auto callback = claimedReward;
        callback();
    }
    if (m_rewardShowing) co_return;
    if (!m_waitingRewards.empty())
    {
        PendingReward next = std::move(m_waitingRewards.front());
        m_waitingRewards.pop_front();
        PresentReward(std::move(next));
        co_return;
    }
    if (!claimedReward)
        if (GameManagerInGame* owner = Manager()) owner->controlsActive = !AnotherWindowUp(rewardPopup.Get());
}

} // namespace Tazzaroll
