/*
 * Finds the control or machine a tutorial tap indicator should point at and writes its transform
 * into the follow component on the same object. The booster indicators share one helper and run in
 * Awake; the first-station indicators share a station lookup and run in Start. The singletons they
 * read must be set by then, because a lookup that fails is not tried again here.
 */
#include "game/tutorial/TapIndicators.h"

#include "engine/scene/GameObject.h"
#include "game/progression/BoosterSupport.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"

#include <memory>

namespace Tazzaroll
{

namespace
{
// The global setting is asked for the one booster given, so the two indicators can end up on
// different kinds of button.
void FollowBoosterButton(engine::GameObject& indicator, bool autoCups)
{
    auto* follow = indicator.GetComponent<FollowUITarget>();
    const UIManager* ui = UIManager::instance.Get();
    if (!follow || !ui) return;
    engine::GameObject* button = nullptr;
    if (Boosters::BoosterGlobal(autoCups))
        button = autoCups ? ui->m_globalAutoCupsButton.Get() : ui->m_globalSpeedBoostButton.Get();
    else if (const TrackUpgradesController* bar = ui->GetSelectedTrackController())
        button = autoCups ? bar->autoCupsButton.Get() : bar->loopSpeedRVButton.Get();
    // A missing button clears the target, whereas a missing interface returns earlier and leaves
    // it as it was.
    follow->uiTarget = button ? button->transform() : nullptr;
}

// Takes the front of the track list, whichever station is selected; null without a manager or with
// an empty list.
const TrackSystem* FirstStation()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager && !manager->tracks.empty() ? manager->tracks.front().Get() : nullptr;
}
} // namespace

void SetFollowTargetToAutoCup::Awake()
{
    FollowBoosterButton(*gameObject(), true);
}

void SetFollowTargetToSpeedBoostButton::Awake()
{
    FollowBoosterButton(*gameObject(), false);
}

void SetTapTarget::Start()
{
    auto* follow = GetComponent<FollowSceneObjectUI>();
    const TrackSystem* station = FirstStation();
    if (!follow || !station || station->stationMachineUnlocks.empty()) return;
    if (const UnlockableMachineController* machine = station->stationMachineUnlocks.front().Get())
        follow->target = machine->transform();
}

void SetTargetToFirstRestockButton::Start()
{
    auto* follow = GetComponent<FollowUITarget>();
    const TrackSystem* station = FirstStation();
    const UIManager* ui = UIManager::instance.Get();
    if (!follow || !station || !ui) return;
    const auto index = static_cast<std::size_t>(station->trackID);
    // The station's trackID doubles as the index of its bar. With 3 bars, IDs 0 to 2 pass and 3
    // returns; a negative ID would become a huge index in the cast.
    if (station->trackID < 0 || index >= ui->trackUpgradeControllers.size()) return;
    if (const TrackUpgradesController* bar = ui->trackUpgradeControllers[index].Get())
        if (const CupResourceController* counter = bar->cupCounter.Get())
            follow->uiTarget = counter->transform();
}

} // namespace Tazzaroll
