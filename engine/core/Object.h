#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine
{

// Thrown when code calls through a reference whose object was destroyed.
class MissingReferenceException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace detail
{
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Liveness
{
    bool alive = true;
};
} // namespace detail

// Base of every engine object: identity, name and the liveness that Ref<T> observes.
class Object
{
public:
    Object();
    // A copy is a new object: fresh instance id and liveness.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return m_instanceId; }

    // Alive until the engine actually destroys it (at the end of the frame for Destroy).
    bool IsAlive() const { return m_liveness->alive; }
    // Destroy was asked for; the object still exists until the end of the frame.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    const std::shared_ptr<detail::Liveness>& Liveness() const { return m_liveness; }

protected:
    void MarkDestroyRequested() { m_destroyRequested = true; }
    void MarkDead() { m_liveness->alive = false; }

private:
    friend class Engine;
    friend class GameObject;
    int m_instanceId;
    bool m_destroyRequested = false;
    std::shared_ptr<detail::Liveness> m_liveness;
};

// Non-owning reference to an engine object. Reads as null once the object is destroyed;
// calling through a null Ref throws MissingReferenceException.
template <typename T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : m_object(object), m_liveness(object ? object->Liveness() : nullptr)
    {
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return m_liveness && m_liveness->alive ? m_object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const
    {
        T* object = Get();
        if (!object)
            throw MissingReferenceException("The object of type referenced has been destroyed or was never set");
        return *object;
    }

    T* m_object = nullptr;
    std::shared_ptr<detail::Liveness> m_liveness;
};

} // namespace engine
