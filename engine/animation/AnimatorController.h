#pragma once

#include "engine/animation/AnimationCurve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The 32-bit FNV-1a hash of a name, read as a signed int: the hash that animator state
// and parameter names are known by. Stable across runs and platforms.
constexpr int HashAnimatorName(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (char c : name)
    {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// A call that a state makes at a time of its clip: the named handler on the components of
// the animator's object (see AnimationEvents).
struct AnimationEvent
{
    std::string functionName;
    float time = 0.0f; // seconds into the clip
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

enum class AnimatorControllerParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

struct AnimatorControllerParameter
{
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const { return HashAnimatorName(name); }
};

enum class AnimatorConditionMode
{
    If,       // bool or trigger is set
    IfNot,    // bool is clear
    Greater,  // float or int above threshold
    Less,     // float or int below threshold
    Equals,   // int equal to threshold
    NotEqual, // int not equal to threshold
};

struct AnimatorCondition
{
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A move to another state of the same layer, taken when every condition holds (and, with
// an exit time, once the source has reached that normalised time). Triggers that a taken
// transition tests are consumed.
struct AnimatorTransition
{
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
    float duration = 0.0f; // normalised to the source's length, or seconds with hasFixedDuration
    bool hasFixedDuration = false;
    float offset = 0.0f; // normalised start time of the destination
};

// The local position a clip animates: one curve per axis over the clip's seconds.
struct PositionCurves
{
    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve z;
};

// A state of a layer: a clip of `length` seconds played at `speed`, looping or not.
// A state without a clip still runs for `length` but reports no clip. A state with position
// curves moves its object's local position while it plays.
struct AnimatorState
{
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    bool hasClip = true;
    std::string tag;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::optional<PositionCurves> localPosition;

    int nameHash() const { return HashAnimatorName(name); }
};

struct AnimatorControllerLayer
{
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorTransition> anyStateTransitions;

    const AnimatorState* FindState(std::string_view stateName) const;
    int FindStateIndex(int shortNameHash) const;
    int DefaultStateIndex() const;
};

// The states, layers and parameters an Animator plays: plain data, built in code.
// References returned by the Add functions stay valid until the next Add of that kind.
class AnimatorController
{
public:
    std::string name;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorControllerParameter> parameters;

    AnimatorControllerLayer& AddLayer(std::string layerName);
    // Adds a state to `layer`, creating "Base Layer" first when the controller has none.
    AnimatorState& AddState(std::string stateName, float length, bool loop = false, int layer = 0);
    AnimatorControllerParameter& AddParameter(std::string parameterName,
                                              AnimatorControllerParameterType type);
    // A transition from the named state of `layer` (or from any state with an empty `from`).
    AnimatorTransition& AddTransition(std::string_view from, std::string destination, int layer = 0);

    const AnimatorControllerParameter* FindParameter(int nameHash) const;
};

} // namespace engine
