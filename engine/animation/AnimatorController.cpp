/*
 * Builds the layers, states, transitions and parameters of an animator and looks them up again.
 * States are found within one layer, by name or by name hash, while transitions keep their
 * destination as a name that is stored without being resolved. A destination can therefore be
 * named before its state is added, but the source state must already exist.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace engine
{

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const
{
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// The first match wins, so a later state with the same name, or a name of equal hash, is not
// reached from here.
int AnimatorControllerLayer::FindStateIndex(int shortNameHash) const
{
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash() == shortNameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerLayer::DefaultStateIndex() const
{
    // An empty layer has no index to offer. Past this check index 0 is valid, which the two
    // fallbacks below rely on.
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int index = FindStateIndex(HashAnimatorName(defaultState));
    // A default name that matches no state falls back to the first state instead of failing.
    return index < 0 ? 0 : index;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName)
{
    layers.push_back(AnimatorControllerLayer{std::move(layerName), {}, {}, {}});
    return layers.back();
}

AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool loop, int layer)
{
    // The base layer becomes index 0, so the default `layer` works on a new controller. The range
    // check still follows, so asking for layer 1 there throws.
    if (layers.empty()) AddLayer("Base Layer");
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        throw std::out_of_range("AnimatorController::AddState: no layer " + std::to_string(layer));
    AnimatorState state;
    state.name = std::move(stateName);
    state.length = length;
    state.loop = loop;
    auto& states = layers[static_cast<size_t>(layer)].states;
    states.push_back(std::move(state));
    return states.back();
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorControllerParameterType type)
{
    AnimatorControllerParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string destination,
                                                      int layer)
{
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        throw std::out_of_range("AnimatorController::AddTransition: no layer " + std::to_string(layer));
    auto& l = layers[static_cast<size_t>(layer)];
    AnimatorTransition t;
    t.destination = std::move(destination);
    // Any-state transitions belong to the layer, so they need no source state.
    if (from.empty())
    {
        l.anyStateTransitions.push_back(std::move(t));
        return l.anyStateTransitions.back();
    }
    for (auto& s : l.states)
        if (s.name == from)
        {
            s.transitions.push_back(std::move(t));
            return s.transitions.back();
        }
    throw std::invalid_argument("AnimatorController::AddTransition: no state '" + std::string(from) + "'");
}

const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const
{
    for (const auto& p : parameters)
        if (p.nameHash() == nameHash) return &p;
    return nullptr;
}

} // namespace engine
