#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <functional>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine
{

class GameObject;
class Transform;

class Component;
namespace detail
{
template <typename T> std::unique_ptr<Component> CloneOf(const T& source);
}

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
    Transform* transform() const;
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
    GameObject* m_gameObject = nullptr;
    bool m_awoken = false;
};

// A component that can be enabled and receives the frame and application callbacks.
class Behaviour : public Component
{
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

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
    bool m_enableCalled = false; // OnEnable ran and OnDisable has not
    bool m_started = false;
    bool m_registered = false;
};

namespace detail
{
template <typename T> std::unique_ptr<Component> CloneOf(const T& source)
{
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(source);
    else
        return nullptr;
}
} // namespace detail

} // namespace engine
