#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
struct AnimatorControllerParameter;
struct AnimatorStateInfo;
} // namespace engine

namespace VTGameCore
{

// Sits beside an animator and plays its registered states by name, calling back once a
// state has finished (run to its end, left for another state, or has an empty clip). Layers
// are tracked independently; a new play on a layer replaces the earlier one and its callback.
class AnimatorHelper : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimatorHelper, "VTGameCore.AnimatorHelper")
public:
    using Callback = std::function<void()>;

    struct AnimationHelperState
    {
        std::string animationName;
        int animationNameHash = -1; // -1: not computed yet

        AnimationHelperState() = default;
        explicit AnimationHelperState(std::string name) : animationName(std::move(name)) {}
        int GetAnimNameHash();
        const std::string& ToString() const { return animationName; }
    };

    // States are shared: a layer record keeps the state it was played with.
    using StatePtr = std::shared_ptr<AnimationHelperState>;

    struct LayerData
    {
        StatePtr activeAnimationState;
        Callback animationCompleteCallback;
        float currentlClipTime = 0.f;
        float startTime = 0.f;
        StatePtr nextAnimationState;
        bool animationFinished = false;
        bool animationStarted = false;

        LayerData() = default;
        LayerData(StatePtr state, Callback callback, float start)
            : animationCompleteCallback(std::move(callback)), startTime(start),
              nextAnimationState(std::move(state))
        {
        }
        void SetupNewActiveState(StatePtr newActive);
    };

    // Editor values.
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    AnimatorHelper() = default;
    // A copy gets its own copies of the registered states and no play records; it takes the
    // animator of its own object.
    AnimatorHelper(const AnimatorHelper& other);

    void Play(const std::string& animationName, Callback onFinished = {}, float startTime = 0.f,
              bool checkIsPlayingFirst = false, float crossFade = 0.f, int layer = 0);
    void PlayAnimationInternal(StatePtr state, Callback onFinished = {}, float startTime = 0.f,
                               float crossfade = 0.f, int layer = 0);
    void UpdateAnimState();
    bool UpdateAnimFinished(const engine::AnimatorStateInfo& info, int layer);
    void UpdateAnimStarted(const engine::AnimatorStateInfo& info, int layer);
    void AnimationFinished(int layer);
    bool ShouldUpdateAnimState() const;

    // Replaces the registry with one state per name, hashes computed at once.
    void SetStates(const std::vector<std::string>& allStates);
    void ChangeAnimaState(int index, const std::string& animationName);
    std::vector<StatePtr>& GetAnimationList() { return m_animStates; }
    const std::vector<StatePtr>& AnimStates() const { return m_animStates; }
    bool HasAnimationStateWithName(const std::string& stateName) const;
    StatePtr GetAnimStateFromAnimationName(const std::string& animationName) const;
    StatePtr GetAnimStateFromAnimationNameHash(int animationNameHash) const;

    void SetAnimator(engine::Animator* animator);
    engine::Animator* GetAnimator() const;
    // "" when the layer has no record or no active state.
    std::string GetCurrentStateName(int layer = 0) const;
    float GetCurrentStateNormalisedTime(int layer = 0) const;
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetTrigger(const std::string& key);
    // The parameters are not exposed through the helper: always none.
    const std::vector<engine::AnimatorControllerParameter>* GetAnimatorParameters() const { return nullptr; }

    const std::map<int, LayerData>& layerDatas() const { return m_animatorLayerDatas; }
    const std::vector<int>& activeKeys() const { return m_activeKeys; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> m_animator;
    std::vector<StatePtr> m_animStates;
    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys;
};

} // namespace VTGameCore
