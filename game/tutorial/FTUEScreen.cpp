/*
 * Builds a fresh picture of what currently occupies the café's screen each time the tutorial queue
 * asks. The in-game manager, the interface and the capture switches each fill only their own
 * fields, so no block depends on another and nothing is kept between reads.
 */
#include "game/tutorial/FTUEScreen.h"

#include "engine/scene/GameObject.h"
#include "game/capture/CreativeManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

FTUEScreenState CafeFTUEScreen::Read() const
{
    FTUEScreenState state;
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        state.gameLoading = manager->loadingGame;
        state.vanDecorationOpen = manager->vanMetaOpen;
        state.introCamRunning = manager->showingIntroCam;
        state.swiping = manager->currentlySwiping;
        // With no selected track the ID keeps its default of -1.
        if (const TrackSystem* track = manager->GetSelectedTrack()) state.selectedTrackID = track->trackID;
    }
    if (const UIManager* ui = UIManager::instance.Get())
    {
        state.sleeveShopUp = ui->sleeveShopUp;
        state.vipScreenUp = ui->vipScreenUp();
        state.offlineEarningsUp = ui->offlineEarningsUp;
        state.loyaltyCardUp = ui->loyaltyCardWindowIsUp;
        state.restockMenuOpen = ui->restockMenuOpen();
        state.brewLadderUp = ui->brewLadderWindowUp();
        state.machineUpgradePanelUp = ui->machineUpgradePanelUp;
        // Either sign is enough: the interface's own answer, or the pop-up object being active in
        // the scene.
        state.rewardPopUpUp =
            ui->RewardPopUpShowing() || (ui->rewardPopup() && ui->rewardPopup()->activeInHierarchy());
        const MetaWindows::Views& windows = ui->metaWindows().views();
        // Two windows share this one flag. Each reference is tested before use, so an unset window
        // counts as closed.
        state.mapScreenUp = (windows.finishedCafePopUp && windows.finishedCafePopUp->activeInHierarchy()) ||
                            (windows.mapScreen && windows.mapScreen->activeInHierarchy());
    }
    if (const auto* capture = DebugConsole::CreativeManager::instance.Get())
        state.tutorialDisabled = capture->disableTutorial;
    return state;
}

} // namespace Tazzaroll
