// The central UI's operations for the quests, the offline earnings and the loyalty card.
#include "game/quests/LoyaltyCardController.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

void UIManager::TestLoyaltyCard()
{
    if (LoyaltyCardController* card = loyaltyCardController.Get()) card->testing = true;
    ShowLoyaltyCardForTheDay();
}

} // namespace Tazzaroll
