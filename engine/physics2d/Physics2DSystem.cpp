/*
 * Finds new trigger overlaps at each fixed step and tells the listeners on both objects. It
 * compares this step's pairs with those stored from the last one, so a lasting overlap is reported
 * once. Callbacks run only after the search is finished and the new set stored, so colliders they
 * add wait for the next step.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace engine
{
namespace
{

void Tell(Collider2D* self, Collider2D* other)
{
    // Listeners may destroy things; read the components first.
    std::vector<ITrigger2DListener*> listeners;
    for (const auto& component : self->gameObject()->components())
        if (component->IsAlive())
            if (auto* listener = dynamic_cast<ITrigger2DListener*>(component.get()))
                listeners.push_back(listener);
    Ref<Collider2D> otherRef(other);
    // Looked up again for each listener, because an earlier one may have destroyed the other
    // collider.
    for (ITrigger2DListener* listener : listeners)
        if (Collider2D* live = otherRef.Get()) listener->OnTriggerEnter2D(live);
}

} // namespace

void Physics2DSystem::Add(Collider2D* collider)
{
    m_colliders.emplace_back(collider);
}

void Physics2DSystem::OnFixedStep()
{
    // Dead references go first; the loop below uses the rest without a null check.
    std::erase_if(m_colliders, [](const Ref<Collider2D>& collider) { return !collider; });
    std::vector<Collider2D*> active;
    for (const Ref<Collider2D>& collider : m_colliders)
        if (collider->enabled() && collider->gameObject()->activeInHierarchy())
            active.push_back(collider.Get());

    std::set<std::pair<int, int>> overlapping;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    for (size_t i = 0; i < active.size(); ++i)
        for (size_t j = i + 1; j < active.size(); ++j)
        {
            Collider2D* a = active[i];
            Collider2D* b = active[j];
            if (a->gameObject() == b->gameObject() || !(a->isTrigger() || b->isTrigger()) || !a->Overlaps(*b))
                continue;
            // Pairs follow list order, which removal preserves, so the same pair gives the same
            // key at the next step.
            const std::pair<int, int> key(a->GetInstanceID(), b->GetInstanceID());
            overlapping.insert(key);
            if (!m_overlapping.contains(key)) entered.emplace_back(a, b);
        }
    // A pair that parted or was disabled drops out here, and is reported again if it returns.
    m_overlapping = std::move(overlapping);
    for (auto& [a, b] : entered)
    {
        if (a && b) Tell(a.Get(), b.Get());
        // Checked again because the first call may have destroyed either collider.
        if (a && b) Tell(b.Get(), a.Get());
    }
}

} // namespace engine
