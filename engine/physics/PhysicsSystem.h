#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Shape.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine
{

class Collider;
class Rigidbody;

// The physics step, after each FixedUpdate pass: moves the bodies, pushes moving bodies out
// of solid colliders, then finds the overlapping pairs and reports what began, went on and
// ended since the last step to the ITriggerListener / ICollisionListener components of
// both sides. A pair needs a rigidbody on at least one side (a moving one for solid
// contacts); colliders of one body do not meet each other. A collider that is disabled,
// deactivated or destroyed ends its contacts at once.
class PhysicsSystem : public EngineSystem
{
public:
    int Order() const override { return -100; }
    void OnFixedStep() override;

    void Add(Collider* collider);
    void Add(Rigidbody* body);
    void ColliderDisabled(Collider* collider);

    // Every enabled collider of an active object, in creation order.
    std::vector<Collider*> ActiveColliders() const;
    // Pairs in contact after the last step.
    size_t ContactCount() const { return m_contacts.size(); }

private:
    struct Pair
    {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    struct Candidate
    {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        detail::Shape shape;
        Bounds bounds;
    };
    enum class Phase
    {
        Enter,
        Stay,
        Exit,
    };
    struct Report
    {
        Phase phase;
        uint64_t key;
        Pair pair;
        ContactPoint contact; // solid contacts: seen from a
    };

    std::vector<Candidate> Gather() const;
    template <typename F> void ForEachNearPair(std::vector<Candidate>& candidates, F&& f) const;
    void ResolveContacts(std::vector<Candidate>& candidates);
    void Deliver(const Report& report);

    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<Rigidbody>> m_bodies;
    std::map<uint64_t, Pair> m_contacts;
};

} // namespace engine
