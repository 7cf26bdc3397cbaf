/*
 * Forwards a cup's shake to the loyalty card and turns the closed and open states into animator
 * triggers, doing nothing where the card or animator is missing.
 */
#include "game/quests/DayCupController.h"

#include "engine/animation/Animator.h"
#include "game/quests/LoyaltyCardController.h"

namespace Tazzaroll
{

void DayCupController::ShakeCard()
{
    if (LoyaltyCardController* card = _loyaltyCardController.Get()) card->ShakeCard();
}

void DayCupController::SetGiftClosed()
{
    if (anim) anim->SetTrigger(TRIGGER_UNSTAMP);
}

void DayCupController::SetGiftOpen()
{
    if (anim) anim->SetTrigger(TRIGGER_STAMPED_ALREADY);
}

void DayCupController::OpenGift() {}

} // namespace Tazzaroll
