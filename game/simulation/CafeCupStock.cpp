/*
 * Passes cup-stock requests on to the manager's stations and keeps only the restock pricing
 * itself. Refills and single purchases go through one TrackSystem, while the boosters loop over
 * the stations and call each CupResourceController directly. The selected station is looked up on
 * each call, so a request follows the current selection.
 */
#include "game/simulation/CafeCupStock.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

void CafeCupStock::SetRestockPricing(float basePricePerCupToRestock,
                                     float multiplierForPriceBasedOnTrackStationID)
{
    m_basePricePerCupToRestock = basePricePerCupToRestock;
    m_multiplierForPriceBasedOnTrackStationID = multiplierForPriceBasedOnTrackStationID;
}

void CafeCupStock::RefillCups()
{
    const TrackSystem* track = m_manager.GetSelectedTrack();
    RefillCups(track ? track->trackID : -1);
}

void CafeCupStock::RefillCups(int trackID)
{
    // The ID doubles as an index into tracks: with four stations, 0 to 3 pick by position, while
    // -1 or 4 falls back to the selected station. An empty entry within range does not fall back,
    // so nothing is refilled.
    TrackSystem* track = trackID >= 0 && trackID < static_cast<int>(m_manager.tracks.size())
                             ? m_manager.tracks[trackID].Get()
                             : m_manager.GetSelectedTrack();
    if (track)
    {
        track->RestockCups();
        if (const CupResourceController* stock = track->GetCupCounter())
            engine::Log::Info("Cup stock of station ", track->trackID, " restocked to ", stock->resourceCount,
                              "/", stock->maxResourceCount);
    }
    // Runs even when no station was found, so the menus still close.
    if (IGameUi* ui = IGameUi::Current()) ui->CloseRestockCupMenus();
}

void CafeCupStock::PurchasedCupResource()
{
    if (TrackSystem* track = m_manager.GetSelectedTrack()) track->PurchaseCupResource();
}

void CafeCupStock::ApplyInfiniteCupBoost(bool wasRVReward)
{
    // Hidden stations' stocks too: the booster is café-wide.
    for (const auto& track : m_manager.tracks)
    {
        CupResourceController* stock = track ? track->GetCupCounter() : nullptr;
        if (!stock) continue;
        if (wasRVReward)
            stock->StartInfiniteCupBoosterRVReward();
        else
            stock->StartInfiniteCupBooster();
    }
}

void CafeCupStock::SetInfiniteCups()
{
    ApplyInfiniteCupBoost(true);
}

void CafeCupStock::UnlockInfiniteCupsPermanentUpgrade()
{
    // Stored before the loop, so the flag is already set when the stocks run their check. Stocks
    // inactive in the hierarchy are skipped here.
    engine::Engine::Instance().Prefs().SetInt(GameManagerInGame::KEY_PERMANENT_INFINITE_CUPS, 1);
    for (const auto& track : m_manager.tracks)
        if (CupResourceController* stock = track ? track->GetCupCounter() : nullptr;
            stock && stock->gameObject()->activeInHierarchy())
            stock->CheckPermanentInfiniteCupsUnlocked();
}

} // namespace Tazzaroll
