/*
 * Compares the cash with the prices of stations not yet bought and lights the arrow for a side
 * that has an affordable one. It runs at Start and on call, so a change of cash or page needs a
 * new call.
 */
#include "game/ui/CheckEnoughCashForNextTrack.h"

#include "engine/scene/GameObject.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/CheckPurchase.h"

namespace Tazzaroll
{

void CheckEnoughCashForNextTrack::Start()
{
    CheckEnoughCash();
}

void CheckEnoughCashForNextTrack::CheckEnoughCash()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || manager->tracks.empty()) return;
    const int page = manager->GetSelectedTrackNo();
    const float cash = money ? money->Value() : 0.f;
    bool right = false;
    bool left = false;
    // The page counts from 1 and the index from 0: on page 2, entry 1 is skipped, entry 0 can set
    // left and entry 2 can set right.
    for (int k = 0; k < static_cast<int>(trackPurchases.size()); ++k)
    {
        const CheckPurchase* button = trackPurchases[k].Get();
        // The station on screen is not pointed at.
        if (!button || button->alreadyPurchased || cash < static_cast<float>(button->cost) || k == page - 1)
            continue;
        (k < page - 1 ? left : right) = true;
    }
    if (notiRight) notiRight->SetActive(right);
    if (notiLeft) notiLeft->SetActive(left);
}

} // namespace Tazzaroll
