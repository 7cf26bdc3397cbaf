/*
 * Checks that ObjectPool hands back despawned instances, places them before they are enabled, and
 * copes with delays, foreign objects and instances destroyed by hand. The fixture builds an
 * inactive template carrying a Pooled component. Copies of it write their enable and disable calls
 * to one shared Journal, so a test can compare the order of events as plain text. Step moves the
 * engine on, which routines, delayed despawns and Destroy need before their effect shows.
 */
#include "engine/packages/pool/ObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
struct Journal
{
    std::vector<std::string> lines;
};

class Pooled : public Behaviour
{
    ENGINE_COMPONENT(Pooled, "Test.Pooled")

public:
    Journal* journal = nullptr;
    int ticks = 0;
    // Uses journal without a null check, so it must be set before the object is first enabled. The
    // x position is written as a whole number to show where the instance stood at that moment.
    void OnEnable() override
    {
        const Vector3 p = transform()->position();
        journal->lines.push_back("enable " + std::to_string(static_cast<int>(p.x)));
        StartCoroutine(Count());
    }
    void OnDisable() override { journal->lines.push_back("disable"); }
    Routine Count()
    {
        // Never ends by itself, so ticks keeps rising unless something outside stops the routine.
        for (;;)
        {
            ++ticks;
            co_yield nullptr;
        }
    }
};

class ObjectPoolTest : public testsupport::EngineTest
{
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        prefab = GameObject::Create("cup");
        // Switched off before the component is added, so OnEnable cannot run while journal is
        // still null.
        prefab->SetActive(false);
        prefab->AddComponent<Pooled>()->journal = &journal;
    }
    GameObject* Spawn(float x, Transform* parent = nullptr)
    {
        return ObjectPool::Spawn(prefab, Vector3(x, 0, 0), Quaternion::identity(), parent);
    }
    GameObject* prefab = nullptr;
    Journal journal;
};

TEST_F(ObjectPoolTest, DespawnedInstanceIsReusedAndItsRoutinesEnd)
{
    GameObject* first = Spawn(3);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    Step(3);
    auto* pooled = first->GetComponent<Pooled>();
    const int ticksBefore = pooled->ticks;
    ObjectPool::Despawn(first);
    ObjectPool::Despawn(first); // twice is harmless
    Step(3);
    EXPECT_EQ(pooled->ticks, ticksBefore); // its routine ended with the despawn
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(ObjectPool::Instance().CountInactive(prefab), 1);

    // The one idle instance is taken first. With none left, the third spawn has to make a new
    // copy.
    GameObject* second = Spawn(7);
    EXPECT_EQ(second, first);
    GameObject* third = Spawn(9);
    EXPECT_NE(third, first);
    EXPECT_EQ(ObjectPool::Instance().CountActive(prefab), 2);
    // Enable callbacks see the instance already in place.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enable 3", "disable", "enable 7", "enable 9"}));
}

TEST_F(ObjectPoolTest, SpawnPlacesUnderTheParentAndRotates)
{
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* instance = ObjectPool::Spawn(prefab, Vector3(12, 1, 0), Quaternion::Euler(Vector3(0, 90, 0)),
                                             holder->transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform()->parent(), holder->transform());
    // The position given to Spawn is in world space: 12 under a parent at 10 leaves a local x of
    // 2.
    EXPECT_NEAR(instance->transform()->localPosition().x, 2.f, 1e-5f);
    EXPECT_NEAR(instance->transform()->eulerAngles().y, 90.f, 1e-3f);
    // A despawned instance leaves its parent, so the parent's end does not take it along.
    ObjectPool::Despawn(instance);
    Destroy(holder);
    Step();
    EXPECT_TRUE(instance->IsAlive());
    EXPECT_EQ(Spawn(1), instance);
}

TEST_F(ObjectPoolTest, DelayedDespawnRunsOnScaledTimeAndOnlyForTheSameUse)
{
    GameObject* instance = Spawn(0);
    ObjectPool::Despawn(instance, 0.5f);
    Step(20, 0.02f); // 0.4 s
    EXPECT_TRUE(instance->activeSelf());
    // Six more steps bring the total to 0.52 s, just past the delay of 0.5 s.
    Step(6, 0.02f);
    EXPECT_FALSE(instance->activeSelf());

    // Despawned and spawned again before the delay ends: the old delay no longer applies.
    GameObject* again = Spawn(1);
    ASSERT_EQ(again, instance);
    ObjectPool::Despawn(again, 0.3f);
    ObjectPool::Despawn(again);
    EXPECT_EQ(Spawn(2), instance);
    // 0.6 s, twice the old delay, so a despawn still pending from the earlier use would have shown
    // by now.
    Step(30, 0.02f);
    EXPECT_TRUE(instance->activeSelf());
}

TEST_F(ObjectPoolTest, ForeignObjectsAndMissingTemplatesAreHandled)
{
    testsupport::LogCapture log;
    GameObject* stranger = GameObject::Create("stranger");
    // The Ref turns false once the object is gone, whereas the raw pointer would dangle and could
    // not be tested.
    const Ref<GameObject> strangerRef(stranger);
    ObjectPool::Despawn(stranger);
    EXPECT_TRUE(log.Contains("\"stranger\" was not spawned by a pool", LogLevel::Warning));
    Step();
    EXPECT_FALSE(strangerRef);

    // The cast picks the GameObject overload, as a bare nullptr does not say which kind of
    // template is meant.
    EXPECT_EQ(ObjectPool::Spawn(static_cast<const GameObject*>(nullptr), Vector3(), Quaternion::identity()),
              nullptr);
    EXPECT_TRUE(log.Contains("missing template", LogLevel::Error));

    // A pooled instance destroyed by hand is not handed out again.
    GameObject* instance = Spawn(0);
    ObjectPool::Despawn(instance);
    Destroy(instance);
    Step();
    // Not compared with the old pointer, because a new object may be given the same address. The
    // counts and IsAlive are checked instead.
    GameObject* fresh = Spawn(1);
    EXPECT_EQ(ObjectPool::Instance().CountInactive(prefab), 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_TRUE(ObjectPool::Instance().IsSpawned(fresh));
}

TEST_F(ObjectPoolTest, ComponentTemplateAnswersTheCopysComponent)
{
    auto* component =
        ObjectPool::Spawn(prefab->GetComponent<Pooled>(), Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_NE(component, nullptr);
    // The answer must sit on the copy: handing back the template's own component would also be
    // non-null.
    EXPECT_NE(component->gameObject(), prefab);
    EXPECT_EQ(journal.lines.back(), "enable 5");
}
} // namespace
