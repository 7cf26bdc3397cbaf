#include "game/simulation/SyncEnoughCashNoti.h"

#include "engine/animation/Animator.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

void SyncEnoughCashNoti::Start()
{
    Sync();
}

void SyncEnoughCashNoti::OnEnable()
{
    if (UIManager::instance) Sync();
}

void SyncEnoughCashNoti::Sync()
{
    const UIManager* ui = UIManager::instance.Get();
    if (anim) anim->Play(ANIM_PULSE, 0, ui ? ui->SyncEnoughCashNotiAnimations() : 0.f);
}

} // namespace Tazzaroll
