/*
 * Puts a counting singleton through creation, duplication, adoption from a scene, quit,
 * destruction and engine restart, then checks how behaviours cancel the image requests they
 * remembered. The counter is static, so a test can tell one initialisation from two even after the
 * instance has been replaced. The second half swaps the process-wide cancel hook for one that
 * writes into a list at file level, and hands the earlier hook back on teardown. Both fixtures set
 * up the engine first and then clear their shared state, so no test sees another's counts.
 */
#include "core/behaviour/CoroutineHelper.h"
#include "core/behaviour/MonoSingleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSingletons
{

class Counted : public VTCore::MonoSingleton<Counted>
{
    ENGINE_COMPONENT(Counted, "TestSingletons.Counted")
public:
    // Outlives every instance, which is why the fixture has to zero it before each test.
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

} // namespace TestSingletons

namespace
{

using TestSingletons::Counted;

class SingletonTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Counted::inits = 0;
    }
};

TEST_F(SingletonTest, InstanceCreatesOneTemporaryObjectNamedAfterTheFullTypeName)
{
    // Exist only looks, while Instance creates; asked after the next line it would find the object
    // just made.
    EXPECT_FALSE(Counted::Exist());
    Counted* instance = Counted::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject()->name(), "TestSingletons.Counted");
    EXPECT_TRUE(Counted::isTemporaryInstance);
    EXPECT_EQ(Counted::Instance(), instance);
    EXPECT_EQ(engine::FindObjectsOfType<Counted>().size(), 1u);
    EXPECT_EQ(Counted::inits, 1);
    EXPECT_EQ(instance->gameObject()->sceneHandle(), engine::SceneManager::kDontDestroyOnLoad);
}

TEST_F(SingletonTest, FirstComponentCreatedKeepsTheInstanceAndLaterOnesLoseTheirComponent)
{
    auto* first = engine::GameObject::Create("first");
    auto* second = engine::GameObject::Create("second");
    Counted* kept = first->AddComponent<Counted>();
    second->AddComponent<Counted>();

    // Outside a frame the duplicate is checked only after a step; within a frame it is gone at
    // once, as the DuplicateMaker test shows.
    Step();
    EXPECT_EQ(Counted::Instance(), kept);
    EXPECT_FALSE(Counted::isTemporaryInstance);
    EXPECT_EQ(second->GetComponent<Counted>(), nullptr);
    EXPECT_TRUE(second->IsAlive()) << "only the component goes, not its object";
    EXPECT_EQ(Counted::inits, 1);
}

// A component that adds a duplicate singleton from its Update, inside a frame.
class DuplicateMaker : public engine::Behaviour
{
    ENGINE_COMPONENT(DuplicateMaker, "Tests.DuplicateMaker")
public:
    Counted* added = nullptr;
    // Starts true so that the test fails if Update never gets as far as the lookup.
    bool aliveRightAfter = true;
    void Update() override
    {
        // Update runs each frame, so the pointer doubles as a mark that the duplicate has been
        // made. It is compared with null and not dereferenced, as its component is gone by then.
        if (added) return;
        added = gameObject()->AddComponent<Counted>();
        // Asks the object rather than the pointer, which may refer to a removed component.
        aliveRightAfter = gameObject()->GetComponent<Counted>() != nullptr;
    }
};

TEST_F(SingletonTest, DuplicateCreatedDuringAFrameLosesItsComponentAtOnce)
{
    // The instance has to exist first; otherwise the component added by the maker would become the
    // singleton instead of the duplicate.
    Counted* kept = Counted::Instance();
    auto* maker = engine::GameObject::Create("maker")->AddComponent<DuplicateMaker>();
    Step();
    ASSERT_NE(maker->added, nullptr);
    EXPECT_FALSE(maker->aliveRightAfter);
    EXPECT_EQ(Counted::Instance(), kept);
    EXPECT_EQ(Counted::inits, 1);
}

TEST_F(SingletonTest, InstanceAdoptsAComponentBuiltInsideAScene)
{
    engine::SceneManager::Register("SingletonScene", [](engine::Scene)
                                   { engine::GameObject::Create("holder")->AddComponent<Counted>(); });
    Engine().Scenes().LoadScene("SingletonScene");
    Counted* instance = Counted::Instance();
    ASSERT_NE(instance, nullptr);
    // The name tells adoption from creation: an object made by Instance would be called
    // "TestSingletons.Counted".
    EXPECT_EQ(instance->gameObject()->name(), "holder");
    EXPECT_EQ(Counted::inits, 1);
    // Scene registration is static, so the builder is taken out again before later tests.
    engine::SceneManager::Unregister("SingletonScene");
}

TEST_F(SingletonTest, NothingIsCreatedOnceTheInstanceHasSeenTheQuit)
{
    Counted* instance = Counted::Instance();
    Engine().RequestQuit();
    engine::DestroyImmediate(instance->gameObject());
    // Destroying the object without a quit makes Instance build a replacement, as the next test
    // shows; after the quit it returns null and leaves the scene empty.
    EXPECT_EQ(Counted::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Counted>().size(), 0u);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedAndInitialisedAnew)
{
    engine::DestroyImmediate(Counted::Instance()->gameObject());
    EXPECT_FALSE(Counted::Exist());
    ASSERT_NE(Counted::Instance(), nullptr);
    // One initialisation for the destroyed instance and one for its replacement.
    EXPECT_EQ(Counted::inits, 2);
}

TEST_F(SingletonTest, EveryEngineStartsWithoutAnInstance)
{
    // Leaves a temporary instance behind, so both the instance and its flag have something to lose
    // in the restart.
    Counted::Instance();
    RestartEngine();
    EXPECT_FALSE(Counted::Exist());
    EXPECT_FALSE(Counted::isTemporaryInstance);
    ASSERT_NE(Counted::Instance(), nullptr);
}

TEST_F(SingletonTest, CoroutineHelperRunsAndStopsRoutinesAcrossSceneChanges)
{
    int ticks = 0;
    // Captures nothing and takes the counter by reference: the routine's frame then depends only
    // on ticks, which must live until the routine is stopped.
    auto count = [](int& n) -> engine::Routine
    {
        for (;;)
        {
            ++n;
            co_yield nullptr;
        }
    };
    auto routine = VTCore::CoroutineHelper::Instance()->Run(count(ticks));
    engine::SceneManager::Register("Other", [](engine::Scene) {});
    Engine().Scenes().LoadScene("Other");
    Step(3);
    const int running = ticks;
    // A lower bound, because the test leaves open whether Run already advances the routine once
    // before the three frames.
    EXPECT_GE(running, 3);
    VTCore::CoroutineHelper::Instance()->Stop(routine);
    Step(3);
    EXPECT_EQ(ticks, running);
    engine::SceneManager::Unregister("Other");
}

} // namespace

namespace
{

std::vector<std::string> g_cancelled;

class Requester : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(Requester, "Tests.Requester")
public:
    void Request(const char* cancelKey) { RememberImageRequest(cancelKey); }
};

class BaseBehaviourTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_cancelled.clear();
        // Setting a hook returns the one it replaces, which is kept for TearDown.
        m_previousHook = VTCore::BaseBehaviour::SetCancelRequestHook([](const std::string& key)
                                                                     { g_cancelled.push_back(key); });
    }
    void TearDown() override
    {
        // The web images' hook is installed once per process; later tests rely on it.
        VTCore::BaseBehaviour::SetCancelRequestHook(m_previousHook);
        EngineTest::TearDown();
    }
    VTCore::BaseBehaviour::CancelRequestHook m_previousHook = nullptr;
};

TEST_F(BaseBehaviourTest, DestructionCancelsTheRememberedRequestGroupsInOrder)
{
    auto* requester = engine::GameObject::Create("r")->AddComponent<Requester>();
    requester->Request("offer");
    requester->Request(nullptr);
    requester->Request("banner");
    auto* idle = engine::GameObject::Create("idle")->AddComponent<Requester>();

    engine::DestroyImmediate(idle->gameObject());
    EXPECT_TRUE(g_cancelled.empty()) << "a component that never requested cancels nothing";
    engine::DestroyImmediate(requester->gameObject());
    // Three requests give two cancellations: the null key is dropped and the other two keep their
    // order.
    EXPECT_EQ(g_cancelled, (std::vector<std::string>{"offer", "banner"}));
}

TEST_F(BaseBehaviourTest, CancelRequestsForgetsTheKeys)
{
    auto* requester = engine::GameObject::Create("r")->AddComponent<Requester>();
    requester->Request("offer");
    requester->CancelRequests();
    requester->CancelRequests();
    // The second call finds the list already emptied, so "offer" is cancelled once and not twice.
    EXPECT_EQ(g_cancelled, (std::vector<std::string>{"offer"}));
    EXPECT_TRUE(requester->imageRequests().empty());
}

} // namespace
