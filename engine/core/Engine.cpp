/*
 * Runs the frame loop and owns the life of the objects, behaviours and systems in it. Tick sets
 * the time, then calls starts, fixed steps, updates, invokes, routines and late updates in a fixed
 * order and carries out the destroys near the end. Behaviours join call lists sorted by
 * registration number, where one bit each says whether they are enabled and started; the
 * activation and start code keeps those bits current. Destroying runs the callbacks and marks
 * things dead, while Compact frees the memory at the end of the frame, so raw pointers stay
 * readable until then.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <mutex>
#include <stdexcept>

namespace engine
{
namespace
{
std::mutex& ResetMutex()
{
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& ResetHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

void Engine::AddResetHook(std::function<void()> hook)
{
    std::lock_guard lock(ResetMutex());
    ResetHooks().push_back(std::move(hook));
}

void Engine::RunResetHooks()
{
    std::vector<std::function<void()>> hooks;
    {
        // The hooks run on a copy, outside the lock: a hook may add another without a deadlock,
        // and the new one waits for the next run.
        std::lock_guard lock(ResetMutex());
        hooks = ResetHooks();
    }
    for (auto& hook : hooks)
        hook();
}

Engine::Engine(EngineOptions options) : m_options(std::move(options))
{
    if (s_instance) throw std::logic_error("An engine already exists in this process");
    if (m_options.dataDirectory.empty())
        m_options.dataDirectory = std::filesystem::current_path() / "profile";
    if (m_options.cacheDirectory.empty()) m_options.cacheDirectory = m_options.dataDirectory / "cache";
    if (m_options.resourcesDirectory.empty())
        m_options.resourcesDirectory = std::filesystem::current_path() / "resources";

    // From here on Engine::Instance() answers, so code called below can reach the engine, though
    // members made further down are still null.
    s_instance = this;
    Time::s_state = Time::State{};
    Time::SetFixedDeltaTime(m_options.fixedDeltaTime);
    m_routines = std::make_unique<RoutineScheduler>();
    m_assets = std::make_unique<ResourceRegistry>(m_options.resourcesDirectory);
    m_scenes = std::make_unique<SceneManager>(*this);
    Application::Reset(m_options.dataDirectory, m_options.cacheDirectory);
    Screen::Reset();
    Random::InitState(0); // every engine starts from the same sequence
    // Needs Application::Reset first: persistentDataPath takes its folder from there and creates
    // it for the store.
    m_prefs = std::make_unique<PreferenceStore>(Application::persistentDataPath() / "prefs.db");
    PreferenceStore::SetCurrent(m_prefs.get());
    RunResetHooks();
}

Engine::~Engine()
{
    m_tearingDown = true;
    // Quit callbacks run while everything still stands, unless the quit was delivered earlier.
    if (!m_quitDelivered) DeliverQuit();
    // Children go with their roots; walk a copy since destroying edits the list.
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        GameObject* go = m_objects[i].get();
        if (go && go->IsAlive() && !go->transform()->parent()) DestroyGameObjectNow(go);
    }
    // What is freed first may still use what goes later: objects end before the systems, the
    // preference store stays until both are gone, and Engine::Instance() answers until all of them
    // are.
    m_routines->DestroyAll();
    m_objects.clear();
    m_systemsSnapshot = std::make_shared<const std::vector<EngineSystem*>>();
    m_systems.clear();
    m_systemSlots.clear();
    m_scenes.reset();
    PreferenceStore::SetCurrent(nullptr);
    m_prefs.reset();
    Application::Shutdown();
    s_instance = nullptr;
    RunResetHooks();
}

Engine& Engine::Instance()
{
    if (!s_instance) throw std::logic_error("No engine exists; create an engine::Engine first");
    return *s_instance;
}

void Engine::ReportFailure(const Component* source, const char* what, const char* message)
{
    if (source)
        Log::Error("Exception in ", source->TypeName(), ".", what, " on '",
                   source->gameObject() ? source->gameObject()->name() : std::string("?"), "': ", message);
    else
        Log::Error("Exception in ", what, ": ", message);
}

namespace
{
// Systems may be created by the callbacks a system runs: the walk holds the list it began with,
// which adding a system replaces rather than changes.
void RunSystems(std::shared_ptr<const std::vector<EngineSystem*>> systems, void (EngineSystem::*call)())
{
    for (EngineSystem* s : *systems)
        (s->*call)();
}
} // namespace

namespace detail
{
std::size_t NextSystemSlot()
{
    // Counted per process, not per engine, so a slot number kept by a caller holds for later
    // engines too. An engine's table may therefore have gaps, which AddSystem fills with null.
    static std::atomic<std::size_t> next{0};
    return next++;
}
} // namespace detail

void Engine::AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system)
{
    if (slot >= m_systemSlots.size()) m_systemSlots.resize(slot + 1, nullptr);
    m_systemSlots[slot] = system.get();
    // upper_bound places a system after those of equal order, so equals run in the order they were
    // added: a new 0 among -50, 0 and 10 goes between 0 and 10.
    auto pos = std::upper_bound(m_systems.begin(), m_systems.end(), system->Order(),
                                [](int order, const auto& s) { return order < s->Order(); });
    m_systems.insert(pos, std::move(system));
    // A fresh list each time, never a change to the old one: a RunSystems under way keeps its own,
    // and the new system joins with the next call.
    auto snapshot = std::make_shared<std::vector<EngineSystem*>>();
    snapshot->reserve(m_systems.size());
    for (const auto& s : m_systems)
        snapshot->push_back(s.get());
    m_systemsSnapshot = std::move(snapshot);
}

size_t Engine::GameObjectCount() const
{
    size_t n = 0;
    ForEachGameObject([&](GameObject*) { ++n; });
    return n;
}

// ---- frame loop ----

void Engine::Tick(float dt)
{
    if (dt < 0.f) dt = 0.f;
    auto& t = Time::s_state;
    m_inFrame = true;
    // The cap applies to game time and not to the unscaled clocks, and a maximum of zero or less
    // means no cap. With dt 0.5, a maximum of 0.1 and time scale 2, deltaTime is 0.2 and
    // unscaledDeltaTime 0.5.
    const double clamped = std::min<double>(dt, t.maximumDeltaTime > 0 ? t.maximumDeltaTime : dt);
    t.unscaledDeltaTime = dt;
    t.deltaTime = clamped * t.timeScale;
    // The first frame has no past to blend with. Later, 0.016 followed by a frame of 0.036 gives
    // 0.0128 + 0.0072 = 0.02.
    t.smoothDeltaTime = t.frameCount == 0 ? t.deltaTime : t.smoothDeltaTime * 0.8 + t.deltaTime * 0.2;
    t.unscaledTime += dt;
    t.realtime += dt;
    t.time += t.deltaTime;
    ++t.frameCount;

    // The times above must be set by now, as systems read them in OnFrameStart; the audio clock
    // does.
    m_scenes->ProcessFrameStart();
    WebRequest::DispatchCompleted();
    RunSystems(m_systemsSnapshot, &EngineSystem::OnFrameStart);

    // Fixed steps catch up with scaled time, at most as many as maximumDeltaTime allows.
    t.fixedAccumulator += t.deltaTime;
    const double fixed = t.fixedDeltaTime;
    int steps = 0;
    // Adding 0.5 rounds to the nearest count, as 0.1 / 0.02 may come out just under 5. At least
    // one step is allowed, so a small maximum cannot stop fixed time.
    const int maxSteps = std::max(1, static_cast<int>(t.maximumDeltaTime / fixed + 0.5));
    // The tolerance keeps rounding in the sum from putting a due step off to the next frame.
    while (t.fixedAccumulator + 1e-9 >= fixed && steps < maxSteps)
    {
        t.fixedAccumulator -= fixed;
        t.fixedTime += fixed;
        ++steps;
        t.inFixedStep = true;
        // Repeated in each step, so that what the last step created has its Start before its first
        // FixedUpdate.
        RunStarts();
        RunStarted<&Behaviour::FixedUpdate>(m_fixedUpdaters, "FixedUpdate");
        RunSystems(m_systemsSnapshot, &EngineSystem::OnFixedStep);
        m_routines->RunFixedUpdate();
        t.inFixedStep = false;
    }
    if (steps == maxSteps && t.fixedAccumulator > fixed)
        t.fixedAccumulator = 0; // drop what cannot be caught up rather than spiral

    RunStarts();
    RunStarted<&Behaviour::Update>(m_updaters, "Update");
    RunInvokes();
    m_routines->RunUpdate();
    RunSystems(m_systemsSnapshot, &EngineSystem::OnUpdate);

    RunStarted<&Behaviour::LateUpdate>(m_lateUpdaters, "LateUpdate");
    RunSystems(m_systemsSnapshot, &EngineSystem::OnLateUpdate);

    m_routines->RunEndOfFrame();
    RunSystems(m_systemsSnapshot, &EngineSystem::OnFrameEnd);
    m_scenes->ProcessFrameEnd();
    ProcessDestroys();
    // A quit asked for during the frame waits until here, when the frame's callbacks are over and
    // what was destroyed in it is gone.
    if (m_quitRequested && !m_quitDelivered) DeliverQuit();
    m_inFrame = false;
}

// Calls `Callback` on every started, enabled behaviour. Behaviours added meanwhile wait for the
// next frame, as they have not started yet; one enabled or disabled by an earlier callback is seen
// when its turn comes, as its bit is read then.
template <void (Behaviour::*Callback)()> void Engine::RunStarted(const CallList& list, const char* what)
{
    // Taken once, so entries added by callbacks fall outside the walk. Entries move only in
    // Compact, which Tick reaches after the walks, so an index stays good throughout.
    const size_t n = list.entries.size();
    const size_t words = (n + 63) / 64;
    for (size_t w = 0; w < words; ++w)
    {
        // The word's bits are taken once and read again only after a callback changed the list.
        const std::uint64_t below =
            n - w * 64 >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (n - w * 64)) - 1;
        // With 70 entries the second word has below = 63, its lowest six bits. A full word is
        // treated apart because shifting by 64 is undefined.
        std::uint64_t bits = list.running[w] & below;
        std::uint64_t changes = list.changes;
        while (bits != 0)
        {
            const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
            Behaviour* b = list.entries[w * 64 + bit];
            try
            {
                (b->*Callback)();
            }
            catch (const std::exception& e)
            {
                ReportFailure(b, what, e.what());
            }
            if (list.changes == changes)
            {
                bits &= bits - 1;
                continue;
            }
            changes = list.changes;
            // Only bits above the one just served are read again, so nobody is called twice; after
            // bit 5 the mask starts at bit 6.
            bits = bit == 63 ? 0 : list.running[w] & below & (~std::uint64_t{0} << (bit + 1));
        }
    }
}

void Engine::RunFrames(int frames, float dt)
{
    for (int i = 0; i < frames && !m_quitDelivered; ++i)
        Tick(dt);
}

void Engine::RunSeconds(double seconds, float dt)
{
    // Measured in unscaled time, so the time scale has no effect; dt must be above zero for the
    // loop to end. One second in steps of 0.25 makes 4 frames, and the 1e-9 keeps rounding from
    // adding a fifth.
    const double end = Time::s_state.unscaledTime + seconds - 1e-9;
    while (Time::s_state.unscaledTime < end && !m_quitDelivered)
        Tick(dt);
}

void Engine::RunStarts()
{
    // Starts may create behaviours that want starting too; a few rounds settle it.
    for (int round = 0; round < 8 && !m_pendingStart.empty(); ++round)
    {
        auto pending = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : pending)
        {
            Behaviour* b = ref.Get();
            // A behaviour disabled before its start is dropped here; ActivateComponent queues it
            // again when it is enabled. One queued twice is stopped by m_started.
            if (!b || b->m_started || !b->m_enableCalled) continue;
            // Set before the call, so a Start that switches its own behaviour off and on does not
            // queue it for starting again.
            b->m_started = true;
            NoteRunning(b);
            Guard(b, "Start", [&] { b->Start(); });
        }
    }
}

void Engine::RunInvokes()
{
    if (m_invokes.empty()) return;
    const double now = Time::s_state.time;
    // Invokes added by the actions lie past this count and wait for the next frame.
    const size_t count = m_invokes.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (m_invokes[i].cancelled || now + 1e-9 < m_invokes[i].at) continue;
        Behaviour* host = m_invokes[i].host.Get();
        if (!host)
        {
            m_invokes[i].cancelled = true;
            continue;
        }
        auto action = m_invokes[i].action; // the call may add invokes and move the list
        // Settled before the call, so an action that cancels its own invoke has the last word. A
        // repeating one moves on from its due time and not from now, which avoids drift: due at
        // 1.0 with rate 0.5 and called at 1.1, it is next due at 1.5.
        if (m_invokes[i].rate > 0.f)
            m_invokes[i].at += m_invokes[i].rate;
        else
            m_invokes[i].cancelled = true;
        Guard(host, "Invoke", action);
    }
    std::erase_if(m_invokes, [](const PendingInvoke& p) { return p.cancelled; });
}

// ---- application lifecycle ----

void Engine::SetApplicationFocus(bool hasFocus)
{
    Application::SetFocused(hasFocus);
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (Behaviour* b = m_behaviours[i]; b->m_enableCalled)
            Guard(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
}

void Engine::SetApplicationPause(bool paused)
{
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (Behaviour* b = m_behaviours[i]; b->m_enableCalled)
            Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Engine::RequestQuit()
{
    m_quitRequested = true;
    // Inside a frame Tick delivers it at the end; outside there may be no further Tick, so it goes
    // out now.
    if (!m_inFrame) DeliverQuit();
}

void Engine::DeliverQuit()
{
    m_quitRequested = true;
    m_quitDelivered = true;
    // The callbacks come before the save, so preferences they set are written too.
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (Behaviour* b = m_behaviours[i]; b->m_enableCalled)
            Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    // As a device does, the store is flushed when the application quits.
    m_prefs->Save();
}

// ---- objects ----

GameObject* Engine::Register(std::unique_ptr<GameObject> object)
{
    GameObject* raw = object.get();
    // Objects and behaviours draw from one rising counter, and appending in that order keeps the
    // lists sorted. The binary searches in the call lists and in EraseInOrder depend on it.
    raw->m_registration = ++m_registrations;
    m_objects.push_back(std::move(object));
    return raw;
}

void Engine::RegisterBehaviour(Behaviour* behaviour)
{
    behaviour->m_registered = true;
    behaviour->m_registration = ++m_registrations;
    m_behaviours.push_back(behaviour);
    // A behaviour joins only the lists of callbacks it has, with its bit clear until NoteRunning
    // sets it.
    if (behaviour->m_frameCallbacks & detail::kCallsUpdate) m_updaters.Add(behaviour);
    if (behaviour->m_frameCallbacks & detail::kCallsLateUpdate) m_lateUpdaters.Add(behaviour);
    if (behaviour->m_frameCallbacks & detail::kCallsFixedUpdate) m_fixedUpdaters.Add(behaviour);
}

// Must follow any change of m_enableCalled or m_started. Without a real change it returns early,
// which spares a running walk from reading its word again.
void Engine::NoteRunning(Behaviour* behaviour)
{
    const bool running = behaviour->m_enableCalled && behaviour->m_started;
    if (running == behaviour->m_running || !behaviour->m_registered) return;
    behaviour->m_running = running;
    if (behaviour->m_frameCallbacks & detail::kCallsUpdate) m_updaters.SetRunning(behaviour, running);
    if (behaviour->m_frameCallbacks & detail::kCallsLateUpdate) m_lateUpdaters.SetRunning(behaviour, running);
    if (behaviour->m_frameCallbacks & detail::kCallsFixedUpdate)
        m_fixedUpdaters.SetRunning(behaviour, running);
}

// ---- call lists ----

bool Engine::ByRegistration(const Behaviour* a, const Behaviour* b)
{
    return a->m_registration < b->m_registration;
}

void Engine::CallList::Add(Behaviour* behaviour)
{
    if (entries.size() % 64 == 0) running.push_back(0);
    entries.push_back(behaviour);
    ++changes;
}

void Engine::CallList::SetRunning(const Behaviour* behaviour, bool run)
{
    const auto it = std::lower_bound(entries.begin(), entries.end(), behaviour, ByRegistration);
    if (it == entries.end() || *it != behaviour) return;
    const auto i = static_cast<size_t>(it - entries.begin());
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (run)
        running[i / 64] |= bit;
    else
        running[i / 64] &= ~bit;
    ++changes;
}

void Engine::CallList::Erase(const std::vector<Behaviour*>& dead)
{
    if (dead.empty()) return;
    // Entries before the first dead one stay where they are; the rest move down over the dead,
    // their bits with them. Both lists are in registration order, so one walk pairs them.
    auto first = std::lower_bound(entries.begin(), entries.end(), dead.front(), ByRegistration);
    size_t kept = static_cast<size_t>(first - entries.begin());
    size_t d = 0;
    for (size_t i = kept; i < entries.size(); ++i)
    {
        Behaviour* b = entries[i];
        while (d < dead.size() && dead[d]->m_registration < b->m_registration)
            ++d;
        if (d < dead.size() && dead[d] == b) continue;
        // Read before anything is written: kept never passes i, so no bit is overwritten that is
        // still to be read. With entry 1 of 0 to 3 dead, entries 2 and 3 move to 1 and 2.
        const bool run = (running[i / 64] >> (i % 64)) & 1;
        entries[kept] = b;
        const std::uint64_t bit = std::uint64_t{1} << (kept % 64);
        if (run)
            running[kept / 64] |= bit;
        else
            running[kept / 64] &= ~bit;
        ++kept;
    }
    entries.resize(kept);
    running.resize((kept + 63) / 64);
    ++changes;
    // Add does not clear the bit of a new entry, so a stale one left here would have the next
    // behaviour called before its Start.
    if (kept % 64 != 0) running.back() &= ~(~std::uint64_t{0} << (kept % 64));
}

void Engine::ActivateComponent(Component* component)
{
    if (m_activationDepth > 0)
    {
        m_pendingActivation.emplace_back(component);
        return;
    }
    GameObject* go = component->gameObject();
    if (!component->IsAlive() || !go || !go->activeInHierarchy() || component->IsDestroyRequested()) return;
    if (!component->m_awoken)
    {
        component->m_awoken = true;
        Guard(component, "Awake", [&] { component->Awake(); });
    }
    auto* b = detail::ComponentAs<Behaviour>(component);
    // Checked after Awake, which may have destroyed or disabled the behaviour, or already had it
    // enabled.
    if (!b || !b->IsAlive() || !b->m_enabled || b->m_enableCalled || !go->activeInHierarchy()) return;
    // Set ahead of OnEnable, so that a disable from within it finds the flag and is answered with
    // OnDisable.
    b->m_enableCalled = true;
    NoteRunning(b);
    Guard(b, "OnEnable", [&] { b->OnEnable(); });
    if (!b->m_started) m_pendingStart.emplace_back(b);
}

void Engine::DeactivateComponent(Component* component)
{
    auto* b = detail::ComponentAs<Behaviour>(component);
    if (!b || !b->m_enableCalled) return;
    // OnDisable goes only to behaviours that had OnEnable, once each time. m_started stays set, so
    // enabling again brings back the updates without a second Start.
    b->m_enableCalled = false;
    NoteRunning(b);
    m_routines->StopAll(b);
    Guard(b, "OnDisable", [&] { b->OnDisable(); });
}

void Engine::EndActivationBatch()
{
    // Nested batches count; the outermost end does the work, with the depth already at zero, or
    // ActivateComponent would put the components off again.
    if (m_activationDepth == 0 || --m_activationDepth > 0) return;
    auto pending = std::move(m_pendingActivation);
    m_pendingActivation.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get()) ActivateComponent(c);
}

void Engine::Destroy(Object* object, float delay)
{
    if (!object || !object->IsAlive()) return;
    if (delay > 0.f)
    {
        // Not marked yet: the object lives on unchanged until its time, counted in scaled game
        // time, so a time scale of zero holds it back.
        m_timedDestroys.push_back({Ref<Object>(object), Time::s_state.time + delay});
        return;
    }
    if (object->IsDestroyRequested()) return;
    if (dynamic_cast<Transform*>(object))
    {
        Log::Error("Destroying a Transform is not allowed; destroy its game object instead");
        return;
    }
    object->MarkDestroyRequested();
    ++detail::activityRevision;
    m_destroyQueue.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object)
{
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
    // The memory goes at the frame's end, so pointers held by running code stay valid.
}

void Engine::ProcessDestroys()
{
    if (!m_timedDestroys.empty())
    {
        const double now = Time::s_state.time;
        for (auto& td : m_timedDestroys)
            if (Object* o = td.object.Get(); o && now + 1e-9 >= td.at)
            {
                // Only queues the object; its callbacks run in the loop below, so nothing is added
                // to m_timedDestroys during this walk.
                Destroy(o);
                td.object = nullptr;
            }
        std::erase_if(m_timedDestroys, [](const TimedDestroy& td) { return !td.object; });
    }
    // Destroy callbacks may destroy more; keep going until the queue is empty.
    while (!m_destroyQueue.empty())
    {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : queue)
        {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    Compact();
}

void Engine::DestroyGameObjectNow(GameObject* root)
{
    if (!root->IsAlive()) return;
    // Collect the tree first: callbacks must not see a half-torn hierarchy.
    std::vector<GameObject*> tree;
    tree.push_back(root);
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform()->children())
            tree.push_back(child->gameObject());
    // Marked before the first callback, so a Destroy called on one of these objects from OnDisable
    // or OnDestroy is ignored.
    for (GameObject* go : tree)
        go->MarkDestroyRequested();
    ++detail::activityRevision;
    // The whole tree gets OnDisable before the first OnDestroy; components are walked by index
    // because a callback may add some.
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->m_components.size(); ++i)
            DeactivateComponent(go->m_components[i].get());
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->m_components.size(); ++i)
        {
            Component* c = go->m_components[i].get();
            if (c->m_awoken) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    // Taken from the parent before the tree is marked dead, so a living parent keeps no dead
    // child.
    root->transform()->DetachFromParent();
    for (GameObject* go : tree)
    {
        for (auto& c : go->m_components)
        {
            c->MarkDead();
            if (auto* b = detail::ComponentAs<Behaviour>(c.get())) m_deadBehaviours.push_back(b);
        }
        go->MarkDead();
        m_deadObjects.push_back(go);
    }
    ++detail::hierarchyRevision;
    // Release the memory only at compaction so that raw pointers held during this frame's
    // callbacks stay valid until the frame ends.
    m_needsCompact = true;
}

void Engine::DestroyComponentNow(Component* component)
{
    if (!component->IsAlive()) return;
    if (dynamic_cast<Transform*>(component)) return;
    component->MarkDestroyRequested();
    ++detail::activityRevision;
    DeactivateComponent(component);
    if (component->m_awoken) Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
    component->MarkDead();
    ++detail::hierarchyRevision;
    if (auto* b = detail::ComponentAs<Behaviour>(component)) m_deadBehaviours.push_back(b);
    m_lostComponents.push_back(component->gameObject());
    m_needsCompact = true;
}

// Drops from `list` the entries in `dead`, both in the order of their m_registration (`dead` may
// repeat an entry); `drop` is handed each entry dropped before the list closes over it.
template <typename Entry, typename Dead, typename Drop>
void Engine::EraseInOrder(std::vector<Entry>& list, const std::vector<Dead*>& dead, Drop&& drop)
{
    if (dead.empty()) return;
    const std::uint64_t firstDead = dead.front()->m_registration;
    // Reads the entries it meets, so the list may hold no null. With 3, 5, 8, 9 and dead 5, 5, the
    // walk begins at 5, drops it, and moves 8 and 9 down.
    auto it = std::lower_bound(list.begin(), list.end(), firstDead,
                               [](const Entry& e, std::uint64_t key)
                               { return std::to_address(e)->m_registration < key; });
    auto kept = it;
    size_t d = 0;
    for (; it != list.end(); ++it)
    {
        const auto* entry = std::to_address(*it);
        while (d < dead.size() && dead[d]->m_registration < entry->m_registration)
            ++d;
        if (d < dead.size() && dead[d] == entry)
        {
            drop(*it);
            continue;
        }
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    list.erase(kept, list.end());
}

void Engine::Compact()
{
    if (!m_needsCompact) return;
    // Cleared first, so a request made by a destructor below survives for the next frame.
    m_needsCompact = false;
    // Dead objects keep their memory until here, so the lists can be read safely. Objects
    // without behaviours (meshes, colliders) die often; the behaviour lists need no pass then.
    // Everything that died is on the dead lists, and the lists keep the order things joined in: a
    // walk from the first dead entry pairs them, and what came before it is not read.
    if (!m_deadBehaviours.empty())
    {
        // Things die in any order, so the list is sorted to match the others. This pass has to
        // precede the freeing below, as it reads the registration numbers of the dead.
        std::sort(m_deadBehaviours.begin(), m_deadBehaviours.end(), ByRegistration);
        EraseInOrder(m_behaviours, m_deadBehaviours, [](Behaviour*&) {});
        m_updaters.Erase(m_deadBehaviours);
        m_lateUpdaters.Erase(m_deadBehaviours);
        m_fixedUpdaters.Erase(m_deadBehaviours);
        m_deadBehaviours.clear();
    }
    // Only objects that lost a component of their own need their list pruned; a destroyed
    // object goes whole with its components below. Its memory is still here, so reading
    // its liveness is safe.
    for (GameObject* go : m_lostComponents)
        if (go && go->IsAlive()) std::erase_if(go->m_components, [](const auto& c) { return !c->IsAlive(); });
    m_lostComponents.clear();
    if (!m_deadObjects.empty())
    {
        std::sort(m_deadObjects.begin(), m_deadObjects.end(),
                  [](const GameObject* a, const GameObject* b)
                  { return a->m_registration < b->m_registration; });
        // Freeing the dead objects runs their destructors, which may add to the lists: the dead
        // list is taken aside first and its room handed back afterwards, and the objects are
        // freed once m_objects is whole again.
        std::vector<GameObject*> dead;
        dead.swap(m_deadObjects);
        std::vector<std::unique_ptr<GameObject>> freed;
        freed.reserve(dead.size());
        EraseInOrder(m_objects, dead,
                     [&](std::unique_ptr<GameObject>& go) { freed.push_back(std::move(go)); });
        freed.clear();
        dead.clear();
        if (m_deadObjects.empty()) m_deadObjects.swap(dead);
    }
}

void Engine::DontDestroyOnLoad(GameObject* object)
{
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object)
        Log::Warning("DontDestroyOnLoad only works for root objects; applying it to '", root->name(), "'");
    std::vector<GameObject*> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
    {
        tree[i]->m_scene = SceneManager::kDontDestroyOnLoad;
        tree[i]->m_dontDestroyOnLoad = true;
        for (Transform* child : tree[i]->transform()->children())
            tree.push_back(child->gameObject());
    }
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays)
{
    if (!original || !original->IsAlive())
    {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    // Holds back Awake and OnEnable until the copy is complete, with its references mapped, its
    // name set and its parent in place.
    BeginActivationBatch();
    GameObject* copy;
    {
        detail::ReferenceRemap remap;
        // Built without a parent, so a copy meant for a place under the original does not get
        // copied itself.
        copy = CloneTree(original, nullptr, remap);
        // Waits for the whole tree, because a component may refer to an object copied after it.
        remap.Apply();
    }
    copy->SetName(original->name() + "(Clone)");
    if (parent)
    {
        if (worldPositionStays)
        {
            // The copy has only the original's local values so far; the world ones are set before
            // SetParent is told to keep them.
            copy->transform()->SetPosition(original->transform()->position());
            copy->transform()->SetRotation(original->transform()->rotation());
        }
        copy->transform()->SetParent(parent, worldPositionStays);
    }
    EndActivationBatch();
    return copy;
}

GameObject* Engine::CloneTree(const GameObject* original, Transform* parent, detail::ReferenceRemap& remap)
{
    GameObject* copy = GameObject::Create(original->name(), parent);
    remap.Map(original, copy);
    remap.Map(original->transform(), copy->transform());
    copy->SetTag(original->m_tag);
    copy->m_layer = original->m_layer;
    copy->SetActive(original->activeSelf());
    Transform* t = copy->transform();
    t->SetLocalPosition(original->transform()->m_localPosition);
    t->SetLocalRotation(original->transform()->m_localRotation);
    t->SetLocalScale(original->transform()->m_localScale);
    for (const auto& c : original->m_components)
    {
        // GameObject::Create has already given the copy its transform; dead components may still
        // wait in the list for Compact.
        if (c.get() == original->transform() || !c->IsAlive()) continue;
        auto clone = remap.Tracking([&] { return c->CloneComponent(); });
        if (!clone)
        {
            Log::Warning("Instantiate: the copy of \"", original->name(), "\" has no ", c->TypeName(),
                         ": that component type cannot be copied");
            continue;
        }
        remap.Map(c.get(), clone.get());
        copy->Attach(std::move(clone));
    }
    for (Transform* child : original->transform()->children())
        CloneTree(child->gameObject(), t, remap);
    return copy;
}

} // namespace engine
