#include "game/simulation/StartOnRandomFrame.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace Tazzaroll
{

void StartOnRandomFrame::Start()
{
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const float at = engine::Random::Range(0.f, 1.f);
    if (setByAnimationState)
        animator->Play(animStateName, -1, at);
    else
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, at);
}

} // namespace Tazzaroll
