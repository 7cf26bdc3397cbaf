#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

class Component;
namespace detail
{
template <typename T> std::unique_ptr<Component> CloneOf(const T& source);

// Lookups by type ask, for each component, "is this a T?". A dynamic_cast answers it by walking
// the type's bases and comparing type names; the answer depends only on the concrete type, so
// each concrete component type gets a small slot number and every T keeps its answers by slot.
inline constexpr std::uint32_t kNoTypeSlot = 0xffffffffu;
// The slot of a concrete type; the same type always gets the same slot.
std::uint32_t ComponentTypeSlot(const std::type_info& type);
// `component` as a T, or null; cast only once per concrete type and thread.
template <typename T> T* ComponentAs(Component* component);

// Lookups that the frame repeats keep their answers while what they read stands still. Each count
// goes up on every change of its kind (the scene is used from one thread):
// - which components sit where: a component attached or dead, an object given another parent;
inline std::uint64_t hierarchyRevision = 1;
// - which behaviours take part: an object's activity, a behaviour's enabled flag, a tag or a
//   destroy request.
inline std::uint64_t activityRevision = 1;
} // namespace detail

// Declares a component's dotted type name (used as object names and analytics values)
// and lets Instantiate copy it.
#define ENGINE_COMPONENT(Type, DottedName)                                                                   \
public:                                                                                                      \
    static constexpr std::string_view StaticTypeName()                                                       \
    {                                                                                                        \
        return DottedName;                                                                                   \
    }                                                                                                        \
    std::string_view TypeName() const override                                                               \
    {                                                                                                        \
        return StaticTypeName();                                                                             \
    }                                                                                                        \
    std::unique_ptr<::engine::Component> CloneComponent() const override                                     \
    {                                                                                                        \
        return ::engine::detail::CloneOf(*this);                                                             \
    }                                                                                                        \
                                                                                                             \
private:

// A part of a game object. Components are owned by their game object, which the engine owns.
class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    // The object's transform, which it keeps for life; null before the component joins an object.
    Transform* transform() const { return m_transform; }
    const std::string& name() const;

    virtual std::string_view TypeName() const { return "Component"; }
    // A copy of this component for Instantiate; null for types that cannot be copied.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

    // Lookups on the owning object, for convenience.
    template <typename T> T* GetComponent() const;

    // Engine callbacks, called through the engine so that failures are contained.
    virtual void Awake() {}
    virtual void OnDestroy() {}

protected:
    // Called when the component is attached, before Awake.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class Engine;
    template <typename T> friend T* detail::ComponentAs(Component* component);
    GameObject* m_gameObject = nullptr;
    Transform* m_transform = nullptr; // m_gameObject's, set with it
    bool m_awoken = false;
    // The concrete type's slot for lookups by type; set when the component joins its object.
    std::uint32_t m_typeSlot = detail::kNoTypeSlot;
};

class Behaviour;
namespace detail
{
// The frame callbacks a behaviour's type overrides; the engine calls each only on the behaviours
// that have it. A type that hides one from view is taken to override it.
enum FrameCallback : std::uint8_t
{
    kCallsUpdate = 1,
    kCallsLateUpdate = 2,
    kCallsFixedUpdate = 4,
    kCallsEveryFrameCallback = kCallsUpdate | kCallsLateUpdate | kCallsFixedUpdate,
};
template <typename T> void NoteFrameCallbacks(T& behaviour);
} // namespace detail

// A component that can be enabled and receives the frame and application callbacks.
class Behaviour : public Component
{
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object active in the hierarchy. Read for every behaviour every frame, so it is
    // kept as a flag of its own rather than read through the object.
    bool isActiveAndEnabled() const { return m_activeAndEnabled; }

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Hosts a routine; it ends when this behaviour is disabled, deactivated or destroyed.
    // An inactive host starts nothing and answers an empty handle.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls `action` after `delay` seconds of scaled time (then every `repeatRate` seconds
    // for InvokeRepeating), until cancelled or this behaviour is destroyed. The name
    // identifies the call for CancelInvoke and IsInvoking.
    void Invoke(std::string name, std::function<void()> action, float delay);
    void InvokeRepeating(std::string name, std::function<void()> action, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class Engine;
    bool m_enabled = true;
    // m_enabled and the object's activeInHierarchy: set by SetEnabled, by the object when the
    // behaviour joins it and whenever the object's activity changes.
    bool m_activeAndEnabled = false;
    bool m_enableCalled = false; // OnEnable ran and OnDisable has not
    bool m_started = false;
    bool m_registered = false;
    bool m_running = false; // m_enableCalled && m_started, as the engine's call lists have it
    // Numbers the engine's behaviours in the order they joined, which its lists keep.
    std::uint64_t m_registration = 0;
    template <typename T> friend void detail::NoteFrameCallbacks(T& behaviour);
    // Known for types made through AddComponent and Instantiate; otherwise every callback.
    std::uint8_t m_frameCallbacks = detail::kCallsEveryFrameCallback;
};

namespace detail
{
template <typename T> T* ComponentAs(Component* component)
{
    if constexpr (std::is_same_v<T, Component>)
        return component;
    else
    {
        std::uint32_t slot = component->m_typeSlot;
        if (slot == kNoTypeSlot) slot = component->m_typeSlot = ComponentTypeSlot(typeid(*component));
        // 0: not asked yet, 1: is a T, 2: is not. Per thread, so that no lock is needed.
        thread_local std::vector<std::uint8_t> answers;
        if (slot >= answers.size()) answers.resize(slot + 1, 0);
        std::uint8_t& answer = answers[slot];
        if (answer == 0) answer = dynamic_cast<T*>(component) ? 1 : 2;
        if (answer == 2) return nullptr;
        // A base of the component converts without a lookup; an interface beside it needs the cast.
        if constexpr (requires { static_cast<T*>(component); })
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }
}

template <typename T> void NoteFrameCallbacks(T& behaviour)
{
    // Lookup of `&T::Update` finds Behaviour's own member only when no type between declares it.
    std::uint8_t calls = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; })
        calls |= kCallsUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
        calls |= kCallsLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; })
        calls |= kCallsFixedUpdate;
    static_cast<Behaviour&>(behaviour).m_frameCallbacks = calls;
}

template <typename T> std::unique_ptr<Component> CloneOf(const T& source)
{
    if constexpr (std::is_copy_constructible_v<T>)
    {
        auto copy = std::make_unique<T>(source);
        if constexpr (std::is_base_of_v<Behaviour, T>) NoteFrameCallbacks(*copy);
        return copy;
    }
    else
        return nullptr;
}
} // namespace detail

} // namespace engine
