/*
 * Forwards a shop button's press to the RVManager, setting the pending type before asking and
 * ignoring types other than the three packs.
 */
#include "game/progression/RVPurchaseButton.h"

namespace Tazzaroll
{

void RVPurchaseButton::ClickedPurchaseButton()
{
    RVManager* rv = RVManager::instance.Get();
    if (!rv) return;
    switch (rvType)
    {
    case RVManager::RVType::DailyMediumDrinkRV:
    case RVManager::RVType::ClaimBeginnerCashPackRV:
    case RVManager::RVType::ClaimMiniCoinPack:
        rv->_rvType = rvType;
        rv->TryShowRV(RVManager::PlacementName(rvType));
        break;
    default:
        break;
    }
}

} // namespace Tazzaroll
