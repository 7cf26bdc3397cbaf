#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Behaviour;
class Component;
class RoutineScheduler;
class SceneManager;
class ResourceRegistry;
class PreferenceStore;

struct EngineOptions
{
    std::filesystem::path dataDirectory;      // persistent; default: ./profile
    std::filesystem::path cacheDirectory;     // temporary; default: <data>/cache
    std::filesystem::path resourcesDirectory; // packaged resources
    float fixedDeltaTime = 0.02f;
};

// A service of the engine that works at fixed points of the frame (input, physics,
// animation, audio ...). Systems are created on first use and run in Order().
class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void OnFrameStart() {} // time has advanced; before fixed steps and Update
    virtual void OnFixedStep() {}  // after each FixedUpdate pass
    virtual void OnUpdate() {}     // after Update and routines, before LateUpdate
    virtual void OnLateUpdate() {} // after LateUpdate
    virtual void OnFrameEnd() {}   // after end-of-frame routines, before destroys
};

namespace detail
{
// A dense number per system type, so that finding a system, which input and every other
// service do many times a frame, is an index rather than a hash of the type's name.
std::size_t NextSystemSlot();
template <typename T> std::size_t SystemSlot()
{
    static const std::size_t slot = NextSystemSlot();
    return slot;
}
} // namespace detail

// The one engine of the process: owns every game object, runs the frame loop and
// delivers the lifecycle callbacks. Construct one to start, destroy it to tear down.
class Engine
{
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no engine exists.
    static Engine& Instance();
    static Engine* TryInstance() { return s_instance; }

    // Statics of higher layers (singleton instances and the like) register a reset so that
    // every new engine starts clean. Hooks run when an engine is created and destroyed.
    static void AddResetHook(std::function<void()> hook);

    // One frame of `dt` seconds of real time: time, input, fixed steps, Start, Update,
    // routines, LateUpdate, end of frame, deferred destroys.
    void Tick(float dt);
    void RunFrames(int frames, float dt);
    // Runs frames of `dt` until `seconds` of unscaled time have passed.
    void RunSeconds(double seconds, float dt);
    bool InFrame() const { return m_inFrame; }

    // Application lifecycle, delivered to every active behaviour.
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    // Quit is delivered at the end of the current frame (at once outside a frame).
    void RequestQuit();
    bool QuitRequested() const { return m_quitRequested; }
    bool HasQuit() const { return m_quitDelivered; }

    RoutineScheduler& Routines() { return *m_routines; }
    SceneManager& Scenes() { return *m_scenes; }
    ResourceRegistry& Assets() { return *m_assets; }
    // The key-value preference store of the profile (<data dir>/prefs.db).
    PreferenceStore& Prefs() { return *m_prefs; }
    const EngineOptions& Options() const { return m_options; }

    template <typename T> T& System()
    {
        const std::size_t slot = detail::SystemSlot<T>();
        if (slot < m_systemSlots.size() && m_systemSlots[slot]) return static_cast<T&>(*m_systemSlots[slot]);
        auto system = std::make_unique<T>();
        T& ref = *system;
        AddSystem(slot, std::move(system));
        return ref;
    }
    template <typename T> T* TryGetSystem() const
    {
        const std::size_t slot = detail::SystemSlot<T>();
        return slot < m_systemSlots.size() ? static_cast<T*>(m_systemSlots[slot]) : nullptr;
    }

    // Object operations (also reachable through the free functions below).
    void Destroy(Object* object, float delay = 0.f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                            bool worldPositionStays = false);

    // Every live game object, in creation order.
    template <typename F> void ForEachGameObject(F&& f) const
    {
        for (size_t i = 0; i < m_objects.size(); ++i)
            if (GameObject* go = m_objects[i].get(); go && go->IsAlive()) f(go);
    }
    // The first live game object, in creation order, for which `f` returns true; the walk stops
    // there.
    template <typename F> GameObject* FindGameObject(F&& f) const
    {
        for (size_t i = 0; i < m_objects.size(); ++i)
            if (GameObject* go = m_objects[i].get(); go && go->IsAlive() && f(go)) return go;
        return nullptr;
    }
    size_t GameObjectCount() const;

    // While a batch is open, Awake and OnEnable of new or activated components wait until
    // it closes; scenes and prefabs are built inside one so that callbacks see them whole.
    void BeginActivationBatch() { ++m_activationDepth; }
    void EndActivationBatch();

    // Calls `f` and contains what it throws, logging `what` with the failure.
    template <typename F> static void Guard(const Component* source, const char* what, F&& f)
    {
        try
        {
            f();
        }
        catch (const std::exception& e)
        {
            ReportFailure(source, what, e.what());
        }
        catch (...)
        {
            ReportFailure(source, what, "unknown exception");
        }
    }
    static void ReportFailure(const Component* source, const char* what, const char* message);

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;

    struct PendingInvoke
    {
        Ref<Behaviour> host;
        std::string name;
        std::function<void()> action;
        double at;
        float rate;
        bool cancelled = false;
    };
    struct TimedDestroy
    {
        Ref<Object> object;
        double at;
    };
    // The behaviours whose type has one frame callback, in the order they joined (so by
    // Behaviour::m_registration). Most of them sit on inactive objects: a bit per entry, set while
    // its behaviour runs (OnEnable ran and Start was called), lets a frame visit only those.
    struct CallList
    {
        std::vector<Behaviour*> entries;
        std::vector<std::uint64_t> running; // bit i of word i / 64: entries[i] runs
        std::uint64_t changes = 0;          // moves with every change of either

        void Add(Behaviour* behaviour);
        void SetRunning(const Behaviour* behaviour, bool running);
        // Drops the entries in `dead` (sorted by registration), keeping the others' bits.
        void Erase(const std::vector<Behaviour*>& dead);
    };

    GameObject* Register(std::unique_ptr<GameObject> object);
    void RegisterBehaviour(Behaviour* behaviour);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void RunStarts();
    // Calls `Callback` on every running behaviour of the list, in its order.
    template <void (Behaviour::*Callback)()> void RunStarted(const CallList& list, const char* what);
    // After a change of whether `behaviour` runs: sets its bits in the call lists.
    void NoteRunning(Behaviour* behaviour);
    void RunInvokes();
    void ProcessDestroys();
    void Compact();
    static bool ByRegistration(const Behaviour* a, const Behaviour* b);
    // Drops dead entries from a list kept in the order its entries joined.
    template <typename Entry, typename Dead, typename Drop>
    static void EraseInOrder(std::vector<Entry>& list, const std::vector<Dead*>& dead, Drop&& drop);
    void DeliverQuit();
    void AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system);
    GameObject* CloneTree(const GameObject* original, Transform* parent, detail::ReferenceRemap& remap);
    static void RunResetHooks();

    static inline Engine* s_instance = nullptr;

    EngineOptions m_options;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_behaviours; // in the order they joined
    CallList m_updaters;
    CallList m_lateUpdaters;
    CallList m_fixedUpdaters;
    std::uint64_t m_registrations = 0; // the last registration number handed out
    std::vector<Ref<Behaviour>> m_pendingStart;
    std::vector<Ref<Object>> m_destroyQueue;
    std::vector<TimedDestroy> m_timedDestroys;
    std::vector<PendingInvoke> m_invokes;
    std::vector<Ref<Component>> m_pendingActivation;
    std::vector<GameObject*>
        m_lostComponents; // live objects with a component destroyed since the last Compact
    // What died since the last Compact. The lists drop these by address, so that compaction reads
    // the lists alone rather than every object they point to.
    std::vector<GameObject*> m_deadObjects;
    std::vector<Behaviour*> m_deadBehaviours;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::vector<EngineSystem*> m_systemSlots; // by detail::SystemSlot
    // m_systems as plain pointers, replaced whole when a system is added, so that a walk holds its
    // own copy without building one each time.
    std::shared_ptr<const std::vector<EngineSystem*>> m_systemsSnapshot =
        std::make_shared<const std::vector<EngineSystem*>>();
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<ResourceRegistry> m_assets;
    std::unique_ptr<PreferenceStore> m_prefs;
    int m_activationDepth = 0;
    bool m_inFrame = false;
    bool m_needsCompact = false;
    bool m_quitRequested = false;
    bool m_quitDelivered = false;
    bool m_tearingDown = false;
};

// The engine's object operations as free functions, as game code calls them.
inline void Destroy(Object* object, float delay = 0.f)
{
    Engine::Instance().Destroy(object, delay);
}
inline void DestroyImmediate(Object* object)
{
    Engine::Instance().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject* object)
{
    Engine::Instance().DontDestroyOnLoad(object);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false)
{
    return Engine::Instance().Instantiate(original, parent, worldPositionStays);
}

template <typename T> T* FindObjectOfType(bool includeInactive = false)
{
    T* found = nullptr;
    Engine::Instance().FindGameObject(
        [&](GameObject* go)
        {
            if (!includeInactive && !go->activeInHierarchy()) return false;
            found = go->GetComponent<T>();
            return found != nullptr;
        });
    return found;
}

template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> out;
    Engine::Instance().ForEachGameObject(
        [&](GameObject* go)
        {
            if (!includeInactive && !go->activeInHierarchy()) return;
            for (T* t : go->GetComponents<T>())
                out.push_back(t);
        });
    return out;
}

} // namespace engine
