#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// What a layer plays: the state's hashes, its normalised time (0 at the start, 1 at the end
// of the first pass, growing on through later passes and past the end of a state that does
// not loop), its clip length in seconds and whether it loops.
struct AnimatorStateInfo
{
    int shortNameHash = 0;
    int fullPathHash = 0; // hash of "Layer.State"
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    // The short name ("Idle") or the full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const
    {
        const int hash = HashAnimatorName(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return HashAnimatorName(tag) == tagHash; }
};

struct AnimatorClipInfo
{
    std::string clipName;
    float clipLength = 0.0f;
    float weight = 1.0f;
};

enum class AnimatorUpdateMode
{
    Normal,       // scaled frame time
    UnscaledTime, // real frame time, also while the game is paused by timeScale
};

// A state machine of animation states per layer, advanced each frame by the
// AnimationSystem. It animates nothing itself: it holds which state plays and how far, its
// parameters and transitions, and calls the states' animation events on its object.
// Disabling it returns every layer to its default state and every parameter to its default.
class Animator : public Behaviour
{
    ENGINE_COMPONENT(Animator, "Animator")
public:
    static constexpr float kUnsetTime = Mathf::NegativeInfinity;

    Animator() = default;
    // A copy shares the controller and settings, starts in the default states and has no
    // listeners of its own.
    Animator(const Animator& other);

    static constexpr int StringToHash(std::string_view name) { return HashAnimatorName(name); }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const
    {
        return m_controller;
    }

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    bool applyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    // -1 for an unknown layer.
    int GetLayerIndex(std::string_view layerName) const;
    bool HasState(int layer, int stateId) const;

    // Plays a state at once. Layer -1 is the first layer that has the state. The default
    // time restarts a different state and lets the current one go on. Unknown states and
    // layers are refused with a warning; a disabled or inactive animator ignores the call.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnsetTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kUnsetTime);
    // Blends into a state over a duration given as a fraction of the current state's
    // length; the current state info shows the old state until the blend ends.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kUnsetTime);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kUnsetTime);
    // As CrossFade with the duration and the start offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended into; an empty info outside a blend.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The clip of the current state (none for a state without one).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // Parameters by name or by StringToHash id. Unknown names and type mismatches are
    // refused with a warning; the getters then answer 0 / false.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }
    int parameterCount() const;
    const AnimatorControllerParameter* GetParameter(int index) const;

    // Advances every layer by `deltaTime` seconds (scaled by speed), fires the animation
    // events passed, takes transitions whose conditions hold, and reports finished states.
    void Update(float deltaTime);
    // The frame callback stays visible beside the stepping overload.
    using Behaviour::Update;
    // Back to the default states with default parameters.
    void Rebind();
    // The local position the last update gave the object: that of the lowest layer whose
    // current state has position curves; none when no playing state animates the position.
    const std::optional<Vector3>& animatedLocalPosition() const { return m_animatedLocalPosition; }

    // (layer, shortNameHash): raised once per play, in the update in which the state's
    // normalised time first reaches 1.
    Event<int, int> stateFinished;

protected:
    void OnAttached() override;
    void OnDisable() override;

private:
    struct Playback
    {
        int state = -1;
        float time = 0.0f;
        bool fresh = true; // the next advance includes its start time for events
        bool finishedRaised = false;
    };
    struct LayerRuntime
    {
        Playback current;
        Playback next;
        bool inTransition = false;
        float transitionDuration = 0.0f;
        float transitionElapsed = 0.0f;
    };
    struct StateHashes
    {
        int shortName = 0;
        int fullPath = 0;
        int tag = 0;
    };
    // A transition's names resolved against the controller: the destination's state index (-1:
    // none), per condition the index of the first parameter of its name (-1: none), and every
    // trigger parameter its conditions name, which taking it consumes.
    struct TransitionLinks
    {
        int destination = -1;
        bool hasTrigger = false;
        std::vector<int> parameters;
        std::vector<size_t> triggers;
    };
    struct LayerLinks
    {
        std::vector<TransitionLinks> anyState;
        std::vector<std::vector<TransitionLinks>> states; // per state, per transition
    };
    // Worked out once per controller, which stays as it was set (as its state hashes do), so that
    // a frame's transitions and parameter look-ups hash no names; shared by copies.
    struct Links
    {
        std::vector<int> parameterHashes;
        std::vector<LayerLinks> layers;
    };
    static std::shared_ptr<const Links> Link(const AnimatorController& controller);

    struct ParameterValue
    {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct FiredEvent
    {
        float order;
        const AnimationEvent* event;
    };
    struct Finished
    {
        int layer;
        int hash;
    };

    bool ResolveLayer(int stateHash, std::string_view stateName, int& layer, int& stateIndex,
                      const char* what) const;
    void PlayState(int stateHash, std::string_view stateName, int layer, float normalizedTime);
    void StartState(int layer, int stateIndex, float normalizedTime);
    void StartTransition(int layer, int stateIndex, float durationSeconds, float normalizedOffset);
    void CrossFadeSeconds(int stateHash, std::string_view stateName, int layer, bool fixedDuration,
                          float duration, float offset);
    void Advance(int layer, Playback& playback, float deltaTime, float& previousTime);
    void EvaluateTransitions(int layer, float previousTime);
    bool ConditionsHold(const AnimatorTransition& transition, const TransitionLinks& links) const;
    void ConsumeTriggers(const TransitionLinks& links);
    bool CanDrive(const char* what) const;
    AnimatorStateInfo InfoFor(int layer, const Playback& playback) const;
    void ApplyPosition();
    const AnimatorState& StateAt(int layer, int index) const;

    ParameterValue* FindValue(int id, AnimatorControllerParameterType type, std::string_view name,
                              const char* what);
    const ParameterValue* FindValue(int id, AnimatorControllerParameterType type, std::string_view name,
                                    const char* what) const;
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetTriggerValue(int id, bool value, std::string_view name);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<std::vector<StateHashes>> m_hashes;
    std::shared_ptr<const Links> m_links;
    std::optional<Vector3> m_animatedLocalPosition;
    std::vector<LayerRuntime> m_layers;
    std::vector<ParameterValue> m_values;
    std::vector<FiredEvent> m_fired;
    std::vector<Finished> m_finished;
    float m_speed = 1.0f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_applyRootMotion = false;
};

} // namespace engine
