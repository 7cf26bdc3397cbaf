/*
 * Forwards parameter changes to animators, either to a single assigned one or to a list found
 * below the object. The list is filled from Start, at once or after a delay, and can be refilled
 * through GetAnimators. The list's setters go through ForEach, which skips references that no
 * longer resolve. A call made while the list is empty does nothing and is not replayed later.
 */
#include "devtools/hypercasual/AnimatorHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tundrabit
{

namespace
{
constexpr float TEN = 10.f;
}

void AnimatorStateExtension::SetBoolTrue(const std::string& name)
{
    if (engine::Animator* a = animator_.Get()) a->SetBool(name, true);
}

void AnimatorStateExtension::SetBoolFalse(const std::string& name)
{
    if (engine::Animator* a = animator_.Get()) a->SetBool(name, false);
}

void AnimatorStateExtension::SetFloatToTen(const std::string& name)
{
    if (engine::Animator* a = animator_.Get()) a->SetFloat(name, TEN);
}

void MultipleStateAnimators::Start()
{
    // The delayed collection also finds animators added below the object in the first 0.2 seconds;
    // the immediate one misses them.
    if (waitToGetAnimators)
        StartCoroutine(CollectLater());
    else
        Collect();
}

void MultipleStateAnimators::Collect()
{
    // Cleared here too, so two overlapping delayed collections leave no animator listed twice.
    animators.clear();
    for (engine::Animator* a : gameObject()->GetComponentsInChildren<engine::Animator>(true))
        animators.emplace_back(a);
}

engine::Routine MultipleStateAnimators::CollectLater()
{
    co_yield engine::WaitForSeconds{COLLECT_DELAY};
    Collect();
}

void MultipleStateAnimators::GetAnimators()
{
    // The list stays empty until the delay ends, so setter calls made meanwhile reach no animator.
    animators.clear();
    StartCoroutine(CollectLater());
}

// The template's body is in this source file, so only code in this file can instantiate it.
template <typename F> void MultipleStateAnimators::ForEach(F&& f)
{
    for (auto& ref : animators)
        if (engine::Animator* a = ref.Get()) f(*a);
}

void MultipleStateAnimators::SetBoolTrue(int id)
{
    ForEach([id](engine::Animator& a) { a.SetBool(id, true); });
}
void MultipleStateAnimators::SetBoolFalse(int id)
{
    ForEach([id](engine::Animator& a) { a.SetBool(id, false); });
}
void MultipleStateAnimators::SetTrigger(int id)
{
    ForEach([id](engine::Animator& a) { a.SetTrigger(id); });
}
void MultipleStateAnimators::ResetTrigger(int id)
{
    ForEach([id](engine::Animator& a) { a.ResetTrigger(id); });
}
void MultipleStateAnimators::SetInteger(int id, int value)
{
    ForEach([id, value](engine::Animator& a) { a.SetInteger(id, value); });
}
void MultipleStateAnimators::SetFloat(int id, float value)
{
    ForEach([id, value](engine::Animator& a) { a.SetFloat(id, value); });
}
void MultipleStateAnimators::SetIsRootEnabled(bool enabled)
{
    ForEach([enabled](engine::Animator& a) { a.SetApplyRootMotion(enabled); });
}
void MultipleStateAnimators::ResetAnimatorTransforms()
{
    // Resets each pose relative to the animator's own parent, which takes back any displacement
    // that root motion has built up.
    ForEach(
        [](engine::Animator& a)
        {
            a.transform()->SetLocalPosition(engine::Vector3::zero());
            a.transform()->SetLocalRotation(engine::Quaternion::identity());
        });
}

} // namespace Tundrabit
