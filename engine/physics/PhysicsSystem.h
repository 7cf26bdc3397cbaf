#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Shape.h"

#include <cstdint>
#include <map>
#include <utility>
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
        // The collider's kept volume, read where it is: it stays as it was gathered until the
        // collider is asked for it again, which only the next gathering does.
        const detail::Shape* shape = nullptr;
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

    // The candidates of this step, in sweep order, into m_candidates.
    void Gather();
    // Whether m_order, the sweep order of the last gathering, is the sweep order of m_unsorted.
    bool OrderHolds();
    template <typename F> void ForEachNearPair(std::vector<Candidate>& candidates, F&& f) const;
    // Pushes moving bodies out of solid colliders; gathers again when one moved.
    void ResolveContacts();
    void Deliver(const Report& report);

    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<Rigidbody>> m_bodies;
    // The hierarchy revision at which the two lists above were last rid of the dead.
    std::uint64_t m_prunedRevision = 0;
    // Some candidate of the last gathering has a body that moves by itself; without one no
    // collider is pushed.
    bool m_anyMoving = false;
    std::map<uint64_t, Pair> m_contacts;
    // Kept from step to step for their room.
    std::vector<Candidate> m_candidates;
    std::vector<Candidate> m_unsorted;
    std::vector<std::pair<float, size_t>> m_order;
    std::vector<Report> m_found;
    std::vector<Report> m_reports;
};

} // namespace engine
