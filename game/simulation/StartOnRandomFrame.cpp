#include "game/simulation/StartOnRandomFrame.h"

#include "engine/animation/Animator.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/GameObject.h"

namespace Tazzaroll
{
namespace
{
// Looks draw from a generator of their own, so that how the café looks never shifts the draws of
// its play.
engine::RandomGenerator& CosmeticRandom()
{
    static engine::RandomGenerator generator;
    return generator;
}
} // namespace

void StartOnRandomFrame::Start()
{
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const float at = CosmeticRandom().Range(0.f, 1.f);
    if (setByAnimationState)
        animator->Play(animStateName, -1, at);
    else
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, at);
}

} // namespace Tazzaroll
