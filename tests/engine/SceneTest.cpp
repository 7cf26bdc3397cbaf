/*
 * Checks scene loading, unloading and the survival of objects by looking up the root object that
 * each registered scene builds. The scenes are plain callbacks registered by name, so a root can
 * be found by name only once its scene has been activated. LoadScene called between frames is
 * complete on return, while the async operations advance only as the tests step frames.
 */
#include "engine/core/Engine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class SceneTest : public testsupport::EngineTest
{
protected:
    // Runs once before the first test of the suite, so the tests, and engines restarted within
    // them, rely on these registrations staying in place.
    static void SetUpTestSuite()
    {
        SceneManager::Register("Menu", [](Scene) { GameObject::Create("MenuRoot"); });
        SceneManager::Register(
            "Cafe", [](Scene) { GameObject::Create("CafeRoot"); }, 3);
        SceneManager::Register("Overlay", [](Scene) { GameObject::Create("OverlayRoot"); });
    }
};
} // namespace

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed)
{
    SceneManager& scenes = SceneManager::Get();
    scenes.LoadScene("Menu");
    std::vector<std::string> loaded;
    // Added after Menu has loaded, so the list below holds Cafe alone.
    scenes.sceneLoaded.Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });

    auto op = scenes.LoadSceneAsync("Cafe");
    ASSERT_TRUE(op);
    // Must be cleared before the first Step; otherwise the load could run through to activation by
    // itself.
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed.Add([&](AsyncOperation&) { ++completions; });
    Step(1);
    EXPECT_GT(op->progress(), 0.f);
    EXPECT_LT(op->progress(), 0.9f);
    Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // The scene's callback runs at activation, not while loading, so at 0.9 the new root does not
    // exist and the old scene is still whole.
    EXPECT_EQ(GameObject::Find("CafeRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    op->allowSceneActivation = true;
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Cafe"});
    EXPECT_EQ(scenes.GetActiveScene().name(), "Cafe");
    EXPECT_NE(GameObject::Find("CafeRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr) << "a single load unloads the other scenes";
}

TEST_F(SceneTest, SingleLoadKeepsDontDestroyOnLoadObjects)
{
    auto& scenes = SceneManager::Get();
    scenes.LoadScene("Menu");
    auto* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Created after its parent was marked, so this shows that a later child takes on the parent's
    // persistent scene handle.
    auto* child = GameObject::Create("KeeperChild", keeper->transform());
    // A tracking reference that turns false once its object is destroyed; a raw pointer could not
    // be tested after the load.
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    scenes.LoadScene("Cafe");
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(child->sceneHandle(), SceneManager::kDontDestroyOnLoad);
}

TEST_F(SceneTest, AdditiveScenesLoadAndUnloadOnTheirOwn)
{
    auto& scenes = SceneManager::Get();
    scenes.LoadScene("Menu");
    scenes.LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_EQ(scenes.GetActiveScene().name(), "Menu");
    Scene overlay = scenes.GetSceneByName("Overlay");
    ASSERT_EQ(overlay.GetRootGameObjects().size(), 1u);
    EXPECT_EQ(overlay.GetRootGameObjects()[0]->name(), "OverlayRoot");

    std::vector<std::string> unloaded;
    // By the time listeners hear of the unload the scene value is no longer valid, so a handler
    // cannot use it to reach the scene's objects.
    scenes.sceneUnloaded.Add([&](Scene s) { unloaded.push_back(s.IsValid() ? "valid" : "gone"); });
    auto op = scenes.UnloadSceneAsync("Overlay");
    ASSERT_TRUE(op);
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(unloaded, std::vector<std::string>{"gone"});
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    // Menu is the only scene left at this point, so the request is refused with a null operation
    // instead of leaving no scene at all.
    EXPECT_EQ(scenes.UnloadSceneAsync("Menu"), nullptr) << "the last loaded scene stays";
}

TEST_F(SceneTest, LoadInsideAFrameHappensAtItsEndAndRoutinesCanAwaitAsyncLoads)
{
    struct Loader : Behaviour
    {
        bool done = false;
        void Start() override
        {
            StartCoroutine(
                [](Loader* self) -> Routine
                {
                    auto op = SceneManager::Get().LoadSceneAsync("Overlay", LoadSceneMode::Additive);
                    // The routine is suspended until the operation is done, so the flag is set
                    // only after the overlay has been loaded. The operation is held by a local in
                    // the coroutine frame for that whole time.
                    co_yield op;
                    self->done = true;
                }(this));
        }
    };
    SceneManager::Get().LoadScene("Menu");
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    DontDestroyOnLoad(loader->gameObject());
    Step(5);
    EXPECT_TRUE(loader->done);
    EXPECT_NE(GameObject::Find("OverlayRoot"), nullptr);
    // A name that was never registered gives a null operation, so callers have to check before
    // using it.
    EXPECT_EQ(SceneManager::Get().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, BeforeFirstSceneHookRunsOncePerEngine)
{
    // The hook is never removed and so outlives this test, which is why its counter is static. The
    // registered flag keeps a repeated run in the same process from adding the hook again, which
    // would make the count 2.
    static int runs = 0;
    static bool registered = false;
    if (!registered)
    {
        SceneManager::AddBeforeFirstSceneLoad([] { ++runs; });
        registered = true;
    }
    // Cleared after registration and before the restart, so only the two loads below count, and
    // the second must not run the hook again.
    runs = 0;
    RestartEngine();
    SceneManager::Get().LoadScene("Menu");
    SceneManager::Get().LoadScene("Cafe");
    EXPECT_EQ(runs, 1);
}
