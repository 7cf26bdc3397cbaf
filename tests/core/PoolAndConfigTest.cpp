/*
 * Checks two small building blocks: the object pool and the config base class that loads its
 * single instance from the resources. The pool tests copy a template component under a holder
 * transform and follow the copies through handing out, return and clearing. The config tests
 * register assets under different paths and tell by a number in each which one was loaded. Both
 * fixtures rely on EngineTest for a running engine, which also owns the scene objects behind the
 * raw pointers.
 */
#include "core/behaviour/Pool.h"
#include "core/gamecore/GenericConfig.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{

class Dish : public engine::Behaviour
{
    ENGINE_COMPONENT(Dish, "Tests.Dish")
};

class PoolTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The template is not placed under the holder, so the holder's children are the pool's
        // copies alone.
        dish = engine::GameObject::Create("Dish")->AddComponent<Dish>();
        holder = engine::GameObject::Create("Idle")->transform();
    }
    Dish* dish = nullptr;
    engine::Transform* holder = nullptr;
};

TEST_F(PoolTest, InitialCopiesAreIdleUnderTheDefaultParentAndNamedLikeTheTemplate)
{
    VTCore::Pool<Dish> pool(false, dish, 2, holder);
    ASSERT_EQ(holder->children().size(), 2u);
    for (auto* child : holder->children())
    {
        // The copies carry the template's plain name, without a suffix.
        EXPECT_EQ(child->gameObject()->name(), "Dish");
        EXPECT_FALSE(child->gameObject()->activeSelf());
    }
    auto* parent = engine::GameObject::Create("Counter")->transform();
    Dish* a = pool.GetElement(parent, false);
    Dish* b = pool.GetElement();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(b->transform()->parent(), holder) << "no parent means the default parent";
    EXPECT_EQ(pool.GetElement(), nullptr) << "empty and not dynamic";
}

TEST_F(PoolTest, ElementReturnedTwiceIsQueuedOnce)
{
    VTCore::Pool<Dish> pool(false, dish, 1, holder);
    Dish* element = pool.GetElement();
    pool.ReturnElement(element);
    // Queued twice, the element would go to two users at once; the second GetElement below must
    // find nothing.
    pool.ReturnElement(element);
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_EQ(pool.GetElement(), element);
    EXPECT_EQ(pool.GetElement(), nullptr);
}

TEST_F(PoolTest, EmptyFixedPoolAnswersNullUntilAnElementIsReturned)
{
    VTCore::Pool<Dish> pool(false, dish, 0, holder);
    EXPECT_EQ(pool.GetElement(), nullptr);
    // The pool takes in an element it never handed out, here the template itself.
    pool.ReturnElement(dish);
    EXPECT_EQ(pool.GetElement(), dish);
}

TEST_F(PoolTest, DynamicPoolMakesNewCopiesWhenDry)
{
    VTCore::Pool<Dish> pool(true, dish, 0, holder);
    std::set<Dish*> handedOut;
    for (int i = 0; i < 3; ++i)
        handedOut.insert(pool.GetElement());
    // A set drops duplicates, so 3 entries mean three different copies. Null would count as an
    // entry too, hence the next check.
    EXPECT_EQ(handedOut.size(), 3u);
    EXPECT_EQ(handedOut.count(nullptr), 0u);
    EXPECT_EQ(handedOut.count(dish), 0u);
}

TEST_F(PoolTest, ClearDestroysTheIdleCopiesOnly)
{
    VTCore::Pool<Dish> pool(false, dish, 2, holder);
    Dish* out = pool.GetElement();
    pool.Clear();
    // Destroyed objects leave the holder at the end of the frame, so a step is needed before
    // counting: 2 copies minus 1 idle one leaves 1.
    Step();
    EXPECT_EQ(holder->children().size(), 1u) << "the handed-out copy stays";
    EXPECT_TRUE(out->IsAlive());
    EXPECT_EQ(pool.GetElement(), nullptr);
}

} // namespace

namespace TestConfigs
{
class Tuning : public VTGameCore::GenericConfig<Tuning>
{
public:
    // GenericConfig builds the resource path from this name; the tests register their assets under
    // it, with or without "Configs/" in front.
    static constexpr std::string_view StaticTypeName() { return "TestConfigs.Tuning"; }
    int speed = 0;
};
} // namespace TestConfigs

namespace
{

using TestConfigs::Tuning;

class GenericConfigTest : public testsupport::EngineTest
{
protected:
    static std::shared_ptr<Tuning> Make(int speed)
    {
        auto config = std::make_shared<Tuning>();
        config->speed = speed;
        return config;
    }
};

TEST_F(GenericConfigTest, LoadsByFullTypeNameThenUnderConfigs)
{
    // A failed load is not remembered: the asset registered next is found by the same call.
    EXPECT_EQ(Tuning::Instance(), nullptr);

    engine::Resources::RegisterAsset<Tuning>("Configs/TestConfigs.Tuning", Make(2));
    ASSERT_NE(Tuning::Instance(), nullptr);
    EXPECT_EQ(Tuning::Instance()->speed, 2);

    // Without the restart the instance with speed 2 would be kept, and the order of the two paths
    // could not be seen.
    RestartEngine();
    engine::Resources::RegisterAsset<Tuning>("Configs/TestConfigs.Tuning", Make(2));
    engine::Resources::RegisterAsset<Tuning>("TestConfigs.Tuning", Make(1));
    ASSERT_NE(Tuning::Instance(), nullptr);
    // With both paths registered the bare type name wins; "Configs/" is the fallback.
    EXPECT_EQ(Tuning::Instance()->speed, 1);
}

TEST_F(GenericConfigTest, KeepsTheFirstLoadedInstance)
{
    engine::Resources::RegisterAsset<Tuning>("TestConfigs.Tuning", Make(1));
    Tuning* first = Tuning::Instance();
    // Replacing the asset after the first load changes nothing for callers, so pointers they hold
    // keep matching Instance.
    engine::Resources::RegisterAsset<Tuning>("TestConfigs.Tuning", Make(9));
    EXPECT_EQ(Tuning::Instance(), first);
}

} // namespace
