/*
 * Drives the interface of a café level: it restores stored unlock flags, shows the matching
 * buttons, prices the station pages and opens or closes windows. Awake registers the object and
 * reads the flags, Start queues the timed work and Update feeds the tutorial hooks, restock texts
 * and VIP timer. Window operations share three flags on the in-game manager, controlsActive,
 * panEnabled and tappingUIButtons, and a closing window returns the controls only if no other
 * window is up. Station lists are read by page index through helpers that accept absent entries,
 * so a scene may leave slots unset. Lasting progress lives in the preference store.
 */
#include "game/ui/UIManager.h"

#include "game/simulation/LocalDates.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/stats/UseStatsManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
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
#include "game/progression/LoopSpeedRV.h"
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

// Set in Awake and cleared by OnDestroy or the engine reset hook, so code that runs outside that
// span has to expect null.
engine::Ref<UIManager> UIManager::instance;

namespace
{

// Runs during static initialisation. The comma operator drops the result of AddResetHook and
// leaves true, so the variable exists only to trigger the registration. The hook clears both
// static references, which would otherwise outlive a reset of the engine.
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        UIManager::instance = nullptr;
                                        IRewardEffects::Install(nullptr);
                                    }),
                                true);

// The delays are in seconds.
constexpr float PRE_GAME_DELAY = 1.f;
constexpr float POPULATE_PANEL_DELAY = 0.1f;
constexpr float TAP_TO_MOVE_DELAY = 1.f;
// Pages of the second to fifth station, whose purchase carries a price.
constexpr int FIRST_PRICED_PAGE = 1;
constexpr int LAST_PRICED_PAGE = 4;
constexpr const char* PRICE_FORMAT = "#,#";
constexpr const char* ANIM_OPEN = "Open";

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// Flags are stored as the integer 1, and any other stored value counts as not set.
bool IsOne(const char* key)
{
    return Prefs().GetInt(key) == 1;
}

// The key is the shared prefix followed by the type text. ShownFTUEKey builds the same key for
// writing, so both functions must be changed together or stored steps would no longer be
// recognised.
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

// A negative index or one past the end gives null instead of undefined behaviour. In a list of 5,
// index 5 returns null, which lets callers pass the next café's page even where a list covers just
// the stations.
template <typename T> T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool shown)
{
    if (engine::GameObject* object = At(list, index)) object->SetActive(shown);
}

// The static shared pointer keeps the settings object alive after the function returns, since
// callers receive a raw pointer into it. The next call replaces what is held, so use the result
// straight away and do not store it. Null means that no gameplay settings are available.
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

// Without a manager this falls back to page 0, the first station.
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

// Before the level start has filled the track list, the count comes from the level data, taken
// from the event café or the current level. The result also serves as the page index of the next
// café: 5 stations occupy pages 0 to 4, and page 5 follows them. It is 0 when there is neither a
// manager nor level data.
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
    // The midnight value is counted in milliseconds while DateTime is built from ticks, so the
    // cast changes the unit without moving the moment.
    const auto midnight = engine::DateTime(std::chrono::duration_cast<engine::DateTimeTicks>(
        std::chrono::milliseconds(engine::DateRules::TodayLocalMidnight())));
    return engine::DateRules::FormatDateTime(midnight);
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
    // These registrations come before the rest of the setup, so code called further down can
    // already reach this object. OnDestroy takes them back.
    instance = this;
    IGameUi::Install(this, this);
    IAdBreakRewardPopUp::Install(this, this);
    m_tipMeter.LoadStoredFill();

    // The flags must be read before the Show calls below, which decide the visibility of the
    // sleeve shop and leaderboard buttons from them.
    sleeveShopUnlocked = ShownFTUE("SleeveShop");
    shopUnlocked = IsOne(KEY_SHOWED_SHOP_FTUE);
    m_isLeaderboardUnlocked = ShownFTUE("LeaderboardFTUE");

    // Has to precede CheckForPermanentRvBoostStatus below, which asks the hooks whether the two
    // booster steps are finished.
    m_tutorialHooks.ReadShownSteps();

    Show(shopButton, true);
    m_metaWindows.ShowUnlockedButtons();
    Show(sleeveShopButton, sleeveShopUnlocked);
    Show(m_leaderboardButton, m_isLeaderboardUnlocked);

    // In the event café the home button is the only way back.
    const bool eventLevel = EventCafe();
    if (m_leaderboardHomeButton)
    {
        m_leaderboardHomeButton->gameObject()->SetActive(eventLevel);
        if (eventLevel)
        {
            // Existing listeners are dropped first, so one press triggers only the return to the
            // normal level.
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
    // The HUD stays hidden until a later step brings it up, such as StartTutorial, ShowInGameUI or
    // the closing of the loyalty card.
    Show(inGameUI, false);
    m_rewardPopUp.TakeIconScale();
    CheckHideAdPassCounter();
}

void UIManager::Start()
{
    const GameManagerInGame* manager = Manager();
    // The event café uses its fixed number whatever the manager's levelNo says, and level 0 stands
    // in when there is no manager.
    const int levelNo = EventCafe() ? GameManagerInGame::EVENT_LEVEL_NUMBER : manager ? manager->levelNo : 0;
    if (m_metaWindows.TakeFinishedCafe(levelNo))
    {
        // The station count is the index of the next café's page, so this hides the offer for a
        // café that has already been bought. The manager is told as well, because SetPageNoUI
        // chooses between the purchase and open-map screens from its flag.
        ShowAt(purchaseScreens, StationCount(), false);
        if (GameManagerInGame* owner = Manager()) owner->SetAlreadyPurchasedNextCafe();
    }
    // The belts take no input until the tutorial start gives the controls.
    if (GameManagerInGame* owner = Manager()) owner->controlsActive = false;
    // The panel controller is tested inside the callback, when the delay has passed, and not at
    // the time of scheduling.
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

void UIManager::Update()
{
    TutorialCafeFrame();
    m_restockMenus.RefreshRestockTexts();
    m_vip.Tick(engine::Time::deltaTime());
}

void UIManager::SetLoopSpeedRVNotFree()
{
    for (const auto& button : loopSpeedRvs)
        if (button) button->SetNotFree();
}

void UIManager::OnEnable()
{
    m_tipMeter.CheckTipMeter();
}

void UIManager::OnDestroy()
{
    // A newer manager may already have taken the slot in its own Awake, so the reference is
    // cleared only while it still points here.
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
    // A stored date that cannot be parsed also brings the card: it never counts as earlier, and
    // its text differs from today's. On a first run no date is known, so the card is skipped, the
    // offline branch is tried and today's date is stored.
    if (known && last != today)
        ShowLoyaltyCardForTheDay();
    else if (OfflineEarningsController* offline = offlineEarningsController.Get();
             offline && Prefs().HasKey(KEY_LAST_LOGIN))
    {
        // Reached on the same day or without a stored date, and only if a last login exists. The
        // card and the offline earnings therefore never come from the same check, and a total of 0
        // opens nothing.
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
    // A page without a purchase button reports 0, so a price of 0 does not prove that the station
    // is free.
    const CheckPurchase* button = At(trackUnlockPurchaseControllers, trackNo);
    return button ? button->cost : 0;
}

// Keeps the upgrade and purchase screens of a page opposite to each other. The button's flag
// follows along because Affordable reads it: an unlocked page is no longer a target for the
// arrows.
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

// Changes the flag alone and leaves the screens as they are, which is enough to make the arrows
// pass over the page.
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
    // The next café's page has an index equal to the number of tracks, so going there leaves the
    // previous name in the text.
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
    // Station names fill entries 0 to count - 1. Entry count belongs to the next café and is
    // handled below, for normal levels only.
    for (int i = 0; i < count; ++i)
        if (engine::Text* text = At(purchaseScreenTexts, i); text && manager->tracks[i])
            text->SetText(manager->tracks[i]->nameOfRecipe);
    if (manager->IsEventLevelLoaded) return;
    // Past the last café of the list there is no next café to sell.
    const bool lastCafe = manager->levelNo >= static_cast<int>(manager->levelList.size()) - 1;
    // With 10 cafés in the list, level 9 is the last because 9 >= 10 - 1. The size is cast to int
    // before the subtraction, so an empty list gives -1 and not a huge unsigned number.
    if (engine::Text* text = At(purchaseScreenTexts, count))
        text->SetText(lastCafe ? lastCafeNextCafeText : NEW_STORE_TEXT);
    if (!lastCafe) return;
    if (CheckPurchase* button = At(trackUnlockPurchaseControllers, count))
    {
        // Marked as bought although nothing was sold, so that Affordable rejects the page and the
        // right arrow never stops at it.
        button->alreadyPurchased = true;
        button->gameObject()->SetActive(false);
    }
    if (engine::Text* price = At(trackPurchasePriceText, count)) price->gameObject()->SetActive(false);
}

// Hides every station bar before showing the selected one, so at most one is visible. On a page
// without a bar none remains.
void UIManager::SetPageNoUI()
{
    const int page = Page();
    for (const auto& bar : trackUpgradeControllers)
        if (bar) bar->gameObject()->SetActive(false);
    if (TrackUpgradesController* bar = At(trackUpgradeControllers, page)) bar->gameObject()->SetActive(true);

    const GameManagerInGame* manager = Manager();
    // Ordinary station pages end here, as their screens are set by SetStationPageLocked. Only a
    // page at or past the station count goes on to choose between buying the next café and opening
    // the map.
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
    // Prices grow by a power of the city multiplier. With a multiplier of 2, level 3 gives a
    // factor of 8 and a base cost of 100 becomes 800, while level 0 keeps the factor at 1.
    float m = 1.f;
    if (EventCafe())
    {
        const auto* gameplay = Gameplay();
        const float exponent = gameplay && gameplay->infinityCafeSettings
                                   ? gameplay->infinityCafeSettings->stationUnlockPriceMultiplier
                                   : 0.f;
        // The event café takes its exponent from the settings and not from the level number. If
        // the settings are missing the exponent is 0, the factor becomes 1 and the base costs
        // apply.
        m = std::pow(facade->GetPriceIncreaseMultiplierByCity(), exponent);
    }
    else if (manager->levelNo != 0)
        m = std::pow(facade->GetPriceIncreaseMultiplierByCity(), static_cast<float>(manager->levelNo));

    // Ordered by page starting at page 1, so page 1 takes the first entry, the cost of track 2,
    // and page 4 takes the last. Changing the priced page range means changing this list too.
    const int baseCosts[] = {facade->GetTrack2Cost(), facade->GetTrack3Cost(), facade->GetTrack4Cost(),
                             facade->GetTrack5Cost()};
    for (int page = FIRST_PRICED_PAGE; page <= LAST_PRICED_PAGE; ++page)
    {
        const float product = m * static_cast<float>(baseCosts[page - FIRST_PRICED_PAGE]);
        const int cost = engine::Rounding::ToInt(static_cast<double>(product));
        // The button and the text receive the same rounded integer, so the price shown equals the
        // one that Affordable compares with the cash.
        if (CheckPurchase* button = At(trackUnlockPurchaseControllers, page)) button->cost = cost;
        if (engine::Text* text = At(trackPurchasePriceText, page))
            text->SetText(engine::NumberFormat::Format(cost, PRICE_FORMAT));
    }
}

void UIManager::ClickedNextUnlockableNotiRight()
{
    GameManagerInGame* manager = Manager();
    if (!manager) return;
    // Set even while the controls are off, whereas the page change needs them on. The functions
    // that change the page do not check controlsActive themselves.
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
    // CloseShop reads this same key to decide whether swiping comes back after a window has
    // switched it off.
    Prefs().SetInt(ShownFTUEKey("SwipeEnableFTUE"), 1);
    manager.panEnabled = true;
}

// Cash equal to the price is enough: 500 in hand buys a station costing 500. A page without a
// button is never affordable.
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
    // The bound is inclusive because the page at the station count sells the next café. From page
    // 2 of a café with 5 stations, pages 3, 4 and 5 are tried and the nearest affordable one wins.
    // If none qualifies the page stays, though swiping has already been enabled.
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
    // Searches outward from the current page, so the nearest affordable page on the left wins.
    // Page 0 is left out, as priced pages begin at 1.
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
    // The tip meter is hidden while the panel is up, and ClosedMachineUpgradeWindow shows it
    // again. The two calls need to stay paired.
    m_tipMeter.ShowTipMeterParent(false);
}

void UIManager::ClosedMachineUpgradeWindow()
{
    machineUpgradePanelUp = false;
    if (GameManagerInGame* manager = Manager())
    {
        // Assigned from the check and not simply set to true, so the controls stay off if another
        // window is still shown.
        manager->controlsActive = !AnotherWindowUp(nullptr);
        manager->tappingUIButtons = true;
    }
    m_tipMeter.ShowTipMeterParent(true);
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
    // Repeated after the shop controller has run, so the controls end up off whatever that call
    // did to the flag.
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
    // Swiping returns only for a player who has unlocked it for good. For anyone else it stays off
    // until an arrow is first used.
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
    // Must come before CloseShop, whose first check excludes only the shop window and could
    // otherwise find the sleeve shop still up and keep the controls off.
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
    // AnyBlockingWindowUp reads this flag, so a tutorial start that runs while the card is up
    // leaves the HUD and controls alone. CloseLoyaltyCardWindow then switches them on.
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
    // Shows as well as hides: either flag alone makes the counter visible, and it disappears only
    // when both are unset.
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
    // Reads the time of layer 0 on one shared animator, so callers can align their own animations
    // with it. Without that animator they get 0.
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
    // Missing settings count as both boosters being disabled.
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
    // A global button needs both its setting and its finished tutorial step, so switching the
    // setting on alone does not reveal it.
    Show(m_globalAutoCupsButton, autoCupsGlobal && m_tutorialHooks.finishedAutoCupsFTUE());
    Show(m_globalSpeedBoostButton, speedBoostGlobal && m_tutorialHooks.finishedSpeedBoostFTUE());
    // With this setting on, owned permanent boosts are not applied to the stations here. The
    // global buttons above have been updated by then in either case.
    if (gameplay && gameplay->permanentRvBoostVisibility) return;

    const auto forEachStation = [this](void (TrackSystem::*apply)())
    {
        for (const auto& bar : trackUpgradeControllers)
            if (bar)
                if (TrackSystem* track = bar->GetTrackSystem()) (track->*apply)();
    };
    // An owned permanent boost is applied directly only while its global counterpart is off. The
    // station step and the global step are both stored as shown, so neither counts as outstanding
    // later, and the store is saved before the stations change.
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
    // Only the selected station is boosted at once, while the loop below refreshes the buttons of
    // all bars, even when the setting prevents the boost.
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
        // Fetched again because the tutorial object may have been replaced or removed during the
        // wait, which would leave the earlier pointer dangling.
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
        // Stored at the first start that gets this far, so later starts skip the block.
        Prefs().SetInt(KEY_SHOWED_QUEST_FTUE, 1);
        RevealQuestButtons();
    }
}

void UIManager::PlacedCup()
{
    // A missing quest screen is passed on as closed.
    const engine::GameObject* quests = m_metaWindows.views().questScreen.Get();
    m_tutorialHooks.PlacedCup(AnyBlockingWindowUp(), quests && quests->activeSelf());
}

void UIManager::EnableUpgradeMachineButtons()
{
    // Nothing changes on screen here. Awake reads this key at the next level load and then enables
    // the tab controller's panel.
    if (!ShownFTUE("UpgradeMachine")) Prefs().SetInt(ShownFTUEKey("UpgradeMachine"), 1);
}

void UIManager::DenyShopPopUpFTUE()
{
    Show(shopFTUE, false);
    Show(shopButton, true);
}

} // namespace Tazzaroll
