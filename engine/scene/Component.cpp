/*
 * Provides component type slots and names, and lets behaviours be enabled, run coroutines and
 * schedule delayed calls. Coroutines go to the engine's routine scheduler with the behaviour as
 * host; delayed calls become entries in the engine's m_invokes, found again by host and name.
 * Cancelling only marks an entry, so IsInvoking has to skip marked ones.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine
{
namespace
{
// Gives name() something lasting to refer to when there is no game object, since it returns a
// reference.
const std::string kNoName;
}

std::uint32_t detail::ComponentTypeSlot(const std::type_info& type)
{
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::uint32_t> slots;
    std::lock_guard lock(mutex);
    // A new type gets the current count as its slot, so slots run 0, 1, 2 without gaps; a known
    // type keeps its first one. The lock keeps two threads from giving out the same number.
    return slots.try_emplace(type, static_cast<std::uint32_t>(slots.size())).first->second;
}

Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

const std::string& Component::name() const
{
    return m_gameObject ? m_gameObject->name() : kNoName;
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Brought up to date before the early return below, so the flag and the revision are right
    // even when the engine is not told.
    m_activeAndEnabled = enabled && gameObject() && gameObject()->activeInHierarchy();
    ++detail::activityRevision;
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) return;
    Engine& engine = Engine::Instance();
    if (enabled)
        engine.ActivateComponent(this);
    else
        engine.DeactivateComponent(this);
}

Coroutine Behaviour::StartCoroutine(Routine routine)
{
    if (!IsAlive() || IsDestroyRequested() || !isActiveAndEnabled())
    {
        Log::Warning("Coroutine couldn't be started because '", name(), "' (", TypeName(), ") is inactive");
        return {};
    }
    return Engine::Instance().Routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine)
{
    if (coroutine) Engine::Instance().Routines().Stop(coroutine);
}

void Behaviour::StopAllCoroutines()
{
    Engine::Instance().Routines().StopAll(this);
}

void Behaviour::Invoke(std::string name, std::function<void()> action, float delay)
{
    // A single call is entered as a repeating one with a rate of 0.
    InvokeRepeating(std::move(name), std::move(action), delay, 0.f);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> action, float delay, float repeatRate)
{
    if (!action) return;
    // The due time is absolute: a delay of 2 requested at time 10 is stored as 12.
    Engine::Instance().m_invokes.push_back(
        {Ref<Behaviour>(this), std::move(name), std::move(action), Time::timeAsDouble() + delay, repeatRate});
}

void Behaviour::CancelInvoke()
{
    for (auto& p : Engine::Instance().m_invokes)
        if (p.host.Get() == this) p.cancelled = true;
}

void Behaviour::CancelInvoke(const std::string& name)
{
    for (auto& p : Engine::Instance().m_invokes)
        if (p.host.Get() == this && p.name == name) p.cancelled = true;
}

bool Behaviour::IsInvoking() const
{
    for (const auto& p : Engine::Instance().m_invokes)
        if (p.host.Get() == this && !p.cancelled) return true;
    return false;
}

bool Behaviour::IsInvoking(const std::string& name) const
{
    for (const auto& p : Engine::Instance().m_invokes)
        if (p.host.Get() == this && !p.cancelled && p.name == name) return true;
    return false;
}

} // namespace engine
