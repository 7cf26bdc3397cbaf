/*
 * Binds the shared speed booster to one station, supplying that station's storage keys, belt and
 * label through the parent TrackUpgradesController. Launch checks the permanent upgrade, resumes a
 * stored run, then sets the timer and visibility. A use is either free through TakeFreeUse or
 * asked for by video through RequestVideo. StoreKeys and Boost do nothing unless HasStation
 * confirms the index.
 */
#include "game/progression/LoopSpeedRV.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/progression/RVManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/Tutorial.h"

namespace Tazzaroll
{

using namespace Boosters;

bool LoopSpeedRV::HasStation() const
{
    // The index must lie inside the track list and its slot must be filled: with 3 tracks, 0 to 2
    // can pass, while 3 or -1 cannot.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return _trackUpgradesController && manager && _trackUpgradesController->trackIndex >= 0 &&
           _trackUpgradesController->trackIndex < static_cast<int>(manager->tracks.size()) &&
           manager->tracks[_trackUpgradesController->trackIndex];
}

int LoopSpeedRV::StationIndex() const
{
    // Without a controller this gives 0, which is also a real station's index, so StoreKeys and
    // Boost test HasStation first.
    return _trackUpgradesController ? _trackUpgradesController->trackIndex : 0;
}

void LoopSpeedRV::Awake()
{
    _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    if (Prefs().GetInt(KEY_SHOWN_LOOP_SPEED_FTUE) != 1) gameObject()->SetActive(false);
}

void LoopSpeedRV::Enabled()
{
    // Tried again here in case Awake found no controller.
    if (!_trackUpgradesController)
        _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    CheckFastBeltPermanentUpgradeEnabled();
    SetLoopSpeedTimerValue();
}

void LoopSpeedRV::Launch()
{
    CheckFastBeltPermanentUpgradeEnabled();
    ResumeStored("Continue speed boost on station " + std::to_string(StationIndex()));
    SetLoopSpeedTimerValue();
    HideUnlessAllowed();
    ListenToSkills();
}

void LoopSpeedRV::TakeFreeUse()
{
    RVSuccess();
    if (IGameUi* ui = IGameUi::Current()) ui->SetLoopSpeedRVNotFree();
    SetNotFree();
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::RVLoopSpeedFTUE);
}

void LoopSpeedRV::RequestVideo()
{
    RVManager* rv = RVManager::instance.Get();
    // Checked before the button is disabled, since without a manager no video would settle and
    // enable it again.
    if (!rv) return;
    // Held until the video settles: a failure enables it again.
    if (button) button->SetEnabled(false);
    rv->RVLoopSpeedBoostclicked(this);
}

bool LoopSpeedRV::StoreKeys(std::string& running, std::string& minutesLeft)
{
    // Both strings stay untouched on false.
    if (!HasStation()) return false;
    running = ActiveKey(LevelNo(), StationIndex());
    minutesLeft = TimerKey(LevelNo(), StationIndex());
    return true;
}

void LoopSpeedRV::Boost(bool on)
{
    if (!HasStation()) return;
    TrackSystem* track = _trackUpgradesController->GetTrackSystem();
    if (!track) return;
    if (on)
        track->EnableSpeedBoost();
    else
        track->DisableSpeedBoost();
}

void LoopSpeedRV::ShowAddTime(Phase)
{
    Show(addTimeRVButton, true);
}

std::string LoopSpeedRV::Where() const
{
    return " on station " + std::to_string(StationIndex());
}

} // namespace Tazzaroll
