/*
 * Steps the animators each frame and delivers animation events to registered handlers. OnUpdate
 * keeps a list of the animators that take part and rebuilds it when the hierarchy or activity
 * revision moves, the count changes or entries were removed. Handlers are stored in this system
 * per game object id, and Send picks them by function name. Entries whose component reference has
 * become null are dropped along the way.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine
{

void AnimationSystem::Add(Animator* animator)
{
    m_animators.emplace_back(animator);
}

// Destroyed animators may stay in the list until an OnUpdate removes them, so they are not
// counted.
size_t AnimationSystem::AnimatorCount() const
{
    return static_cast<size_t>(
        std::count_if(m_animators.begin(), m_animators.end(), [](const auto& a) { return a.Get(); }));
}

void AnimationSystem::Step(size_t i, bool& dead)
{
    // Entries are reached by index because Add may grow the list during an update; a null one is
    // reported through dead and erased after the pass.
    Animator* animator = m_animators[i].Get();
    if (!animator)
    {
        dead = true;
        return;
    }
    if (!animator->isActiveAndEnabled() || animator->IsDestroyRequested()) return;
    const float dt = animator->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                                : Time::deltaTime();
    Engine::Guard(animator, "Update", [&] { animator->Update(dt); });
}

void AnimationSystem::OnUpdate()
{
    // Animators added while this runs start with the next frame.
    const size_t count = m_animators.size();
    bool dead = false;
    const auto unchanged = [&]
    { return m_keptHierarchy == detail::hierarchyRevision && m_keptActivity == detail::activityRevision; };
    if (!m_listKept || !unchanged() || m_keptCount != count)
    {
        m_takingPart.clear();
        for (size_t i = 0; i < count; ++i)
        {
            const Animator* animator = m_animators[i].Get();
            if (!animator)
                dead = true;
            else if (animator->isActiveAndEnabled() && !animator->IsDestroyRequested())
                m_takingPart.push_back(i);
        }
        m_keptHierarchy = detail::hierarchyRevision;
        m_keptActivity = detail::activityRevision;
        m_keptCount = count;
        m_listKept = true;
    }
    // The animators left out were inactive, disabled or asked to be destroyed, and stay so while
    // neither revision moves: the pass visits the same ones as a walk over the whole list.
    for (size_t k = 0; k < m_takingPart.size(); ++k)
    {
        const size_t i = m_takingPart[k];
        Step(i, dead);
        // An update may switch other animators on or off, which makes the kept list stale. With
        // kept indices 0, 3 and 7 and a change during 3, the walk goes on over 4, 5, 6 and so on
        // with Step checking each, and the break avoids visiting 7 twice.
        if (unchanged()) continue;
        for (size_t j = i + 1; j < count; ++j)
            Step(j, dead);
        break;
    }
    if (dead)
    {
        std::erase_if(m_animators, [](const auto& a) { return !a.Get(); });
        m_listKept = false; // the indices moved
    }
}

// ---- event handlers ----

void AnimationEvents::Register(Component* owner, std::string functionName, Handler handler)
{
    if (!owner || !owner->gameObject() || !handler) return;
    auto& system = Engine::Instance().System<AnimationSystem>();
    // Lists whose owners are all gone, or that are empty, are cleared at a moving threshold, which
    // spreads the cost over many calls. With 100 lists left the next pruning comes at 200, with 10
    // left at 64.
    if (system.m_handlers.size() >= system.m_pruneAt)
    {
        std::erase_if(system.m_handlers,
                      [](const auto& entry)
                      {
                          return std::none_of(entry.second.begin(), entry.second.end(),
                                              [](const auto& e) { return e.owner.Get(); });
                      });
        system.m_pruneAt = std::max<size_t>(64, system.m_handlers.size() * 2);
    }
    auto& list = system.m_handlers[owner->gameObject()->GetInstanceID()];
    std::erase_if(list, [](const AnimationSystem::HandlerEntry& e) { return !e.owner.Get(); });
    // Nothing filters duplicates: registering a name twice makes both handlers run for one event.
    list.push_back({Ref<Component>(owner), std::move(functionName), std::move(handler)});
}

void AnimationEvents::Register(Component* owner, std::string functionName, std::function<void()> handler)
{
    // Checked here because the Handler wrapped around the lambda is not empty even when the
    // function inside it is.
    if (!handler) return;
    Register(owner, std::move(functionName),
             Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Unregister(Component* owner, std::string_view functionName)
{
    if (!owner || !owner->gameObject()) return;
    auto* system = Engine::Instance().TryGetSystem<AnimationSystem>();
    if (!system) return;
    auto it = system->m_handlers.find(owner->gameObject()->GetInstanceID());
    if (it == system->m_handlers.end()) return;
    std::erase_if(
        it->second, [&](const AnimationSystem::HandlerEntry& e)
        { return e.owner.Get() == owner && (functionName.empty() || e.functionName == functionName); });
}

bool AnimationEvents::Send(GameObject* target, const AnimationEvent& event)
{
    if (!target) return false;
    auto& system = Engine::Instance().System<AnimationSystem>();
    auto it = system.m_handlers.find(target->GetInstanceID());
    // A handler unregistered by an earlier one still runs in this round, as its entry was copied,
    // while one whose owner has gone by its turn is skipped.
    std::vector<AnimationSystem::HandlerEntry> matches;
    if (it != system.m_handlers.end())
    {
        std::erase_if(it->second, [](const AnimationSystem::HandlerEntry& e) { return !e.owner.Get(); });
        for (const auto& e : it->second)
            if (e.functionName == event.functionName) matches.push_back(e);
    }
    if (matches.empty())
    {
        Log::Warning("Animation event '", event.functionName, "' on '", target->name(), "' has no receiver");
        return false;
    }
    // A copy: handlers may register or unregister while they run.
    for (const auto& e : matches)
        if (Component* owner = e.owner.Get())
            Engine::Guard(owner, "animation event", [&] { e.handler(event); });
    return true;
}

} // namespace engine
