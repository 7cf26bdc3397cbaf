/*
 * Keeps the registry of scene builders and loads, unloads and tracks the scenes made from them. A
 * scene must be registered by name before it can be loaded. LoadScene acts at once outside a frame
 * and otherwise waits for ProcessFrameEnd, while the async calls queue work that ProcessFrameStart
 * carries out. Loads of both kinds end in Perform, which runs the builder while m_building sends
 * new objects to the scene. A Scene is just a handle looked up in the manager, so it may outlive
 * what it names.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{
struct Registered
{
    SceneManager::Builder builder;
    int loadFrames;
    int buildIndex;
};
// Built on first use, so code that registers scenes during static initialisation does not depend
// on the order in which source files are initialised.
std::map<std::string, Registered>& Registry()
{
    static std::map<std::string, Registered> registry;
    return registry;
}
int& NextBuildIndex()
{
    static int next = 0;
    return next;
}
std::vector<std::function<void()>>& BeforeFirstLoadHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
// Lets Scene::name return a reference even when the handle finds no scene.
const std::string kEmpty;
} // namespace

// ---- Scene ----

bool Scene::IsValid() const
{
    return m_handle != 0 && SceneManager::Get().Find(m_handle) != nullptr;
}

const std::string& Scene::name() const
{
    const auto* data = SceneManager::Get().Find(m_handle);
    return data ? data->name : kEmpty;
}

bool Scene::isLoaded() const
{
    const auto* data = SceneManager::Get().Find(m_handle);
    return data && data->loaded;
}

int Scene::buildIndex() const
{
    const auto* data = SceneManager::Get().Find(m_handle);
    // Also -1 for the implicit "Untitled" scene, which has no registration.
    return data ? data->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    if (m_handle == 0) return roots;
    Engine::Instance().ForEachGameObject(
        [&](GameObject* go)
        {
            // Objects awaiting destruction are left out, though they may still belong to the
            // scene.
            if (!go->transform()->parent() && go->sceneHandle() == m_handle && !go->IsDestroyRequested())
                roots.push_back(go);
        });
    return roots;
}

// ---- registration ----

SceneManager& SceneManager::Get()
{
    return Engine::Instance().Scenes();
}

void SceneManager::Register(const std::string& name, Builder builder, int loadFrames)
{
    auto& registry = Registry();
    auto it = registry.find(name);
    // Registering a name again replaces its builder but keeps its index. After Unregister the name
    // gets a fresh one, as indices are not reused.
    const int index = it != registry.end() ? it->second.buildIndex : NextBuildIndex()++;
    // At least one loading frame, which also keeps the progress division in ProcessFrameStart away
    // from zero.
    registry[name] = Registered{std::move(builder), std::max(1, loadFrames), index};
}

void SceneManager::Unregister(const std::string& name)
{
    Registry().erase(name);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return Registry().count(name) > 0;
}

std::vector<std::string> SceneManager::RegisteredNames()
{
    std::vector<std::pair<int, std::string>> ordered;
    for (const auto& [name, registered] : Registry())
        ordered.emplace_back(registered.buildIndex, name);
    // The map yields names alphabetically; sorting the pairs puts them in order of build index.
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> names;
    for (auto& entry : ordered)
        names.push_back(std::move(entry.second));
    return names;
}

void SceneManager::AddBeforeFirstSceneLoad(std::function<void()> hook)
{
    BeforeFirstLoadHooks().push_back(std::move(hook));
}

SceneManager::SceneManager(Engine& engine) : m_engine(engine) {}

SceneManager::~SceneManager() = default;

const SceneManager::SceneData* SceneManager::Find(int handle) const
{
    // This scene lives outside m_scenes, so sceneCount, GetSceneAt and the unloading in Perform do
    // not meet it.
    if (handle == kDontDestroyOnLoad) return &m_dontDestroy;
    for (const auto& s : m_scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

int SceneManager::SceneForNewObject() const
{
    // While a builder runs, its objects go to the scene being built even if another scene is
    // active.
    if (m_building) return m_building;
    if (m_active == 0)
    {
        // Objects made before any scene loads live in an implicit first scene.
        auto& self = const_cast<SceneManager&>(*this);
        self.m_scenes.push_back(SceneData{self.m_nextHandle++, "Untitled", -1, true});
        self.m_active = self.m_scenes.back().handle;
    }
    return m_active;
}

void SceneManager::RunBeforeFirstLoad()
{
    if (m_firstLoadDone) return;
    // Set before the hooks run, so a hook that loads a scene does not start them again.
    m_firstLoadDone = true;
    // A copy, since a hook may add another and move the list's storage.
    const auto hooks = BeforeFirstLoadHooks();
    for (const auto& hook : hooks)
        Engine::Guard(nullptr, "before-first-scene hook", hook);
}

// ---- loading ----

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    if (!IsRegistered(name))
    {
        Log::Error("Scene '", name, "' couldn't be loaded because it is not registered");
        return;
    }
    // During a frame, unloading could destroy the very behaviour that made this call, so the load
    // waits for the end of the frame.
    if (m_engine.InFrame())
        m_deferredLoads.emplace_back(name, mode);
    else
        Perform(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto it = Registry().find(name);
    if (it == Registry().end())
    {
        Log::Error("Scene '", name, "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Starts at 0 loaded frames. The number needed is fixed now, but the builder is looked up only
    // when the load is performed.
    m_loads.push_back(PendingLoad{name, mode, op, 0, it->second.loadFrames});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene)
{
    const SceneData* data = Find(scene.handle());
    if (!data || scene.handle() == kDontDestroyOnLoad || !data->loaded)
    {
        Log::Warning("Cannot unload a scene that is not loaded");
        return nullptr;
    }
    const auto loaded =
        std::count_if(m_scenes.begin(), m_scenes.end(), [](const SceneData& s) { return s.loaded; });
    if (loaded <= 1)
    {
        Log::Warning("Unloading the last loaded scene '", data->name, "' is not supported");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    m_unloads.push_back(PendingUnload{scene.handle(), op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    return UnloadSceneAsync(GetSceneByName(name));
}

bool SceneManager::SetActiveScene(Scene scene)
{
    const SceneData* data = Find(scene.handle());
    if (!data || !data->loaded || scene.handle() == kDontDestroyOnLoad) return false;
    if (m_active != scene.handle())
    {
        Scene previous(m_active);
        // Changed before the event, so handlers that ask for the active scene get the new one.
        // Choosing the scene that is already active succeeds without an event.
        m_active = scene.handle();
        activeSceneChanged.Raise(previous, scene);
    }
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) const
{
    // If a scene is loaded more than once, the earliest copy still present is found.
    for (const auto& s : m_scenes)
        if (s.name == name) return Scene(s.handle);
    return Scene();
}

Scene SceneManager::GetSceneAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_scenes.size())) return Scene();
    return Scene(m_scenes[static_cast<size_t>(index)].handle);
}

int SceneManager::sceneCount() const
{
    return static_cast<int>(m_scenes.size());
}

void SceneManager::Perform(const std::string& name, LoadSceneMode mode)
{
    auto it = Registry().find(name);
    if (it == Registry().end()) return;
    RunBeforeFirstLoad();
    // Copied out of the registry, because callbacks during unloading or the builder itself may
    // register or unregister scenes and leave `it` dangling.
    auto builder = it->second.builder;
    const int buildIndex = it->second.buildIndex;

    if (mode == LoadSceneMode::Single)
    {
        // Handles are gathered first because UnloadNow erases from m_scenes, which would break a
        // loop over it.
        std::vector<int> handles;
        for (const auto& s : m_scenes)
            handles.push_back(s.handle);
        for (int h : handles)
            UnloadNow(h);
        Time::s_state.levelLoadTime = Time::s_state.time;
    }
    // The scene is listed but not loaded until its builder returns.
    SceneData data{m_nextHandle++, name, buildIndex, false};
    m_scenes.push_back(data);
    const Scene scene(data.handle);
    const Scene previousActive(m_active);
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !Find(m_active)) m_active = data.handle;

    m_engine.BeginActivationBatch();
    // Saved and put back because a builder may itself load a scene outside a frame, which comes
    // back into Perform.
    const int previousBuilding = m_building;
    m_building = data.handle;
    Engine::Guard(nullptr, ("scene builder " + name).c_str(), [&] { builder(scene); });
    m_building = previousBuilding;
    // Found again by handle: the builder may have loaded or unloaded scenes, so a reference or
    // index taken earlier might not hold.
    for (auto& s : m_scenes)
        if (s.handle == data.handle) s.loaded = true;
    // Ends the batch only after the flag is set, so code run from here sees the scene as loaded.
    m_engine.EndActivationBatch();

    sceneLoaded.Raise(scene, mode);
    if (m_active != previousActive.handle()) activeSceneChanged.Raise(previousActive, Scene(m_active));
}

void SceneManager::UnloadNow(int handle)
{
    const SceneData* data = Find(handle);
    if (!data || handle == kDontDestroyOnLoad) return;
    // Objects go before the scene's entry, so the scene can still be looked up while they are
    // being destroyed.
    for (GameObject* root : Scene(handle).GetRootGameObjects())
        m_engine.DestroyGameObjectNow(root);
    std::erase_if(m_scenes, [&](const SceneData& s) { return s.handle == handle; });
    if (m_active == handle)
    {
        // The first loaded scene left takes over. With scenes 1, 2 and 3 loaded and 2 active,
        // unloading 2 makes 1 active; with none left it stays 0.
        m_active = 0;
        for (const auto& s : m_scenes)
            if (s.loaded)
            {
                m_active = s.handle;
                break;
            }
    }
    // The entry is gone by now, so handlers get a Scene whose handle still compares but whose name
    // is empty.
    sceneUnloaded.Raise(Scene(handle));
}

void SceneManager::ProcessFrameStart()
{
    // Unloads first, then the head of the load queue advances one frame.
    auto unloads = std::move(m_unloads);
    // Moving does not promise an empty list, so it is cleared. Unloads requested by the callbacks
    // below then wait for the next frame.
    m_unloads.clear();
    for (auto& u : unloads)
    {
        UnloadNow(u.handle);
        u.op->m_progress = 1.f;
        u.op->m_done = true;
        u.op->completed.Raise(*u.op);
    }
    if (m_loads.empty()) return;
    PendingLoad& head = m_loads.front();
    // With framesNeeded 3, progress reads 0.3, 0.6 and 0.9 on three calls, and the fourth call may
    // perform the load.
    if (head.framesLoaded < head.framesNeeded)
    {
        ++head.framesLoaded;
        head.op->m_progress =
            0.9f * static_cast<float>(head.framesLoaded) / static_cast<float>(head.framesNeeded);
        return;
    }
    // A load that is held back stays at the head and also holds up those queued behind it.
    if (!head.op->allowSceneActivation) return;
    // Taken off the queue before Perform, whose callbacks may queue more loads; `head` is not
    // valid after the pop.
    PendingLoad load = std::move(head);
    m_loads.pop_front();
    Perform(load.name, load.mode);
    load.op->m_progress = 1.f;
    load.op->m_done = true;
    load.op->completed.Raise(*load.op);
}

void SceneManager::ProcessFrameEnd()
{
    // Loads asked for while these run gather in the emptied list for a later call. These run in
    // the order requested, so after two single loads the second one's scene remains.
    auto loads = std::move(m_deferredLoads);
    m_deferredLoads.clear();
    for (auto& [name, mode] : loads)
        Perform(name, mode);
}

} // namespace engine
