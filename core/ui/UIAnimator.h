#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
} // namespace engine

namespace VTCore
{

// Plays named animation states of a UI object's animator and reports once when the state
// played has finished (run to its end, left for another state, or has an empty clip). A state
// whose clip animates the position can move relative to where the object stood when it was
// played, or start there and reach the animated position by its end.
class UIAnimator : public BaseBehaviour
{
    ENGINE_COMPONENT(UIAnimator, "VTCore.UIAnimator")
public:
    using Callback = std::function<void()>;

    struct UIAnimState
    {
        std::string animationName;
        bool isPositionRelative = false;
        bool overrideFirstPosition = false;
        int animationNameHash = -1; // -1 until first needed

        UIAnimState() = default;
        explicit UIAnimState(std::string name) : animationName(std::move(name)) {}
        int GetAnimNameHash();
    };
    using StatePtr = std::shared_ptr<UIAnimState>;

    // Editor values.
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    UIAnimator() = default;
    // A copy gets its own copies of the states and none of the play in progress; it takes the
    // animator of its own object.
    UIAnimator(const UIAnimator& other);

    // Nothing happens (and onFinished is never run) while the animator is disabled, the object
    // is inactive, no state has the name, or, with checkIsPlayingFirst, the layer already
    // plays it.
    void PlayAnimation(const std::string& animationName, Callback onFinished, float startTime = 0.f,
                       bool checkIsPlayingFirst = false, float crossFade = 0.f, int layer = 0);
    // Without a state runs onFinished at once.
    void PlayAnimationInternal(StatePtr state, Callback onFinished, float startTime, float crossFade,
                               int layer);

    bool HasAnimationStateWithName(const std::string& name) const;
    StatePtr GetAnimStateFromAnimationName(const std::string& name) const;
    StatePtr GetAnimStateFromAnimationNameHash(int hash) const;
    // Appends a state unless one of that name exists.
    void AddState(const std::string& name);
    void ChangeAnimaState(int index, const std::string& animationName);
    // "" without an active state.
    std::string GetCurrentAnim() const;
    std::vector<StatePtr>& GetAnimationList() { return m_animStates; }
    void SetAnimator(engine::Animator* animator);
    engine::Animator* GetAnimator() const;
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    // Runs a pending finished callback once (for animation events).
    void AnimationFinished();

    bool activeAnimHasFinished() const { return m_activeAnimHasFinished; }
    const engine::Vector3& startPosition() const { return m_startPosition; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // After the frame's animation: the position offsets of the active state.
    void LateUpdate() override;

private:
    void Activate(StatePtr state);

    std::vector<StatePtr> m_animStates;
    engine::Ref<engine::Animator> m_animator;
    engine::Vector3 m_startPosition = engine::Vector3::zero();
    bool m_animStarted = false;
    Callback m_animFinishedCallback;
    StatePtr m_activeUIAnimState;
    StatePtr m_incomingUIAnimState;
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0.f;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
    int m_layer = 0;
};

} // namespace VTCore
