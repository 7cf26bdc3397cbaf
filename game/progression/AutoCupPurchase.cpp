/*
 * Applies the automatic cup booster to one station's track. The track is the one selected in the
 * game or the one belonging to the upgrade bar above this object, and it is cached in
 * _trackSystem. Launch resumes a stored boost, StoreKeys names where its state is kept, and Boost
 * switches the track's automatic cups on or off. Most of these steps go through ResolveTrack and
 * do nothing when it finds no track.
 */
#include "game/progression/AutoCupPurchase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/progression/TimerController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/Tutorial.h"

#include <cmath>

namespace Tazzaroll
{

using namespace Boosters;

// Returns the cached track, or else looks it up through the parent controller. A failed lookup is
// repeated on the next call, so this also works before Awake or before the bar has its track.
TrackSystem* AutoCupPurchase::ResolveTrack()
{
    if (_trackSystem) return _trackSystem.Get();
    if (!_trackUpgradesController)
        _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    if (_trackUpgradesController) _trackSystem = _trackUpgradesController->GetTrackSystem();
    return _trackSystem.Get();
}

void AutoCupPurchase::Awake()
{
    _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    if (_trackUpgradesController) _trackSystem = _trackUpgradesController->GetTrackSystem();
    if (!_trackSystem || !_trackUpgradesController) return;
    const auto& bar = *_trackUpgradesController;
    ShowAutoDish(*_trackSystem, cupsText, dishIcon,
                 {bar.cupIcon, bar.icedCupIcon, bar.plateIcon, bar.bowlIcon});
}

// A bar whose controller has no track drops its cached one. Otherwise the selected track replaces
// it, and with nothing selected the earlier track stays.
void AutoCupPurchase::Enabled()
{
    // While only the selected station's bar is enabled, the selected station is this bar's own.
    // A bar past the café's stations has none to boost.
    if (_trackUpgradesController && !_trackUpgradesController->GetTrackSystem())
        _trackSystem = nullptr;
    else if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        if (TrackSystem* selected = manager->GetSelectedTrack()) _trackSystem = selected;
    CheckPermanentAutoCupsUnlocked();
}

void AutoCupPurchase::Launch()
{
    const TrackSystem* track = ResolveTrack();
    // Without a track the text passed on is empty.
    ResumeStored(track ? "Continue auto cups on station " + std::to_string(track->trackID) : std::string());
    HideUnlessAllowed();
    ResetTimerText();
}

void AutoCupPurchase::RequestVideo()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->RVAutoCupsClicked(this);
}

// Keys combine level and track, so each station keeps its own boost. On false both strings are
// left as they were.
bool AutoCupPurchase::StoreKeys(std::string& running, std::string& minutesLeft)
{
    const TrackSystem* track = ResolveTrack();
    if (!track) return false;
    running = ActiveKey(LevelNo(), track->trackID);
    minutesLeft = TimerKey(LevelNo(), track->trackID);
    return true;
}

void AutoCupPurchase::Boost(bool on)
{
    TrackSystem* track = ResolveTrack();
    if (!track) return;
    if (on)
        track->EnableAutoCupPlacement();
    else
        track->DisableAutoCups();
}

void AutoCupPurchase::PrepareCountdown()
{
    const Skill* skill = AutoCupDurationSkill();
    // The sign of the skill's value is ignored: -5 and 5 both set 5 minutes. A missing skill sets
    // 0.
    if (_timerController) _timerController->SetTimerMinutes(skill ? std::fabs(skill->Value()) : 0.f);
}

void AutoCupPurchase::ShowAddTime(Phase)
{
    Show(addTimeRVButton, true);
}

std::string AutoCupPurchase::Where() const
{
    // Being const, this reads only the cached track and does not look one up; -1 stands for none.
    return " on station " + std::to_string(_trackSystem ? _trackSystem->trackID : -1);
}

void AutoCupPurchase::CloseTutorialStep()
{
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::AutoCupFTUE);
}

} // namespace Tazzaroll
