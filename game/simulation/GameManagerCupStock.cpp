#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

void GameManagerInGame::RefillCups()
{
    if (TrackSystem* track = GetSelectedTrack()) track->RestockCups();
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
