#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

enum class LoadSceneMode
{
    Single,
    Additive,
};

// A loaded (or once loaded) scene, by handle. Cheap to copy; reads through the manager.
class Scene
{
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}

    int handle() const { return m_handle; }
    bool IsValid() const;
    const std::string& name() const;
    bool isLoaded() const;
    int buildIndex() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int m_handle = 0;
};

// Progress of an asynchronous scene load or unload; a routine can co_yield it.
class AsyncOperation : public CustomYieldInstruction
{
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;
    int priority = 0;
    // Raised once, when the operation is done.
    Event<AsyncOperation&> completed;

    bool keepWaiting() override { return !m_done; }

private:
    friend class SceneManager;
    float m_progress = 0.f;
    bool m_done = false;
};

// Scenes are builder functions registered by name; the engine's scene manager loads
// them singly or additively, now or asynchronously with held activation.
class SceneManager
{
public:
    using Builder = std::function<void(Scene)>;

    // The scene manager of the current engine.
    static SceneManager& Get();

    // Registration outlives engines: scenes are code. The build index is the order of
    // registration. `loadFrames` is how many frames an asynchronous load takes to reach 0.9.
    static void Register(const std::string& name, Builder builder, int loadFrames = 2);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);
    // The registered names in build order.
    static std::vector<std::string> RegisteredNames();
    // Runs once per engine, just before its first scene starts loading.
    static void AddBeforeFirstSceneLoad(std::function<void()> hook);

    // Outside a frame the load happens at once; inside one it happens at the frame's end.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when no scene of that name is registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not loaded or is the last loaded scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene GetActiveScene() const { return Scene(m_active); }
    bool SetActiveScene(Scene scene);
    Scene GetSceneByName(const std::string& name) const;
    Scene GetSceneAt(int index) const;
    int sceneCount() const;
    Scene DontDestroyOnLoadScene() const { return Scene(kDontDestroyOnLoad); }

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    // Engine internals.
    static constexpr int kDontDestroyOnLoad = -1;
    explicit SceneManager(class Engine& engine);
    ~SceneManager();
    void ProcessFrameStart();
    void ProcessFrameEnd();
    int SceneForNewObject() const;
    struct SceneData
    {
        int handle = 0;
        std::string name;
        int buildIndex = -1;
        bool loaded = false;
    };
    const SceneData* Find(int handle) const;

private:
    struct PendingLoad
    {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLoaded = 0;
        int framesNeeded = 1;
    };
    struct PendingUnload
    {
        int handle;
        std::shared_ptr<AsyncOperation> op;
    };

    void Perform(const std::string& name, LoadSceneMode mode);
    void UnloadNow(int handle);
    void RunBeforeFirstLoad();

    Engine& m_engine;
    std::vector<SceneData> m_scenes; // loaded scenes, in load order
    std::deque<PendingLoad> m_loads;
    std::vector<PendingUnload> m_unloads;
    std::vector<std::pair<std::string, LoadSceneMode>> m_deferredLoads;
    SceneData m_dontDestroy{kDontDestroyOnLoad, "DontDestroyOnLoad", -1, true};
    int m_active = 0;
    int m_nextHandle = 1;
    int m_building = 0; // scene receiving new objects while its builder runs
    bool m_firstLoadDone = false;
};

} // namespace engine
