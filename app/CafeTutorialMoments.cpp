// The moments of the tutorial steps that no part of the game asks for or closes: the café asks for
// each at the first moment its text fits and closes it when the player did what it points at.
#include "app/CafeTutorial.h"

#include "engine/core/Engine.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "game/brewladder/BrewLadderButtonController.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/SkillsController.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/PurchaseWithCoffeeCoins.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"

namespace tazzaroll::app
{
namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::QuestSlot;
using Tazzaroll::UIManager;
using FTUEType = FTUEController::FTUEType;

bool Shown(const engine::GameObject* object)
{
    return object && object->activeInHierarchy();
}

bool Claimable(const QuestSlot* slot)
{
    return slot && slot->canClaim && !slot->questComplete;
}

// The machine-upgrade bar of the selected station's first machine that can be upgraded.
Tazzaroll::MachineUpgradeButtonController* FirstUpgradableBar(const UIManager& ui, int page)
{
    const Tazzaroll::UpgradeMachinePanelController* panel = ui.m_machineUpgradePanelController.Get();
    if (!panel) return nullptr;
    for (const auto& bar : panel->_machineUpgradeBarControllers)
        if (bar && bar->LinkedTrackIndex() == page && !bar->locked && !bar->maxedOut && bar->IsInitialised())
            return bar.Get();
    return nullptr;
}

int CheapestCoinOffer(const UIManager& ui)
{
    const Tazzaroll::ShopController* shop = ui.ShopController.Get();
    if (!shop) return -1;
    int cheapest = -1;
    for (const auto* offer :
         shop->gameObject()->GetComponentsInChildren<Tazzaroll::PurchaseWithCoffeeCoins>(true))
        if (cheapest < 0 || offer->price < cheapest) cheapest = offer->price;
    return cheapest;
}
} // namespace

bool TutorialMoments::Seen(FTUEType type) const
{
    const FTUEController* tutorial = FTUEController::instance.Get();
    return !tutorial || tutorial->CheckShownFTUE(type);
}

bool TutorialMoments::Up(FTUEType type) const
{
    const FTUEController* tutorial = FTUEController::instance.Get();
    return tutorial && tutorial->IsFTUEUp(type);
}

bool TutorialMoments::Done(FTUEType type) const
{
    return Seen(type) && !Up(type);
}

void TutorialMoments::Ask(FTUEType type)
{
    if (FTUEController* tutorial = FTUEController::instance.Get()) tutorial->TryShowFTUE(type);
}

void TutorialMoments::Close(FTUEType type)
{
    if (FTUEController* tutorial = FTUEController::instance.Get()) tutorial->TryCloseFTUE(type);
}

void TutorialMoments::Update()
{
    FTUEController* tutorial = FTUEController::instance.Get();
    UIManager* ui = UIManager::instance.Get();
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!tutorial || !ui || !manager || manager->loadingGame || !manager->showedIntroCamAlready ||
        manager->IsEventLevelLoaded)
        return;
    // The first steps of the belt come first.
    if (!Done(FTUEType::TapToMoveFTUE) || !Done(FTUEType::TapAndHoldToSpeedUpFTUE)) return;
    UpgradeMoments(*tutorial, *ui, *manager);
    StationMoments(*manager);
    QuestMoments(*tutorial, *ui, *manager);
    ScreenMoments(*tutorial, *ui, *manager);
}

// The upgrade area: a station upgrade the cash pays for, then the machines tab and a free machine
// upgrade in it.
void TutorialMoments::UpgradeMoments(FTUEController& tutorial, UIManager& ui, GameManagerInGame& manager)
{
    // Nothing is asked for over a window.
    const bool areaShown =
        Shown(ui.m_scrollablePanel.Get()) && manager.controlsActive && !ui.RewardPopUpShowing();
    const bool onStation = manager.GetSelectedTrack() && !manager.GetSelectedTrack()->isLocked;
    if (!Seen(FTUEType::UpgradeStationFTUE) && areaShown && onStation)
        if (engine::GameObject* line = tutorial.upgradeStationButtonForFTUE.Get())
            if (auto* upgrade = line->GetComponent<Tazzaroll::UI::Upgrades::UpgradeButton>();
                upgrade && Shown(line) && upgrade->CheckCanPurchase())
                Ask(FTUEType::UpgradeStationFTUE);
    // Asked for when the station step closes; a step cut short by the app's end is asked for again.
    if (Done(FTUEType::UpgradeStationFTUE) && !Seen(FTUEType::UpgradeLoopMultipliesPrice) && areaShown)
        Ask(FTUEType::UpgradeLoopMultipliesPrice);

    const int page = manager.GetSelectedTrackNo();
    if (!Seen(FTUEType::UpgradeMachine) && areaShown && onStation && FirstUpgradableBar(ui, page))
        Ask(FTUEType::UpgradeMachine);
    if (!ui.machineUpgradePanelUp) return;
    Close(FTUEType::UpgradeMachine);
    // Opened after the machine step, the panel offers one machine upgrade for free.
    if (Seen(FTUEType::UpgradeMachine) && !Seen(FTUEType::UpgradeMachine2) && !Up(FTUEType::UpgradeMachine))
        if (Tazzaroll::MachineUpgradeButtonController* bar = FirstUpgradableBar(ui, page))
        {
            Ask(FTUEType::UpgradeMachine2);
            if (Seen(FTUEType::UpgradeMachine2) || Queued(tutorial, FTUEType::UpgradeMachine2))
                bar->setFree = true;
        }
}

// A station to save up for comes into view; completing orders is how. A stock that ran low while
// its counter was hidden or a window was up asks for the restock step once the counter shows.
void TutorialMoments::StationMoments(GameManagerInGame& manager)
{
    const UIManager* ui = UIManager::instance.Get();
    if (!manager.controlsActive || !ui || ui->RewardPopUpShowing()) return;
    if (!Seen(FTUEType::CupCounterFTUE) && engine::Engine::Instance().Prefs().GetInt(
                                               Tazzaroll::CupResourceController::KEY_SHOWN_RESTOCK_TAP) != 1)
        if (const Tazzaroll::TrackUpgradesController* bar = ui->GetSelectedTrackController())
            if (const Tazzaroll::CupResourceController* stock = bar->cupCounter.Get();
                stock && stock->alreadyAskedResourceLow && Shown(stock->gameObject()))
                Ask(FTUEType::CupCounterFTUE);
    if (!Seen(FTUEType::SaveUpToUnlockNewRecipes))
        if (const Tazzaroll::TrackSystem* track = manager.GetSelectedTrack(); track && track->isLocked)
            Ask(FTUEType::SaveUpToUnlockNewRecipes);
    if (Done(FTUEType::SaveUpToUnlockNewRecipes)) Ask(FTUEType::CompleteOrdersFTUE);
}

// The quests: the first station's quest is done, then the machine's; each first from the quest
// button, then in the quest screen.
void TutorialMoments::QuestMoments(FTUEController& tutorial, UIManager& ui, GameManagerInGame& manager)
{
    const Tazzaroll::QuestsManager* quests = Tazzaroll::QuestsManager::instance.Get();
    if (!quests) return;
    const bool screenShown =
        ui.metaWindows().views().questScreen && ui.metaWindows().views().questScreen->activeSelf();
    const QuestSlot* firstStation = quests->GetFTUEQuestSlot();
    const QuestSlot* machine = quests->GetUnlockMachineFTUEQuestSlot();
    const auto pointAtQuestButton = [&]
    {
        if (Tazzaroll::TrackUpgradesController* bar = ui.GetSelectedTrackController())
            tutorial.questButtonForFTUE = bar->m_questButton;
    };
    const bool calm = manager.controlsActive && !ui.RewardPopUpShowing();

    if (!Seen(FTUEType::QuestUnlockedFTUE) && !screenShown && calm && Claimable(firstStation))
    {
        pointAtQuestButton();
        Ask(FTUEType::QuestUnlockedFTUE);
    }
    if (screenShown) Close(FTUEType::QuestUnlockedFTUE);
    if (screenShown && Done(FTUEType::QuestUnlockedFTUE) && Claimable(firstStation))
        Ask(FTUEType::ClaimFirstQuest);
    if (Up(FTUEType::ClaimFirstQuest) && !Claimable(firstStation)) Close(FTUEType::ClaimFirstQuest);

    const bool firstQuestDone = Done(FTUEType::ClaimFirstQuest) && Done(FTUEType::UnlockVanButtonFTUE);
    if (firstQuestDone && !Seen(FTUEType::UnlockedMachineQuestMenuButtonFTUE) && !screenShown && calm &&
        Claimable(machine))
    {
        pointAtQuestButton();
        Ask(FTUEType::UnlockedMachineQuestMenuButtonFTUE);
    }
    if (screenShown) Close(FTUEType::UnlockedMachineQuestMenuButtonFTUE);
    if (screenShown && Done(FTUEType::UnlockedMachineQuestMenuButtonFTUE) && Claimable(machine))
        Ask(FTUEType::UnlockedMachineQuestFTUE);
    if (Up(FTUEType::UnlockedMachineQuestFTUE) && !Claimable(machine))
        Close(FTUEType::UnlockedMachineQuestFTUE);
}

// The skills, the shop and the brew ladder, once each has something to give.
void TutorialMoments::ScreenMoments(FTUEController& tutorial, UIManager& ui, GameManagerInGame& manager)
{
    const bool calm = manager.controlsActive && !ui.RewardPopUpShowing();
    if (!Seen(FTUEType::SkillFTUE) && calm)
        if (const Tazzaroll::SkillsController* skills = ui._skillsController.Get();
            skills && skills->CheckEnoughCoffeeCoinsForAnySkill())
            Ask(FTUEType::SkillFTUE);
    // The skill steps follow each other in the skills window; one cut short by the app's end is
    // asked for again where it belongs.
    const Tazzaroll::SkillsController* skills = ui._skillsController.Get();
    const bool popUpShown = skills && Shown(skills->skillUpgradePopup.Get());
    if (Done(FTUEType::SkillFTUE) && !Seen(FTUEType::SkillFTUE2) &&
        Shown(tutorial.baseBeltSpeedButtonFTUE.Get()) && !popUpShown)
        Ask(FTUEType::SkillFTUE2);
    if (Done(FTUEType::SkillFTUE2) && !Seen(FTUEType::SkillFTUE3) && popUpShown && skills->selectedSkill &&
        Tazzaroll::SkillsController::CanBuyNow(*skills->selectedSkill))
        Ask(FTUEType::SkillFTUE3);

    const int coins = manager.coffeeCoins ? manager.coffeeCoins->Value() : 0;
    if (!Seen(FTUEType::ShopFTUE) && calm)
        if (const int cheapest = CheapestCoinOffer(ui); cheapest >= 0 && coins >= cheapest)
            Ask(FTUEType::ShopFTUE);
    const bool shopOpen = ui.ShopController && ui.ShopController->IsOpen();
    // The shop step leads to its button; that step cut short by the app's end is asked for again.
    if (Done(FTUEType::ShopFTUE) && !Seen(FTUEType::ShopButtonFTUE) && calm && !shopOpen)
        Ask(FTUEType::ShopButtonFTUE);
    if (shopOpen) Close(FTUEType::ShopButtonFTUE);

    if (!Seen(FTUEType::BrewLadderFTUE) && calm)
        if (engine::GameObject* button = tutorial.brewLadderButton.Get())
            if (const auto* ladder = button->GetComponent<Tazzaroll::BrewLadderButtonController>();
                ladder && ladder->brewLadderUnlocked)
                Ask(FTUEType::BrewLadderFTUE);
    if (ui.brewLadderWindowUp()) Close(FTUEType::BrewLadderFTUE);
}

bool TutorialMoments::Queued(const FTUEController& tutorial, FTUEType type)
{
    for (const FTUEController::FTUEToShow* step : tutorial.ftuesToShowQueue)
        if (step->FtueType == type) return true;
    return false;
}

} // namespace tazzaroll::app
