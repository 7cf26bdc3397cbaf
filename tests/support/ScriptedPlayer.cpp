#include "support/ScriptedPlayer.h"
#include "support/ScriptedPlayerLadder.h"
#include "support/ScriptedPlayerMeta.h"
#include "support/ScriptedPlayerTips.h"
#include "support/ScriptedQuests.h"
#include "support/ScriptedRestock.h"
#include "support/ScriptedTutorial.h"

#include "ads/popups/ClearInterstitialPopUp.h"
#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/leaderboard/LeaderboardPopup.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/EarningsRv.h"
#include "game/progression/GoldCupRv.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/SkillsController.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/PurchaseWithCoffeeCoins.h"
#include "game/ui/ShopController.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "market/SubscriptionFullScreenPopUp.h"
#include "support/ScriptedControls.h"

#include <optional>

namespace testsupport
{

namespace
{
// Where the player's thumb lands: the middle of a phone screen.
const engine::Vector2 THUMB{540.f, 960.f};
// The gaps between actions vary a little, as a person's do.
constexpr double GAPS[] = {1.0, 0.9, 1.15, 1.05, 0.85, 1.1};
// Longer than the tap-and-hold step asks for.
constexpr double TUTORIAL_HOLD_SECONDS = 2.0;
// Half a quick stroke across the middle of the screen; one towards the left shows the next page.
const engine::Vector2 SWIPE_HALF{250.f, 0.f};
// Where on the screen the cheapest buy button of the selected station shows that can be paid.
std::optional<engine::Vector2> CheapestAffordableButton()
{
    using Tazzaroll::UnlockableMachineController;
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    const Tazzaroll::TrackSystem* track = manager ? manager->GetSelectedTrack() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    // A station not bought yet is bought first.
    if (!track || !camera || track->isLocked) return std::nullopt;
    std::vector<UnlockableMachineController*> buttons;
    for (const auto& button : track->stationMachineUnlocks)
        buttons.push_back(button.Get());
    if (track->_trackSystemInWorldHUD)
        for (const auto& button : track->_trackSystemInWorldHUD->cupSpawnUnlocks)
            buttons.push_back(button.Get());
    const UnlockableMachineController* cheapest = nullptr;
    for (const auto* button : buttons)
        if (button && button->CanBeTapped() && (!cheapest || button->cost < cheapest->cost))
            cheapest = button;
    if (!cheapest) return std::nullopt;
    const engine::Vector3 at =
        camera->WorldToScreenPoint(cheapest->m_unlockButtonCollider->transform()->position());
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > engine::Screen::width() ||
        at.y > engine::Screen::height())
        return std::nullopt;
    return engine::Vector2(at.x, at.y);
}

// The coin exchange: with coffee coins for an offer the player opens the shop, buys the dearest
// cash offer the coins pay for and closes the shop again.
std::optional<engine::Vector2> CoinExchangeAction(const Tazzaroll::UIManager& ui,
                                                  const Tazzaroll::GameManagerInGame& manager)
{
    const Tazzaroll::ShopController* shop = ui.ShopController.Get();
    if (!shop || !manager.coffeeCoins) return std::nullopt;
    const Tazzaroll::PurchaseWithCoffeeCoins* best = nullptr;
    for (const auto* offer :
         shop->gameObject()->GetComponentsInChildren<Tazzaroll::PurchaseWithCoffeeCoins>())
        if (offer->_rewardPopUpType == Tazzaroll::UIManager::RewardPopUpType::Cash &&
            offer->price <= manager.coffeeCoins->Value() && (!best || offer->price > best->price))
            best = offer;
    if (shop->IsOpen())
        return best ? PressPoint(ChildAt(best->gameObject(), "Buy Button"))
                    : PressPoint(ChildAt(shop->gameObject(), "Panel/Close Button"));
    // Coins that buy a van decoration go to the van.
    if (auto* van = Tazzaroll::VanDecorationMetaController::instance.Get();
        van && ui.metaWindows().vanUnlocked() && van->GetOptionAvailable())
        return std::nullopt;
    if (best && manager.controlsActive) return PressPoint(ui.shopButton.Get());
    return std::nullopt;
}

// Now and then the player tries a booster of the station in view that is not running: the golden
// cups, the automatic cups, the faster belt, then the earnings booster.
constexpr int BOOSTER_EVERY = 25;
std::optional<engine::Vector2> BoosterAction(const Tazzaroll::UIManager& ui)
{
    const Tazzaroll::TrackUpgradesController* bar = ui.GetSelectedTrackController();
    if (bar && bar->gameObject()->activeInHierarchy())
    {
        for (auto* golden : bar->gameObject()->GetComponentsInChildren<Tazzaroll::GoldCupRv>())
            if (!golden->m_rv)
                if (auto at = PressPoint(golden->gameObject())) return at;
        if (bar->autoCupsButton)
            if (auto* autoCups = bar->autoCupsButton->GetComponent<Tazzaroll::AutoCupPurchase>();
                autoCups && !autoCups->boosterActive)
                if (auto at = PressPoint(autoCups->gameObject())) return at;
        if (bar->loopSpeedRVButton)
            if (auto* speed = bar->loopSpeedRVButton->GetComponent<Tazzaroll::LoopSpeedRV>();
                speed && !speed->speedBoostActive)
                if (auto at = PressPoint(speed->gameObject())) return at;
    }
    if (auto* earnings = engine::FindObjectOfType<Tazzaroll::EarningsRv>();
        earnings && !earnings->m_isEffectActive)
        return PressPoint(earnings->gameObject());
    return std::nullopt;
}

// The cheapest upgrade among the station's income and cup-speed lines and its machine levels that
// a quarter of the cash pays for, so that the player keeps saving for stations: its button, or the tab
// that shows it.
std::optional<engine::Vector2> UpgradeAction(const Tazzaroll::UIManager& ui,
                                             const Tazzaroll::GameManagerInGame& manager)
{
    const engine::GameObject* area = ui.m_scrollablePanel.Get();
    const Tazzaroll::TabController* tabs = ui.m_tabController.Get();
    const Tazzaroll::UpgradeMachinePanelController* machines = ui.m_machineUpgradePanelController.Get();
    if (!area || !area->activeInHierarchy() || !tabs || !machines || !manager.money ||
        tabs->m_panels.size() < 2 || tabs->m_tabTransforms.size() < 2)
        return std::nullopt;
    const float budget = manager.money->Value() / 4.f;
    const engine::GameObject* best = nullptr;
    std::size_t bestTab = 0;
    float bestPrice = 0.f;
    const auto consider = [&](const engine::GameObject* button, std::size_t tab, float price)
    {
        if (price <= budget && (!best || price < bestPrice))
        {
            best = button;
            bestTab = tab;
            bestPrice = price;
        }
    };
    if (const auto* row = machines->m_cupUpgradePanelController.Get())
        for (const auto& line : row->m_upgradeButtons)
            if (line && line->gameObject()->activeSelf() && !line->maxedOut &&
                !line->m_isLockedForCurrentTrack && !Covered(line->gameObject()))
                consider(line->gameObject(), 0, line->price);
    const int page = manager.GetSelectedTrackNo();
    // Bars scrolled out of the list's view cannot be pressed, and are not gone after while the
    // other tab shows (their rectangles stand where the list left them).
    const auto* view = machines->m_scrollRect
                           ? machines->m_scrollRect->gameObject()->GetComponent<engine::RectTransform>()
                           : nullptr;
    for (const auto& bar : machines->_machineUpgradeBarControllers)
        if (bar && bar->LinkedTrackIndex() == page && !bar->locked && !bar->maxedOut && bar->IsInitialised())
        {
            const auto* rect = bar->gameObject()->GetComponent<engine::RectTransform>();
            const engine::Rect area = rect ? rect->worldRect() : engine::Rect();
            const engine::Vector2 centre(area.x + area.width / 2.f, area.y + area.height / 2.f);
            if (view && !view->worldRect().Contains(centre)) continue;
            // Nor can one that another control lies over.
            if (Covered(bar->gameObject())) continue;
            consider(bar->gameObject(), 1, bar->nextUpgradePrice);
        }
    if (!best) return std::nullopt;
    if (!tabs->m_panels[bestTab]->activeSelf())
        return PressPoint(tabs->m_tabTransforms[bestTab]->gameObject());
    return ReachablePressPoint(best);
}

// The close button of the clear pop-up of an interstitial request, or of the subscription offer
// (which this player declines), while one is up.
std::optional<engine::Vector2> PopUpClose()
{
    if (!VTCore::PopUpBase::IsTherePopupActive()) return std::nullopt;
    engine::GameObject* shown = nullptr;
    if (auto* clear = engine::FindObjectOfType<VTAds::ClearInterstitialPopUp>())
        shown = clear->gameObject();
    else if (auto* offer = engine::FindObjectOfType<VTMarket::UI::SubscriptionFullScreenPopUp>())
        shown = offer->gameObject();
    // Only where nothing lies over it: a covered one cannot be pressed.
    return shown ? ReachablePressPoint(FindDeep(shown, "CloseButton")) : std::nullopt;
}

// The skills window left open once the tutorial's skill purchase is made: with nothing more to
// buy there the player closes it, its upgrade pop-up first. The tutorial leads while a step is up.
std::optional<engine::Vector2> SkillsWindowClose(const Tazzaroll::UIManager& ui)
{
    const Tazzaroll::SkillsController* skills = ui._skillsController.Get();
    if (!skills) return std::nullopt;
    if (const auto* tutorial = Tazzaroll::FTUEController::instance.Get();
        tutorial && tutorial->currentFTUEUp && tutorial->currentFTUEUp->ftueUp)
        return std::nullopt;
    if (const engine::GameObject* popup = skills->skillUpgradePopup.Get();
        popup && popup->activeInHierarchy())
        return ReachablePressPoint(ChildAt(popup, "Panel/Close Button"));
    return ReachablePressPoint(ChildAt(skills->gameObject(), "Skills Window/Panel/Close Button"));
}

// The skill the tutorial's row step pointed at while the coins fell short of it: once they pay
// for it the player goes back for it, from the HUD's skills button through its row, and the
// tutorial leads on to the purchase.
std::optional<engine::Vector2> SkillComeBackAction(const Tazzaroll::UIManager& ui,
                                                   const Tazzaroll::GameManagerInGame& manager)
{
    using Type = Tazzaroll::FTUEController::FTUEType;
    const auto* tutorial = Tazzaroll::FTUEController::instance.Get();
    const Tazzaroll::SkillsController* skills = ui._skillsController.Get();
    // Not while another step waits or shows: that one leads first.
    if (!tutorial || !skills || !tutorial->ftuesToShowQueue.empty() ||
        !tutorial->CheckShownFTUE(Type::SkillFTUE2) || tutorial->CheckShownFTUE(Type::SkillFTUE3))
        return std::nullopt;
    engine::GameObject* row = tutorial->baseBeltSpeedButtonFTUE.Get();
    const auto* pointed = row ? row->GetComponent<Tazzaroll::SkillUpgradeButtonController>() : nullptr;
    if (!pointed || !pointed->m_skill || !Tazzaroll::SkillsController::CanBuyNow(*pointed->m_skill))
        return std::nullopt;
    if (const engine::GameObject* window = ChildAt(skills->gameObject(), "Skills Window");
        window && window->activeInHierarchy())
    {
        const engine::GameObject* popup = skills->skillUpgradePopup.Get();
        return popup && popup->activeInHierarchy() ? std::nullopt : ReachablePressPoint(row);
    }
    if (!manager.controlsActive) return std::nullopt;
    return ReachablePressPoint(FindDeep(ui.inGameUI.Get(), "Skills Button"));
}

// What the interface offers that a player takes at once: the claim of a reward, the coin
// exchange, then a station or the next café that the cash pays for, on its page or behind the
// arrow that points at it.
std::optional<engine::Vector2> InterfaceAction(int action, bool boosters)
{
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    if (!ui || !manager) return std::nullopt;
    if (ui->RewardPopUpShowing()) return PressPoint(ChildAt(ui->rewardPopup(), "Panel/Claim Button"));
    // The information pop-up (the shop opened offline, a booster's failed video) lies over the
    // window that opened it: it is read and closed first.
    if (auto* info = ShownInfoPopUp())
        if (auto at = PressPoint(FindDeep(info, "OkayButton"))) return at;
    if (ui->ShopController && ui->ShopController->IsOpen())
        if (auto at = CoinExchangeAction(*ui, *manager)) return at;
    if (auto at = MetaAction()) return at;
    if (auto at = QuestAction(*ui, *manager, action)) return at;
    if (auto at = RestockAction(*ui, *manager)) return at;
    if (auto at = SkillComeBackAction(*ui, *manager)) return at;
    if (auto at = CoinExchangeAction(*ui, *manager)) return at;
    if (auto at = TipScreenAction()) return at;
    if (auto at = LadderAndSleevesAction(action)) return at;
    if (auto at = SkillsWindowClose(*ui)) return at;
    if (!manager->controlsActive) return std::nullopt;
    if (boosters && action % BOOSTER_EVERY == 0)
        if (auto at = BoosterAction(*ui)) return at;
    const int page = manager->GetSelectedTrackNo();
    if (page >= 0 && page < static_cast<int>(ui->trackUnlockPurchaseControllers.size()))
        if (const auto* buy = ui->trackUnlockPurchaseControllers[page].Get();
            buy && !buy->alreadyPurchased && manager->money && manager->money->Value() >= buy->cost)
            if (auto at = PressPoint(buy->gameObject())) return at;
    if (auto at = UpgradeAction(*ui, *manager)) return at;
    const engine::GameObject* hud = ui->inGameUI.Get();
    for (const char* arrow : {"Next Station Arrows/Noti Right", "Next Station Arrows/Noti Left"})
        if (auto at = PressPoint(ChildAt(hud, arrow))) return at;
    return std::nullopt;
}
} // namespace

void ScriptedPlayer::VisitRace(double eventSeconds)
{
    m_eventSeconds = eventSeconds;
    m_raceClock = 0.0;
    m_raceStep = RaceStep::Enter;
}

std::optional<engine::Vector2> ScriptedPlayer::RaceAction()
{
    using Tazzaroll::LeaderboardPopup;
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    if (!ui || !manager || manager->loadingGame || ui->RewardPopUpShowing()) return std::nullopt;
    const engine::GameObject* popup = nullptr;
    if (const auto* shown = engine::FindObjectOfType<LeaderboardPopup>()) popup = shown->gameObject();
    switch (m_raceStep)
    {
    case RaceStep::Enter:
        if (manager->IsEventLevelLoaded)
        {
            m_raceStep = RaceStep::PlayEvent;
            m_raceClock = 0.0;
            return std::nullopt;
        }
        if (popup)
        {
            for (const char* step : {"Panel/Start Event Panel/Start Button",
                                     "Panel/Intro Panel/Continue Button", "Panel/Play Button"})
                if (auto at = PressPoint(ChildAt(popup, step))) return at;
            return std::nullopt;
        }
        return PressPoint(ui->m_leaderboardButton.Get());
    case RaceStep::PlayEvent:
        if (m_raceClock < m_eventSeconds) return std::nullopt;
        m_raceStep = RaceStep::LookAtRank;
        m_raceClock = 0.0;
        return PressPoint(ui->m_leaderboardButton.Get());
    case RaceStep::LookAtRank:
        // The ranking sets itself up a second after the popup opens; it is read for a while.
        if (!popup || m_raceClock < 4.0) return std::nullopt;
        m_raceStep = RaceStep::GoHome;
        return PressPoint(ChildAt(popup, "Panel/Close Button"));
    case RaceStep::GoHome:
        if (!manager->IsEventLevelLoaded)
        {
            m_raceStep = RaceStep::Done;
            return std::nullopt;
        }
        if (popup) return std::nullopt;
        return PressPoint(ui->m_leaderboardHomeButton ? ui->m_leaderboardHomeButton->gameObject() : nullptr);
    default:
        return std::nullopt;
    }
}

ScriptedPlayer::ScriptedPlayer(int holdEvery, float holdSeconds)
    : m_holdEvery(holdEvery), m_holdSeconds(holdSeconds)
{
}

void ScriptedPlayer::ChooseCafe(engine::Engine& engine, int levelNo)
{
    engine.Prefs().SetInt(Tazzaroll::GameManagerInGame::KEY_CURRENT_LEVEL, levelNo);
}

double ScriptedPlayer::Follow(const TutorialMove& move, float dt)
{
    m_untilNext = GAPS[m_actions % (sizeof GAPS / sizeof GAPS[0])];
    if (move.kind == TutorialMove::Kind::SwipeRight)
    {
        constexpr int SWIPE_FRAMES = 6;
        m_input.Drag(move.at + SWIPE_HALF, move.at - SWIPE_HALF, SWIPE_FRAMES, dt);
        ++m_tutorialMoves;
        return (SWIPE_FRAMES + 2) * static_cast<double>(dt);
    }
    m_input.Press(move.at);
    m_pressed = true;
    m_pressLeft = move.kind == TutorialMove::Kind::Hold ? TUTORIAL_HOLD_SECONDS : dt / 2;
    ++m_tutorialMoves;
    return 0.0;
}

bool ScriptedPlayer::SwipeBackFromLockedStation(float dt)
{
    // On the page of a station the cash no longer pays for nothing sells: the player swipes back
    // to the stations it has.
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    const Tazzaroll::TrackSystem* track = manager ? manager->GetSelectedTrack() : nullptr;
    if (!track || !track->isLocked || !manager->controlsActive || !manager->panEnabled) return false;
    constexpr int SWIPE_FRAMES = 6;
    m_input.Drag(THUMB - SWIPE_HALF, THUMB + SWIPE_HALF, SWIPE_FRAMES, dt);
    m_untilNext = GAPS[m_actions % (sizeof GAPS / sizeof GAPS[0])];
    return true;
}

void ScriptedPlayer::Act(float dt)
{
    std::optional<engine::Vector2> button =
        m_raceStep != RaceStep::None && m_raceStep != RaceStep::Done ? RaceAction() : std::nullopt;
    if (!button) button = InterfaceAction(m_actions, m_pressBoosters);
    if (!button && !SavingForNextCafe()) button = CheapestAffordableButton();
    if (!button && SwipeBackFromLockedStation(dt)) return;
    const bool hold = !button && m_holdEvery > 0 && m_actions % m_holdEvery == 0;
    m_input.Press(button ? *button : THUMB);
    m_pressed = true;
    // A tap lets go in the next frame.
    m_pressLeft = hold ? m_holdSeconds : dt / 2;
    (button ? m_purchases : hold ? m_holds : m_taps) += 1;
    m_untilNext = GAPS[m_actions % (sizeof GAPS / sizeof GAPS[0])];
}

void ScriptedPlayer::Play(engine::Engine& engine, double seconds, float dt)
{
    for (double elapsed = 0; elapsed < seconds; elapsed += dt)
    {
        if (m_pressed)
        {
            m_pressLeft -= dt;
            if (m_pressLeft <= 0)
            {
                m_input.Release();
                m_pressed = false;
            }
        }
        else
        {
            m_untilNext -= dt;
            // An interstitial that does not come leaves its clear pop-up over the game (and over a
            // screen that waits for it), the subscription offer comes up at a start; their close
            // buttons are pressed first.
            const auto close = m_untilNext <= 0 ? PopUpClose() : std::nullopt;
            if (close)
            {
                m_input.Press(*close);
                m_pressed = true;
                m_pressLeft = dt / 2;
                m_untilNext = GAPS[0];
            }
            if (m_untilNext <= 0 && WatchingMetaScreen()) m_untilNext = GAPS[0];
            if (m_untilNext <= 0)
            {
                ++m_actions;
                if (const auto move = TutorialAction(THUMB))
                    elapsed += Follow(*move, dt);
                else
                    Act(dt);
            }
        }
        engine.Tick(dt);
        const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
        if (m_raceStep == RaceStep::LookAtRank || (m_raceStep == RaceStep::PlayEvent && manager &&
                                                   manager->IsEventLevelLoaded && !manager->showingIntroCam))
            m_raceClock += dt;
    }
}

} // namespace testsupport
