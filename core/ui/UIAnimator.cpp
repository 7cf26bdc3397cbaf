#include "core/ui/UIAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace VTCore
{

int UIAnimator::UIAnimState::GetAnimNameHash()
{
    if (animationNameHash == -1) animationNameHash = engine::Animator::StringToHash(animationName);
    return animationNameHash;
}

UIAnimator::UIAnimator(const UIAnimator& other)
    : BaseBehaviour(other), m_useFirstFrameHack(other.m_useFirstFrameHack),
      m_continueAnimationOnEnable(other.m_continueAnimationOnEnable),
      m_turnOnAnimatorOnEnable(other.m_turnOnAnimatorOnEnable)
{
    for (const auto& state : other.m_animStates)
        m_animStates.push_back(std::make_shared<UIAnimState>(*state));
}

void UIAnimator::Awake()
{
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
}

void UIAnimator::Start()
{
    if (!m_useFirstFrameHack) return;
    if (engine::Animator* animator = m_animator.Get()) animator->Update(0.02f);
}

void UIAnimator::OnEnable()
{
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    animator->SetEnabled(m_turnOnAnimatorOnEnable);
    if (m_activeUIAnimState && m_continueAnimationOnEnable)
        animator->Play(m_activeUIAnimState->animationName, m_layer, m_currentClipTime);
}

void UIAnimator::OnDisable()
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

void UIAnimator::PlayAnimation(const std::string& animationName, Callback onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer)
{
    engine::Animator* animator = m_animator.Get();
    if (!animator || !animator->enabled()) return;
    if (checkIsPlayingFirst && animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName)) return;
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    StatePtr state = GetAnimStateFromAnimationName(animationName);
    if (!state) return;
    PlayAnimationInternal(std::move(state), std::move(onFinished), startTime, crossFade, layer);
}

void UIAnimator::PlayAnimationInternal(StatePtr state, Callback onFinished, float startTime, float crossFade,
                                       int layer)
{
    if (!state)
    {
        if (onFinished) onFinished();
        return;
    }
    m_animFinishedCallback = std::move(onFinished);
    m_incomingUIAnimState = state;
    m_startPosition = transform()->localPosition();
    m_isOverrideFirstPosition = state->overrideFirstPosition;
    m_isRelativePosition = state->isPositionRelative;
    m_layer = layer;
    if (engine::Animator* animator = m_animator.Get())
    {
        if (crossFade > 0.f)
            animator->CrossFade(state->animationName, crossFade);
        else
            animator->Play(state->animationName, layer, startTime);
    }
    m_animStarted = false;
    m_currentClipTime = 0.f;
}

void UIAnimator::Activate(StatePtr state)
{
    m_isOverrideFirstPosition = state->overrideFirstPosition;
    m_isRelativePosition = state->isPositionRelative;
    m_activeAnimHasFinished = false;
    m_incomingUIAnimState = nullptr;
    m_animStarted = true;
    m_activeUIAnimState = std::move(state);
}

void UIAnimator::Update()
{
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(m_layer);
    m_currentClipTime = info.normalizedTime;

    if (m_incomingUIAnimState)
    {
        if (info.shortNameHash == m_incomingUIAnimState->GetAnimNameHash()) Activate(m_incomingUIAnimState);
        return;
    }

    if (!m_activeAnimHasFinished)
    {
        const int activeHash = m_activeUIAnimState ? m_activeUIAnimState->GetAnimNameHash() : -1;
        const auto clips = animator->GetCurrentAnimatorClipInfo(m_layer);
        const bool emptyClip = !clips.empty() && clips.front().clipLength <= engine::Mathf::Epsilon;
        if (emptyClip || info.shortNameHash != activeHash || info.normalizedTime >= 1.f)
        {
            m_activeAnimHasFinished = true;
            AnimationFinished();
        }
    }

    // A callback that started a new play leaves it to be seen next frame.
    if (m_incomingUIAnimState || !IsAlive()) return;
    const int activeHash = m_activeUIAnimState ? m_activeUIAnimState->GetAnimNameHash() : -1;
    if (info.shortNameHash != activeHash)
        if (StatePtr state = GetAnimStateFromAnimationNameHash(info.shortNameHash)) Activate(state);
}

void UIAnimator::LateUpdate()
{
    engine::Animator* animator = m_animator.Get();
    // Only a position the animator wrote this frame is offset; anything else would drift.
    if (!animator || !animator->animatedLocalPosition()) return;
    const engine::Vector3 animated = *animator->animatedLocalPosition();
    if (m_isRelativePosition)
    {
        transform()->SetLocalPosition(animated + m_startPosition);
    }
    else if (m_isOverrideFirstPosition)
    {
        const float t = m_animStarted ? animator->GetCurrentAnimatorStateInfo(m_layer).normalizedTime : 0.f;
        const float f = t < 0.f ? 0.f : std::min(t, 1.f);
        transform()->SetLocalPosition(animated + (m_startPosition - animated) * (1.f - f));
    }
}

void UIAnimator::AnimationFinished()
{
    if (!m_animFinishedCallback) return;
    Callback callback = std::move(m_animFinishedCallback);
    m_animFinishedCallback = nullptr;
    callback();
}

bool UIAnimator::HasAnimationStateWithName(const std::string& name) const
{
    return GetAnimStateFromAnimationName(name) != nullptr;
}

UIAnimator::StatePtr UIAnimator::GetAnimStateFromAnimationName(const std::string& name) const
{
    for (const auto& state : m_animStates)
        if (state->animationName == name) return state;
    return nullptr;
}

UIAnimator::StatePtr UIAnimator::GetAnimStateFromAnimationNameHash(int hash) const
{
    for (const auto& state : m_animStates)
        if (state->GetAnimNameHash() == hash) return state;
    return nullptr;
}

void UIAnimator::AddState(const std::string& name)
{
    if (!HasAnimationStateWithName(name)) m_animStates.push_back(std::make_shared<UIAnimState>(name));
}

void UIAnimator::ChangeAnimaState(int index, const std::string& animationName)
{
    const StatePtr& state = m_animStates.at(static_cast<size_t>(index));
    state->animationName = animationName;
    state->animationNameHash = -1;
}

std::string UIAnimator::GetCurrentAnim() const
{
    return m_activeUIAnimState ? m_activeUIAnimState->animationName : std::string();
}

void UIAnimator::SetAnimator(engine::Animator* animator)
{
    m_animator = animator;
}

engine::Animator* UIAnimator::GetAnimator() const
{
    return m_animator.Get();
}

void UIAnimator::SetAnimatorSpeed(float speed)
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(speed);
}

void UIAnimator::StopAnimator()
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

} // namespace VTCore
