#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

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

namespace detail
{
// While Instantiate copies the components of a tree, every reference they make on this thread
// is tracked, so that references into the original tree can be pointed at the copies once the
// whole tree exists. Only the copying itself is tracked: references that engine systems move
// around meanwhile (their own lists growing) keep their targets.
class ReferenceRemap
{
public:
    struct Copy
    {
        const Object* original;
        Object* copy;
    };
    // By the liveness of the original.
    using Copies = std::unordered_map<const Liveness*, Copy>;
    using Retarget = void (*)(void* reference, const Copies& copies);

    static bool Tracking() noexcept { return t_current != nullptr; }
    // A copy is under way: references that go away must be forgotten.
    static bool Pending() noexcept { return t_pending != nullptr; }
    static void Track(void* reference, Retarget retarget)
    {
        if (t_current) t_current->m_references[reference] = retarget;
    }
    static void Forget(void* reference) noexcept
    {
        for (ReferenceRemap* remap = t_pending; remap; remap = remap->m_outerPending)
            remap->m_references.erase(reference);
    }

    ReferenceRemap() : m_outerPending(t_pending) { t_pending = this; }
    ~ReferenceRemap() { t_pending = m_outerPending; }
    ReferenceRemap(const ReferenceRemap&) = delete;
    ReferenceRemap& operator=(const ReferenceRemap&) = delete;

    // Runs copy with tracking on this thread.
    template <typename F> auto Tracking(F&& copy)
    {
        ReferenceRemap* outer = t_current;
        t_current = this;
        struct Restore
        {
            ReferenceRemap* outer;
            ~Restore() { t_current = outer; }
        } restore{outer};
        return copy();
    }
    void Map(const Object* original, Object* copy);
    // Points every tracked reference to an original at its copy.
    void Apply();

private:
    static inline thread_local ReferenceRemap* t_current = nullptr;
    static inline thread_local ReferenceRemap* t_pending = nullptr;
    ReferenceRemap* m_outerPending;
    std::unordered_map<void*, Retarget> m_references;
    Copies m_copies;
};
} // namespace detail

// Non-owning reference to an engine object. Reads as null once the object is destroyed;
// calling through a null Ref throws MissingReferenceException. A reference copied with an
// object by Instantiate that points into the copied tree points at the copy.
template <typename T> class Ref
{
public:
    Ref() { Track(); }
    Ref(std::nullptr_t) { Track(); }
    Ref(T* object) : m_object(object), m_liveness(object ? object->Liveness() : nullptr) { Track(); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : m_object(other.m_object), m_liveness(other.m_liveness) { Track(); }
    Ref(Ref&& other) noexcept : m_object(other.m_object), m_liveness(std::move(other.m_liveness))
    {
        other.m_object = nullptr;
        Track();
    }
    Ref& operator=(const Ref& other)
    {
        m_object = other.m_object;
        m_liveness = other.m_liveness;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept
    {
        m_object = other.m_object;
        m_liveness = std::move(other.m_liveness);
        other.m_object = nullptr;
        return *this;
    }
    ~Ref()
    {
        if (detail::ReferenceRemap::Pending()) detail::ReferenceRemap::Forget(this);
    }

    T* Get() const { return m_liveness && m_liveness->alive ? m_object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Track()
    {
        if (detail::ReferenceRemap::Tracking()) detail::ReferenceRemap::Track(this, &Retarget);
    }
    // The copy has the original's type, so the referenced part sits at the same offset in it;
    // T need not be complete here.
    static void Retarget(void* reference, const detail::ReferenceRemap::Copies& copies)
    {
        auto& self = *static_cast<Ref*>(reference);
        if (!self.m_object || !self.m_liveness) return;
        const auto found = copies.find(self.m_liveness.get());
        if (found == copies.end()) return;
        const auto offset = reinterpret_cast<const char*>(self.m_object) -
                            reinterpret_cast<const char*>(found->second.original);
        self.m_object = reinterpret_cast<T*>(reinterpret_cast<char*>(found->second.copy) + offset);
        self.m_liveness = found->second.copy->Liveness();
    }

    T& Checked() const
    {
        T* object = Get();
        if (!object)
            throw MissingReferenceException(
                "The object of type referenced has been destroyed or was never set");
        return *object;
    }

    T* m_object = nullptr;
    std::shared_ptr<detail::Liveness> m_liveness;
};

} // namespace engine
