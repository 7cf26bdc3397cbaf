/*
 * Plays named animator states and calls back when they finish. Play checks the request and
 * PlayAnimationInternal stores a record for the layer, lists the layer in m_activeKeys and starts
 * the animator. Update then compares the animator's current state with each listed layer's record:
 * a pending state becomes active once the animator reaches it, and a finished one leaves the list
 * and fires its callback. Records outlive the finish, so OnEnable and GetCurrentStateName can
 * still use them. Names must be registered in m_animStates before they can be played.
 */
#include "services/animation/AnimatorHelper.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace VTGameCore
{

// Computed on first use and kept; -1 means not computed yet, which is why ChangeAnimaState resets
// it to that.
int AnimatorHelper::AnimationHelperState::GetAnimNameHash()
{
    if (animationNameHash == -1) animationNameHash = engine::Animator::StringToHash(animationName);
    return animationNameHash;
}

void AnimatorHelper::LayerData::SetupNewActiveState(StatePtr newActive)
{
    animationFinished = false;
    animationStarted = true;
    // The new state arrives by value, so clearing this member cannot release it even when
    // UpdateAnimState passes this very member.
    nextAnimationState = nullptr;
    activeAnimationState = std::move(newActive);
    currentlClipTime = startTime;
}

AnimatorHelper::AnimatorHelper(const AnimatorHelper& other)
    : engine::Behaviour(other), m_continueAnimationOnEnable(other.m_continueAnimationOnEnable),
      m_turnOnAnimatorOnEnable(other.m_turnOnAnimatorOnEnable)
{
    // Each state is copied into a new object, so renaming one in the copy leaves the original
    // alone. The animator, layer records and callbacks are not carried over.
    for (const auto& state : other.m_animStates)
        m_animStates.push_back(std::make_shared<AnimationHelperState>(*state));
}

void AnimatorHelper::Awake()
{
    // An animator that is already set is kept.
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
}

void AnimatorHelper::OnEnable()
{
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // With the flag off this disables the animator, and Play then ignores requests until something
    // enables it.
    animator->SetEnabled(m_turnOnAnimatorOnEnable);
    if (!m_continueAnimationOnEnable) return;
    for (const auto& [layer, data] : m_animatorLayerDatas)
    {
        // The active state is preferred, the pending one used if there is none. A layer last read
        // at 0.4 resumes at 0.4 instead of restarting; finished layers still have records and are
        // replayed too.
        const StatePtr& state =
            data.activeAnimationState ? data.activeAnimationState : data.nextAnimationState;
        if (state) animator->Play(state->animationName, layer, data.currentlClipTime);
    }
}

void AnimatorHelper::OnDisable()
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

void AnimatorHelper::Update()
{
    if (ShouldUpdateAnimState()) UpdateAnimState();
}

bool AnimatorHelper::ShouldUpdateAnimState() const
{
    return m_animator.Get() != nullptr;
}

// Each failed check drops the request silently: onFinished is not called and the layer's earlier
// record stays as it was.
void AnimatorHelper::Play(const std::string& animationName, Callback onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer)
{
    engine::Animator* animator = m_animator.Get();
    if (!animator || !animator->enabled()) return;
    if (checkIsPlayingFirst && animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName)) return;
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    StatePtr state = GetAnimStateFromAnimationName(animationName);
    if (!state) return;
    // Being in m_animStates is not enough; the animator must also have the state on this very
    // layer.
    if (!animator->HasState(layer, engine::Animator::StringToHash(animationName))) return;
    PlayAnimationInternal(std::move(state), std::move(onFinished), startTime, crossFade, layer);
}

void AnimatorHelper::PlayAnimationInternal(StatePtr state, Callback onFinished, float startTime,
                                           float crossfade, int layer)
{
    if (!state)
    {
        // With nothing to play the caller is told at once, so code waiting for the end still goes
        // on.
        if (onFinished) onFinished();
        return;
    }
    // Replaces any earlier record of the layer; its callback is never called.
    m_animatorLayerDatas[layer] = LayerData(state, std::move(onFinished), startTime);
    // A layer is listed once however often it is replayed, so one pass does not handle it twice
    // for that reason.
    if (std::find(m_activeKeys.begin(), m_activeKeys.end(), layer) == m_activeKeys.end())
        m_activeKeys.push_back(layer);
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // Zero or a negative crossfade cuts straight to the state; both branches begin at startTime.
    if (crossfade > 0.f)
        animator->CrossFade(state->animationName, crossfade, layer, startTime);
    else
        animator->Play(state->animationName, layer, startTime);
}

void AnimatorHelper::UpdateAnimState()
{
    // Callbacks may start new plays; layers added during the pass wait for the next one.
    const size_t count = m_activeKeys.size();
    for (size_t i = 0; i < count; ++i)
    {
        // A finished layer is erased from the list, which can shrink it below count. With layers
        // [0, 1], when 0 finishes and its callback plays nothing, the list is [1] and index 1 is
        // past the end; layer 1 is handled in the next pass.
        if (i >= m_activeKeys.size()) continue;
        // Fetched again for each layer, because a callback run for the previous one may have
        // changed the animator.
        engine::Animator* animator = m_animator.Get();
        if (!animator) return;
        const int layer = m_activeKeys[i];
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
        LayerData& data = m_animatorLayerDatas[layer];
        data.currentlClipTime = info.normalizedTime;
        if (data.nextAnimationState)
        {
            if (info.shortNameHash == data.nextAnimationState->GetAnimNameHash())
                data.SetupNewActiveState(data.nextAnimationState);
            // Until the animator reaches the pending state it still reports another one, which the
            // finish check below would take for an end.
            continue;
        }
        if (!UpdateAnimFinished(info, layer)) UpdateAnimStarted(info, layer);
    }
}

bool AnimatorHelper::UpdateAnimFinished(const engine::AnimatorStateInfo& info, int layer)
{
    LayerData& data = m_animatorLayerDatas[layer];
    if (data.animationFinished) return false;
    const int activeHash = data.activeAnimationState ? data.activeAnimationState->GetAnimNameHash() : -1;
    bool emptyClip = false;
    if (engine::Animator* animator = m_animator.Get())
    {
        const auto clips = animator->GetCurrentAnimatorClipInfo(layer);
        // A clip of practically no length counts as finished at once, whatever its normalised
        // time.
        emptyClip = !clips.empty() && clips.front().clipLength <= engine::Mathf::Epsilon;
    }
    // Still playing only while the animator is in the active state and short of its end: 0.97 goes
    // on, 1.02 is finished, and so is a change to another state at 0.3.
    if (!emptyClip && info.shortNameHash == activeHash && info.normalizedTime < 1.f) return false;
    // Set before the callback runs: a callback may replace this layer's record, and setting the
    // flag afterwards would mark the new play as finished.
    data.animationFinished = true;
    AnimationFinished(layer);
    return true;
}

void AnimatorHelper::UpdateAnimStarted(const engine::AnimatorStateInfo& info, int layer)
{
    LayerData& data = m_animatorLayerDatas[layer];
    const int activeHash = data.activeAnimationState ? data.activeAnimationState->GetAnimNameHash() : -1;
    if (info.shortNameHash == activeHash) return;
    // A state that is not registered is not adopted; the record then keeps its previous active
    // state.
    if (StatePtr state = GetAnimStateFromAnimationNameHash(info.shortNameHash))
        data.SetupNewActiveState(state);
}

void AnimatorHelper::AnimationFinished(int layer)
{
    auto record = m_animatorLayerDatas.find(layer);
    auto key = std::find(m_activeKeys.begin(), m_activeKeys.end(), layer);
    if (record == m_animatorLayerDatas.end() || key == m_activeKeys.end()) return;
    // Removed before the callback, so that a play started there can list the layer again; erasing
    // later would drop that new play from the updates.
    m_activeKeys.erase(key);
    // Cleared before the call, so the callback may start a new play on this layer.
    Callback callback = std::move(record->second.animationCompleteCallback);
    record->second.animationCompleteCallback = nullptr;
    if (callback) callback();
}

void AnimatorHelper::SetStates(const std::vector<std::string>& allStates)
{
    // Layer records share ownership of their states, so a layer in play keeps its old state after
    // the list is emptied.
    m_animStates.clear();
    for (const auto& name : allStates)
    {
        auto state = std::make_shared<AnimationHelperState>(name);
        // Fills the stored hash now, so later lookups by hash need not compute it.
        state->GetAnimNameHash();
        m_animStates.push_back(std::move(state));
    }
}

void AnimatorHelper::ChangeAnimaState(int index, const std::string& animationName)
{
    // The index must be in range; at() throws otherwise, also for a negative index, which the cast
    // turns into a huge one.
    const StatePtr& state = m_animStates.at(static_cast<size_t>(index));
    // The object is shared with the layer records, so a layer using this state sees the new name
    // as well.
    state->animationName = animationName;
    state->animationNameHash = -1;
}

bool AnimatorHelper::HasAnimationStateWithName(const std::string& stateName) const
{
    // Asks the registered list, not the animator.
    return GetAnimStateFromAnimationName(stateName) != nullptr;
}

AnimatorHelper::StatePtr AnimatorHelper::GetAnimStateFromAnimationName(const std::string& animationName) const
{
    // With duplicate names the first one registered wins.
    for (const auto& state : m_animStates)
        if (state->animationName == animationName) return state;
    return nullptr;
}

AnimatorHelper::StatePtr AnimatorHelper::GetAnimStateFromAnimationNameHash(int animationNameHash) const
{
    for (const auto& state : m_animStates)
        if (state->GetAnimNameHash() == animationNameHash) return state;
    return nullptr;
}

void AnimatorHelper::SetAnimator(engine::Animator* animator)
{
    m_animator = animator;
}

engine::Animator* AnimatorHelper::GetAnimator() const
{
    return m_animator.Get();
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const
{
    auto record = m_animatorLayerDatas.find(layer);
    // Empty for a layer without a record or without an active state; after a finish the name
    // remains.
    if (record == m_animatorLayerDatas.end() || !record->second.activeAnimationState) return "";
    return record->second.activeAnimationState->animationName;
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const
{
    engine::Animator* animator = m_animator.Get();
    // Read live from the animator, so it can be newer than the time stored by the last update.
    return animator ? animator->GetCurrentAnimatorStateInfo(layer).normalizedTime : 0.f;
}

void AnimatorHelper::SetAnimatorSpeed(float speed)
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(speed);
}

void AnimatorHelper::StopAnimator()
{
    // Records and callbacks are kept, but Play does nothing while the animator is disabled.
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

void AnimatorHelper::SetBool(const std::string& key, bool value)
{
    // Like the other parameter setters, does nothing without an animator; the value is not stored
    // for later.
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(key, value);
}

void AnimatorHelper::SetInt(const std::string& key, int value)
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetInteger(key, value);
}

void AnimatorHelper::SetFloat(const std::string& key, float value)
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(key, value);
}

void AnimatorHelper::SetTrigger(const std::string& key)
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(key);
}

} // namespace VTGameCore
