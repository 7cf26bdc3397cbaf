/*
 * Gives each object its instance id and shared liveness flag, and points references tracked during
 * a tree copy at the copies.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine
{
namespace
{
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_liveness(std::make_shared<detail::Liveness>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    m_liveness->alive = false;
}

} // namespace engine

namespace engine::detail
{

void ReferenceRemap::Map(const Object* original, Object* copy)
{
    // Keyed by liveness because a Ref looks up its target by that pointer.
    m_copies[original->Liveness().get()] = Copy{original, copy};
}

void ReferenceRemap::Apply()
{
    for (const auto& [reference, retarget] : m_references)
        retarget(reference, m_copies);
    m_references.clear();
}

} // namespace engine::detail
