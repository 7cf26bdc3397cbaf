#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class Animator;

// Advances every active and enabled animator once per frame, after Update and the
// routines, by the frame's scaled or unscaled time as its update mode says. It also keeps
// the animation event handlers of this engine.
class AnimationSystem : public EngineSystem
{
public:
    int Order() const override { return 100; }
    void OnUpdate() override;

    void Add(Animator* animator);
    size_t AnimatorCount() const;

private:
    friend class AnimationEvents;
    struct HandlerEntry
    {
        Ref<Component> owner;
        std::string functionName;
        AnimationEvents::Handler handler;
    };

    // Advances m_animators[i] if it takes part now; notes a dead one.
    void Step(size_t i, bool& dead);

    std::vector<Ref<Animator>> m_animators;
    // Most animators sit on inactive objects (hidden panels, pooled dishes). The indices of those
    // taking part are listed again only after the activity or the hierarchy changed or animators
    // came; a change during the pass sends the rest of that pass back to the whole list.
    std::vector<size_t> m_takingPart;
    std::uint64_t m_keptHierarchy = 0;
    std::uint64_t m_keptActivity = 0;
    size_t m_keptCount = 0;
    bool m_listKept = false;
    // By the instance id of the owner's game object.
    std::unordered_map<int, std::vector<HandlerEntry>> m_handlers;
    size_t m_pruneAt = 64; // objects with handlers before the lists of destroyed ones are dropped
};

} // namespace engine
