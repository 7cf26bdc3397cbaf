/*
 * Restocks, sells and boosts cups by passing the request to a station or to its cup stock. Refills
 * and purchases concern one station, while the infinite boost visits the whole station list.
 */
#include "engine/core/Log.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

void GameManagerInGame::RefillCups()
{
    const TrackSystem* track = GetSelectedTrack();
    // With no station on the page this passes -1; the other overload then looks for the selected
    // station again, finds none and still closes the menus.
    RefillCups(track ? track->trackID : -1);
}

void GameManagerInGame::RefillCups(int trackID)
{
    // A number outside the list means the selected station: with 4 stations, both -1 and 4 fall
    // back to it. An empty slot inside the range does not.
    TrackSystem* track = trackID >= 0 && trackID < static_cast<int>(tracks.size()) ? tracks[trackID].Get()
                                                                                   : GetSelectedTrack();
    if (track)
    {
        track->RestockCups();
        if (const CupResourceController* stock = track->GetCupCounter())
            engine::Log::Info("Cup stock of station ", track->trackID, " restocked to ", stock->resourceCount,
                              "/", stock->maxResourceCount);
    }
    if (IGameUi* ui = IGameUi::Current()) ui->CloseRestockCupMenus();
}

void GameManagerInGame::PurchasedCupResource()
{
    if (TrackSystem* track = GetSelectedTrack()) track->PurchaseCupResource();
}

void GameManagerInGame::ApplyInfiniteCupBoost(bool wasRVReward)
{
    // Hidden stations' stocks too: the booster is café-wide.
    for (const auto& track : tracks)
    {
        CupResourceController* stock = track ? track->GetCupCounter() : nullptr;
        if (!stock) continue;
        if (wasRVReward)
            stock->StartInfiniteCupBoosterRVReward();
        else
            stock->StartInfiniteCupBooster();
    }
}

void GameManagerInGame::SetInfiniteCups()
{
    ApplyInfiniteCupBoost(true);
}

} // namespace Tazzaroll
