/*
 * Plays the pulse from the phase the current interface reports, or from 0 without one.
 */
#include "game/simulation/SyncEnoughCashNoti.h"

#include "engine/animation/Animator.h"
#include "game/simulation/GameUi.h"

namespace Tazzaroll
{

void SyncEnoughCashNoti::Start()
{
    Sync();
}

void SyncEnoughCashNoti::OnEnable()
{
    // With no interface yet, the first pulse is left to Start.
    if (IGameUi::Current()) Sync();
}

void SyncEnoughCashNoti::Sync()
{
    const IGameUi* ui = IGameUi::Current();
    if (anim) anim->Play(ANIM_PULSE, 0, ui ? ui->SyncEnoughCashNotiAnimations() : 0.f);
}

} // namespace Tazzaroll
