/*
 * Each step integrates the bodies, gathers the colliders that take part in order of their boxes'
 * lowest x, pushes moving bodies out of solid colliders and then looks for touching pairs.
 * Comparing those pairs with m_contacts, which is keyed by both instance IDs, decides what is an
 * enter, a stay or an exit. m_contacts is brought up to date before the first report goes out, so
 * a callback that disables a collider or steps again meets a finished table. Reports reach the
 * listeners through Deliver and Notify, and ColliderDisabled sends its exits the same way.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine
{
namespace
{
// One key for a pair whichever side comes first: the smaller ID fills the high half, so IDs 7 and
// 3 give (3 << 32) | 7 both ways round. The casts to 32 bits keep a negative ID from spreading its
// sign over the other half.
uint64_t PairKey(const Collider* a, const Collider* b)
{
    auto ia = static_cast<uint32_t>(a->GetInstanceID());
    auto ib = static_cast<uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

// A collider that takes part in queries and steps.
bool TakesPart(const Collider* c)
{
    return c && c->isActiveAndEnabled() && !c->IsDestroyRequested();
}

// A kinematic body counts as not moving here: it is not pushed, and it makes a solid contact only
// with a body that does move.
bool IsMoving(const Rigidbody* body)
{
    return body && !body->isKinematic();
}

// Also decides which bodies are integrated, so a body on an inactive object stands still.
bool Receives(const GameObject* go)
{
    return go && go->IsAlive() && !go->IsDestroyRequested() && go->activeInHierarchy();
}

// The objects that hear about a collider's contacts: its own and its body's.
void Targets(const Collider* c, GameObject* out[2])
{
    out[0] = c->gameObject();
    const Rigidbody* body = c->attachedRigidbody();
    // The second slot stays null when the body sits on the collider's own object; otherwise its
    // components would hear each event twice.
    out[1] = body && body->gameObject() != out[0] ? body->gameObject() : nullptr;
}

template <typename Listener, typename Call> void Notify(const Collider* side, const char* what, Call&& call)
{
    GameObject* targets[2];
    Targets(side, targets);
    for (GameObject* go : targets)
    {
        // Asked for each target in turn, because a callback on the first object may have
        // deactivated or destroyed the second.
        if (!Receives(go)) continue;
        const auto& components = go->components();
        // The count is taken before the first callback, so components added by a callback do not
        // hear this event. The second test ends the loop in time if a callback shortens the list.
        for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i)
        {
            Component* c = components[i].get();
            if (!c->IsAlive()) continue;
            if (auto* listener = detail::ComponentAs<Listener>(c))
                Engine::Guard(c, what, [&] { call(*listener); });
        }
    }
}

// The record as self sees it: the collision names the other side, while the contact names both.
// Without a contact, as on exit, the contacts list stays empty.
Collision MakeCollision(const Collider* self, const Collider* other, const ContactPoint* contact, bool flip)
{
    Collision collision;
    collision.collider = const_cast<Collider*>(other);
    collision.rigidbody = other->attachedRigidbody();
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    const Rigidbody* mine = self->attachedRigidbody();
    // A side without a body counts as resting. With self moving at 2 along x and the other at -1,
    // the relative velocity is -3.
    const Vector3 vSelf = mine ? mine->velocity() : Vector3::zero();
    const Vector3 vOther = collision.rigidbody ? collision.rigidbody->velocity() : Vector3::zero();
    collision.relativeVelocity = vOther - vSelf;
    if (contact)
    {
        ContactPoint p = *contact;
        // The stored normal is the way a is pushed out of b, so it is turned round for b's record.
        if (flip) p.normal = -p.normal;
        p.thisCollider = const_cast<Collider*>(self);
        p.otherCollider = const_cast<Collider*>(other);
        collision.contacts.push_back(p);
    }
    return collision;
}
} // namespace

void PhysicsSystem::Add(Collider* collider)
{
    m_colliders.emplace_back(collider);
}

// Expects each body once: duplicates are not looked for, and a body listed twice would be
// integrated twice a step.
void PhysicsSystem::Add(Rigidbody* body)
{
    m_bodies.emplace_back(body);
}

std::vector<Collider*> PhysicsSystem::ActiveColliders() const
{
    std::vector<Collider*> out;
    for (const auto& ref : m_colliders)
        if (Collider* c = ref.Get(); TakesPart(c)) out.push_back(c);
    return out;
}

// Fills m_unsorted in list order, brings m_order into sweep order and copies the candidates over
// in that order. It must run again whenever bodies have moved, since shapes and boxes are those of
// the moment of gathering.
void PhysicsSystem::Gather()
{
    // The colliders of ActiveColliders(), in its order, without building its list.
    m_unsorted.clear();
    m_anyMoving = false;
    for (const auto& ref : m_colliders)
    {
        Collider* c = ref.Get();
        if (!TakesPart(c)) continue;
        // The candidate keeps the address of this shape beyond the loop, which works because
        // volume.shape refers to the collider's kept shape and not to a copy in this local.
        const Collider::WorldVolume volume = c->World();
        if (volume.shape.kind == detail::Shape::Kind::None) continue;
        Rigidbody* body = c->attachedRigidbody();
        m_anyMoving = m_anyMoving || IsMoving(body);
        m_unsorted.push_back({c, body, &volume.shape, volume.bounds});
    }
    // In sweep order, by the boxes' lowest x: sorted once for both passes over the pairs. The keys
    // sit beside their indices so that the sort reads no candidate.
    if (!OrderHolds())
    {
        m_order.clear();
        for (size_t i = 0; i < m_unsorted.size(); ++i)
            m_order.emplace_back(m_unsorted[i].bounds.min().x, i);
        // Boxes with equal lowest x may come out in either order. The sweep allows that, but the
        // sides of a pair can then swap between steps, which PairKey evens out.
        std::sort(m_order.begin(), m_order.end(),
                  [](const auto& i, const auto& j) { return i.first < j.first; });
    }
    m_candidates.clear();
    for (const auto& [x, i] : m_order)
        m_candidates.push_back(m_unsorted[i]);
}

bool PhysicsSystem::OrderHolds()
{
    // Colliders mostly keep their places along x from step to step. When the last order, applied
    // to this gathering, has every key strictly above the one before, it is the only order that
    // sorts these keys, so it is what sorting them would give; ties or a swap sort afresh.
    const size_t n = m_unsorted.size();
    // Equal counts also guarantee that the indices kept in m_order are valid for m_unsorted.
    if (m_order.size() != n) return false;
    float previous = 0.0f;
    for (size_t k = 0; k < n; ++k)
    {
        auto& [key, i] = m_order[k];
        const float x = m_unsorted[i].bounds.min().x;
        // New keys 1, 3, 5 in the old order pass; 1, 3, 3 fail on the tie. Written as a negation,
        // the test also fails for a NaN key.
        if (k > 0 && !(previous < x)) return false;
        // Keys are refreshed on the way, so after a false result m_order is partly rewritten and
        // has to be rebuilt, as Gather does.
        key = x;
        previous = x;
    }
    return true;
}

// Calls f once for each near pair, with a the earlier in sweep order. f has to do its own exact
// shape test, as boxes alone decide here, and must not add or remove candidates during the sweep.
template <typename F> void PhysicsSystem::ForEachNearPair(std::vector<Candidate>& candidates, F&& f) const
{
    // Sweep along x (the candidates come in that order): only boxes whose x ranges overlap are
    // compared.
    const float margin = Physics::defaultContactOffset();
    for (size_t oi = 0; oi < candidates.size(); ++oi)
    {
        Candidate& a = candidates[oi];
        const float reach = a.bounds.max().x + margin;
        Bounds grown = a.bounds;
        // Only a's box is grown, so the margin counts once for the pair.
        grown.Expand(margin * 2.0f);
        for (size_t oj = oi + 1; oj < candidates.size(); ++oj)
        {
            Candidate& b = candidates[oj];
            // The lowest x does not fall from here on, so no later box can reach back to a. With a
            // ending at 2.0 and a margin of 0.01, the first box that starts beyond 2.01 ends the
            // search.
            if (b.bounds.min().x > reach) break;
            // Every pair that either pass acts on has a body on one side at least.
            if (!a.body && !b.body) continue;
            if (!grown.Intersects(b.bounds)) continue;
            if (a.body && a.body == b.body) continue;
            if (Physics::GetIgnoreLayerCollision(a.collider->gameObject()->layer(),
                                                 b.collider->gameObject()->layer()))
                continue;
            f(a, b);
        }
    }
}

// A single pass over the pairs. Depths come from the shapes as gathered, so a body touching two
// colliders receives both pushes in full, and the second does not take the first into account.
void PhysicsSystem::ResolveContacts()
{
    if (!m_anyMoving) return;
    bool moved = false;
    ForEachNearPair(
        m_candidates,
        [&](Candidate& a, Candidate& b)
        {
            if (a.collider->isTrigger() || b.collider->isTrigger() ||
                (!IsMoving(a.body) && !IsMoving(b.body)))
                return;
            if ((a.body && !a.body->detectCollisions()) || (b.body && !b.body->detectCollisions())) return;
            Vector3 direction;
            float depth = 0.0f;
            if (!detail::ShapePenetration(*a.shape, *b.shape, direction, depth)) return;
            // Two moving bodies share the way out: a depth of 0.2 moves each by 0.1, while against
            // a wall or a kinematic body the moving one goes the whole 0.2.
            const bool both = IsMoving(a.body) && IsMoving(b.body);
            auto push = [&](Rigidbody* body, const Vector3& normal, float share)
            {
                if (!IsMoving(body) || !body->transform()) return;
                body->transform()->SetPosition(body->transform()->position() + normal * (depth * share));
                // Takes away just the part of the velocity that heads into the other collider, so
                // sliding goes on: (3, -4, 0) on a floor with normal (0, 1, 0) becomes (3, 0, 0).
                const float into = Vector3::Dot(body->velocity(), normal);
                if (into < 0.0f) body->SetVelocity(body->velocity() - normal * into);
            };
            push(a.body, direction, both ? 0.5f : 1.0f);
            push(b.body, -direction, both ? 0.5f : 1.0f);
            moved = true;
        });
    // The kept shapes and boxes still show the places before the push, and the contact pass needs
    // the new ones.
    if (moved) Gather();
}

void PhysicsSystem::OnFixedStep()
{
    // Colliders and bodies die only with a move of the hierarchy revision.
    if (m_prunedRevision != detail::hierarchyRevision)
    {
        std::erase_if(m_colliders, [](const auto& r) { return !r.Get(); });
        std::erase_if(m_bodies, [](const auto& r) { return !r.Get(); });
        m_prunedRevision = detail::hierarchyRevision;
    }

    const float dt = Time::fixedDeltaTime();
    const Vector3 gravity = Physics::gravity();
    for (size_t i = 0, n = m_bodies.size(); i < n; ++i)
        if (Rigidbody* body = m_bodies[i].Get(); body && Receives(body->gameObject()))
            body->Integrate(dt, gravity);

    // Gathering follows integration so that contacts are judged where the bodies have arrived, not
    // where they started.
    Gather();
    ResolveContacts();

    const float offset = Physics::defaultContactOffset();
    // The pairs found and the reports of this step; the lists' room is kept between steps. They
    // are taken aside while in use, so that a callback that steps the physics again cannot
    // disturb them.
    std::vector<Report> found;
    std::vector<Report> reports;
    found.swap(m_found);
    reports.swap(m_reports);
    found.clear();
    reports.clear();
    ForEachNearPair(
        m_candidates,
        [&](Candidate& a, Candidate& b)
        {
            const bool trigger = a.collider->isTrigger() || b.collider->isTrigger();
            Vector3 direction;
            float depth = 0.0f;
            if (trigger)
            {
                // For a trigger a kinematic body on one side is enough, and detectCollisions is
                // not asked.
                if (!a.body && !b.body) return;
                if (!detail::ShapePenetration(*a.shape, *b.shape, direction, depth)) return;
            }
            else
            {
                if (!IsMoving(a.body) && !IsMoving(b.body)) return;
                if ((a.body && !a.body->detectCollisions()) || (b.body && !b.body->detectCollisions()))
                    return;
                // A body just pushed out merely touches the surface. Growing a by the contact
                // offset still finds that pair, so a resting body keeps its contact instead of
                // leaving and entering by turns.
                if (!detail::ShapePenetration(detail::Inflate(*a.shape, offset), *b.shape, direction, depth))
                    return;
            }
            // The phase is provisional; the comparison with m_contacts below sets it.
            Report report{
                Phase::Enter, PairKey(a.collider, b.collider), Pair{a.collider, b.collider, trigger}, {}};
            if (!trigger)
            {
                report.contact.point = detail::ShapeClosestPoint(*b.shape, a.bounds.center);
                report.contact.normal = direction;
                // The depth was measured on the grown shape, so the offset is taken back: with an
                // offset of 0.01, a depth of 0.004 means a gap of 0.006, and a depth above 0.01
                // gives a negative value, a real overlap.
                report.contact.separation = offset - depth;
            }
            found.push_back(std::move(report));
        });
    // By key, the first found of a key kept.
    if (found.size() > 1)
        std::stable_sort(found.begin(), found.end(),
                         [](const Report& x, const Report& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Report& x, const Report& y) { return x.key == y.key; }),
                found.end());
    // A binary search, which relies on the sort by key above.
    const auto findFound = [&](uint64_t key) -> const Report*
    {
        auto it = std::lower_bound(found.begin(), found.end(), key,
                                   [](const Report& r, uint64_t k) { return r.key < k; });
        return it != found.end() && it->key == key ? &*it : nullptr;
    };

    for (const auto& [key, pair] : m_contacts)
    {
        const Report* now = findFound(key);
        // A pair whose trigger flag changed ends as its old kind. Being erased below, it then
        // counts as new and enters as its new kind in the same step.
        if (!now || now->pair.trigger != pair.trigger) reports.push_back({Phase::Exit, key, pair, {}});
    }
    // So far reports holds exits alone. They are erased here and not in the loop above, which is
    // still walking the map.
    for (const auto& report : reports)
        m_contacts.erase(report.key);
    for (Report& report : found)
    {
        auto it = m_contacts.find(report.key);
        if (it == m_contacts.end())
        {
            report.phase = Phase::Enter;
            m_contacts.emplace(report.key, report.pair);
            continue;
        }
        report.phase = Phase::Stay;
        // A pair that goes on is mostly the same one; its sides may come in the other order.
        Pair& kept = it->second;
        if (kept.a.Get() != report.pair.a.Get() || kept.b.Get() != report.pair.b.Get() ||
            kept.trigger != report.pair.trigger)
            kept = report.pair;
    }
    for (Report& report : found)
        if (report.phase == Phase::Enter) reports.push_back(std::move(report));
    // Entered reports were moved from, but their phase is a plain enum and still reads Enter, so
    // none is taken twice. Listeners thus hear exits first, then enters, then stays.
    for (Report& report : found)
        if (report.phase == Phase::Stay) reports.push_back(std::move(report));
    for (const auto& report : reports)
        Deliver(report);
    found.clear();
    reports.clear();
    if (m_found.empty()) m_found.swap(found);
    if (m_reports.empty()) m_reports.swap(reports);
}

void PhysicsSystem::Deliver(const Report& report)
{
    Collider* a = report.pair.a.Get();
    Collider* b = report.pair.b.Get();
    // If either side has died, the other is not told of this report either.
    if (!a || !b) return;
    // An earlier callback of this step may have ended the pair.
    if (report.phase != Phase::Exit && m_contacts.find(report.key) == m_contacts.end()) return;
    if (report.pair.trigger)
    {
        switch (report.phase)
        {
        case Phase::Enter:
            Notify<ITriggerListener>(a, "OnTriggerEnter", [&](ITriggerListener& l) { l.OnTriggerEnter(b); });
            Notify<ITriggerListener>(b, "OnTriggerEnter", [&](ITriggerListener& l) { l.OnTriggerEnter(a); });
            break;
        case Phase::Stay:
            Notify<ITriggerListener>(a, "OnTriggerStay", [&](ITriggerListener& l) { l.OnTriggerStay(b); });
            Notify<ITriggerListener>(b, "OnTriggerStay", [&](ITriggerListener& l) { l.OnTriggerStay(a); });
            break;
        case Phase::Exit:
            Notify<ITriggerListener>(a, "OnTriggerExit", [&](ITriggerListener& l) { l.OnTriggerExit(b); });
            Notify<ITriggerListener>(b, "OnTriggerExit", [&](ITriggerListener& l) { l.OnTriggerExit(a); });
            break;
        }
        return;
    }
    const ContactPoint* contact = report.phase == Phase::Exit ? nullptr : &report.contact;
    // Both records are made before the first callback, so a listener on a that changes a velocity
    // does not alter what b is told.
    const Collision forA = MakeCollision(a, b, contact, false);
    const Collision forB = MakeCollision(b, a, contact, true);
    switch (report.phase)
    {
    case Phase::Enter:
        Notify<ICollisionListener>(a, "OnCollisionEnter",
                                   [&](ICollisionListener& l) { l.OnCollisionEnter(forA); });
        Notify<ICollisionListener>(b, "OnCollisionEnter",
                                   [&](ICollisionListener& l) { l.OnCollisionEnter(forB); });
        break;
    case Phase::Stay:
        Notify<ICollisionListener>(a, "OnCollisionStay",
                                   [&](ICollisionListener& l) { l.OnCollisionStay(forA); });
        Notify<ICollisionListener>(b, "OnCollisionStay",
                                   [&](ICollisionListener& l) { l.OnCollisionStay(forB); });
        break;
    case Phase::Exit:
        Notify<ICollisionListener>(a, "OnCollisionExit",
                                   [&](ICollisionListener& l) { l.OnCollisionExit(forA); });
        Notify<ICollisionListener>(b, "OnCollisionExit",
                                   [&](ICollisionListener& l) { l.OnCollisionExit(forB); });
        break;
    }
}

// Contacts are matched through their Refs, so this has to be called while the collider can still
// be reached by them. The collider stays in m_colliders and takes part again once enabled.
void PhysicsSystem::ColliderDisabled(Collider* collider)
{
    std::vector<Report> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();)
    {
        if (it->second.a.Get() == collider || it->second.b.Get() == collider)
        {
            // Reports are collected first and delivered after the loop, because a callback may
            // disable another collider and come back here, erasing from the map being walked.
            ended.push_back({Phase::Exit, it->first, it->second, {}});
            it = m_contacts.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // While the engine shuts down nobody is told.
    if (Engine::Instance().HasQuit()) return;
    for (const auto& report : ended)
        Deliver(report);
}

} // namespace engine
