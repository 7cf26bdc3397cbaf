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

Object::~Object() { m_liveness->alive = false; }

} // namespace engine
