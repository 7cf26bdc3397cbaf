/*
 * Checks the list, transform, game object and maths helpers against small inputs whose results can
 * be worked out by hand. Tests that draw random numbers seed the engine's shared generator first,
 * so a run can be repeated, and then either leave one legal answer or count outcomes over many
 * draws. The scene tests build object trees on the engine fixture and step a frame where a
 * destruction has to take effect. The list and maths tests need no scene and run as plain tests.
 */
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "services/extensions/GameObjectExtensions.h"
#include "services/extensions/ListExtensions.h"
#include "services/extensions/MathHelper.h"
#include "services/extensions/TransformDeepChildExtension.h"
#include "services/extensions/TransformExtensions.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace
{

using VTGameCore::ListExtensions;
using VTGameCore::MathHelper;

TEST(ListExtensionsTest, RandomPickExcludingACollectionTriesEachElementOnce)
{
    engine::Random::InitState(7);
    const std::vector<std::string> abc{"A", "B", "C"};
    for (int i = 0; i < 50; ++i)
    {
        // With A and B ruled out, C is the one legal answer. Fifty rounds make it very unlikely
        // that a pick ignoring the exclusions would pass by luck.
        EXPECT_EQ(ListExtensions::GetRandomExcluding(abc, std::vector<std::string>{"A", "B"}), "C");
        // With the whole list excluded the call must still return instead of searching on for an
        // allowed element.
        EXPECT_EQ(ListExtensions::GetRandomExcluding(abc, std::array<std::string, 3>{"A", "B", "C"}), "");
    }
    // The shared index buffer grows to the longest list.
    std::vector<int> many(120);
    for (int i = 0; i < 120; ++i)
        many[static_cast<size_t>(i)] = i;
    // Holds 0 to 118, so 119 is the single element left. A search that gave up after a few random
    // tries would usually miss it.
    std::vector<int> allButLast(many.begin(), many.end() - 1);
    EXPECT_EQ(ListExtensions::GetRandomExcluding(many, allButLast), 119);
    // The buffer is static and shared between calls, so an earlier call may have left it larger;
    // hence at least 120, not exactly 120.
    EXPECT_GE(ListExtensions::s_randExcludingIndexCache.size(), 120u);
}

TEST(ListExtensionsTest, RandomPickExcludingAnIndexOrByPredicate)
{
    engine::Random::InitState(3);
    const std::vector<int> two{10, 20};
    for (int i = 0; i < 30; ++i)
    {
        // The second argument is an index here, not a value: leaving out index 0 leaves 20.
        EXPECT_EQ(ListExtensions::GetRandomExcluding(two, 0), 20);
        // An index past the end does not mean "exclude nothing". All thirty draws must give the
        // first element.
        EXPECT_EQ(ListExtensions::GetRandomExcluding(two, 5), 10);
        // The predicate names the elements that may be picked, not those to leave out: of 1 to 4,
        // just 4 is even and above 2.
        EXPECT_EQ(ListExtensions::GetRandomExcluding(std::vector<int>{1, 2, 3, 4},
                                                     [](int v) { return v % 2 == 0 && v > 2; }),
                  4);
    }
    // When the one index there is gets excluded, or the list is empty, the result is 0. A caller
    // cannot tell that from a real element 0.
    EXPECT_EQ(ListExtensions::GetRandomExcluding(std::vector<int>{9}, 0), 0);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
}

TEST(ListExtensionsTest, WeightedPickFollowsTheWeights)
{
    engine::Random::InitState(11);
    const std::vector<char> items{'a', 'b'};
    int a = 0;
    for (int i = 0; i < 4000; ++i)
        a += ListExtensions::GetRandomWithWeights(items, std::vector<float>{1.f, 3.f}) == 'a';
    // Weight 1 of a total of 4 gives 'a' a share of 0.25. The standard error over 4000 draws is
    // about 0.007, so 0.03 leaves ample room for chance.
    EXPECT_NEAR(a / 4000.0, 0.25, 0.03);
    // Weights beyond the list: a draw past the list's share picks the first element.
    int first = 0;
    for (int i = 0; i < 4000; ++i)
        first += ListExtensions::GetRandomWithWeights(items, std::vector<float>{1.f, 1.f, 8.f}) == 'a';
    // The weights add up to 10. 'a' gets its own 1 plus the 8 that belongs to no element, so 0.9,
    // and 'b' keeps 0.1.
    EXPECT_NEAR(first / 4000.0, 0.9, 0.03);
}

TEST(ListExtensionsTest, ShuffleKeepsTheElements)
{
    engine::Random::InitState(5);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(list);
    // Multisets ignore order but count repeats, so a lost or doubled element would show.
    EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A fair shuffle may return the starting order, once in 40320 cases, so this check leans on
    // the fixed seed. Another seed or generator could in principle break it.
    EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensionsTest, IndexHelpers)
{
    const std::vector<int> four{0, 1, 2, 3};
    // A typed null pointer stands for a list that does not exist; the helpers must answer without
    // reading through it.
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(ListExtensions::WrapIndex(four, 4), 0);
    EXPECT_EQ(ListExtensions::WrapIndex(four, 3), 3);
    // Wrapping works at the upper end alone. A negative index comes back unchanged, so the caller
    // still has to check for it.
    EXPECT_EQ(ListExtensions::WrapIndex(four, -2), -2);
    EXPECT_EQ(ListExtensions::WrapIndex(missing, 2), 0);
    // An index inside the list is kept.
    EXPECT_EQ(ListExtensions::ClampIndex(four, 2), 2);
    EXPECT_EQ(ListExtensions::ClampIndex(four, 9), 3);
    EXPECT_EQ(ListExtensions::ClampIndex(four, -1), 0);
    EXPECT_EQ(ListExtensions::ClampIndex(missing, 2), 0);
    EXPECT_TRUE(ListExtensions::IsValidIndex(four, 3));
    EXPECT_FALSE(ListExtensions::IsValidIndex(four, 4));
    EXPECT_FALSE(ListExtensions::IsValidIndex(missing, 0));
}

TEST(ListExtensionsTest, StackAndRangeHelpers)
{
    std::vector<int> list{1, 2, 1};
    // Pop takes from the end: {1, 2, 1} gives 1 and leaves {1, 2}.
    EXPECT_EQ(ListExtensions::Pop(list), 1);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    std::vector<int>* missing = nullptr;
    EXPECT_EQ(ListExtensions::Pop(missing), 0);
    // Push and Unshift return the new length: 7 at the back makes 3, then 0 at the front makes 4.
    // A null list reports 0.
    EXPECT_EQ(ListExtensions::Push(list, 7), 3);
    EXPECT_EQ(ListExtensions::Unshift(list, 0), 4);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 7}));
    EXPECT_EQ(ListExtensions::Push(missing, 1), 0);

    const std::vector<int> five{0, 1, 2, 3, 4};
    // The end is exclusive: from 1 to 3 takes indexes 1 and 2. An end of 6 on five elements gives
    // an empty list, not a shortened one.
    EXPECT_EQ(ListExtensions::Split(five, 1, 3), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ListExtensions::Split(five, 1, 6).empty());

    std::vector<int> fill5(5, 0);
    // The same numbers 1 and 3 reach further here than in Split: indexes 1, 2 and 3 are written.
    ListExtensions::Fill(fill5, 9, 1, 3);
    EXPECT_EQ(fill5, (std::vector<int>{0, 9, 9, 9, 0}));
    std::vector<int> fill3(3, 0);
    // A range that runs past the end writes nothing, not even to indexes 1 and 2, which exist.
    ListExtensions::Fill(fill3, 9, 1, 4);
    EXPECT_EQ(fill3, (std::vector<int>{0, 0, 0}));

    std::vector<int> dupes{3, 1, 3, 2, 1};
    // The first occurrence stays and the order is kept, so the later 3 and 1 go.
    ListExtensions::RemoveDuplicates(dupes);
    EXPECT_EQ(dupes, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(ListExtensions::AddIfUnique(dupes, 2));
    EXPECT_TRUE(ListExtensions::AddIfUnique(dupes, 5));

    std::vector<int> a{1}, b{2, 3};
    ListExtensions::ConcatAndClear(&a, &b);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(b.empty());
}

class SceneExtensionsTest : public testsupport::EngineTest
{
};

TEST_F(SceneExtensionsTest, SceneObjectListsSkipMissingElements)
{
    auto* kept = engine::GameObject::Create("kept");
    auto* gone = engine::GameObject::Create("gone");
    const engine::Ref<engine::GameObject> keptRef(kept);
    std::vector<engine::Ref<engine::GameObject>> list{kept, gone};
    EXPECT_TRUE(ListExtensions::AreAllItemsValid(list));
    // The reference in the list turns invalid at once, without a step, while the list still holds
    // two entries.
    engine::DestroyImmediate(gone);
    EXPECT_FALSE(ListExtensions::AreAllItemsValid(list));
    // Has to pass over the destroyed entry and still destroy the other one.
    ListExtensions::DestroyAllAndClear(list);
    EXPECT_TRUE(list.empty());
    // Runs a frame before the check, so a destruction put off to the end of the frame has happened
    // too.
    Step();
    EXPECT_FALSE(keptRef);
}

TEST_F(SceneExtensionsTest, FindDeepChildSearchesBreadthFirstFromTheParent)
{
    // The tree holds two objects named Target: one two levels down under B, the other four levels
    // down under A, A1 and the inner Icon.
    auto* root = engine::GameObject::Create("Icon");
    auto* a = engine::GameObject::Create("A", root->transform());
    auto* deep =
        engine::GameObject::Create("Icon", engine::GameObject::Create("A1", a->transform())->transform());
    auto* b = engine::GameObject::Create("B", root->transform());
    auto* shallow = engine::GameObject::Create("Target", b->transform());
    engine::GameObject::Create("Target", deep->transform());
    // An inactive branch must still be searched.
    b->SetActive(false);
    // The starting transform is compared first, so the root wins over the deeper object of the
    // same name.
    EXPECT_EQ(VTGameCore::TransformDeepChildExtension::FindDeepChild(root->transform(), "Icon"),
              root->transform());
    // A depth-first search would go down A first and return the Target at depth four.
    EXPECT_EQ(VTGameCore::TransformDeepChildExtension::FindDeepChild(root->transform(), "Target"),
              shallow->transform());
    EXPECT_EQ(VTGameCore::TransformDeepChildExtension::FindDeepChild(root->transform(), "None"), nullptr);
}

TEST_F(SceneExtensionsTest, ChildOperations)
{
    auto* root = engine::GameObject::Create("root");
    auto* first = engine::GameObject::Create("first", root->transform());
    auto* second = engine::GameObject::Create("second", root->transform());
    auto* grandchild = engine::GameObject::Create("grandchild", second->transform());
    second->SetActive(false);
    EXPECT_EQ(VTGameCore::TransformExtensions::GetFirstLevelChildren(root->transform(), false),
              (std::vector<engine::Transform*>{first->transform()}));
    EXPECT_EQ(VTGameCore::TransformExtensions::GetFirstLevelChildren(root->transform(), true).size(), 2u);

    // The first flag decides whether the layer goes below the direct children; the second is true
    // in both calls, so it cannot explain the difference for the grandchild.
    VTGameCore::TransformExtensions::SetLayer(root, 5, false, true);
    EXPECT_EQ(first->layer(), 5);
    EXPECT_EQ(grandchild->layer(), 0);
    VTGameCore::TransformExtensions::SetLayer(root, 6, true, true);
    EXPECT_EQ(grandchild->layer(), 6);

    EXPECT_EQ(
        VTGameCore::GameObjectExtensions::GetComponentInSelfOrFirstParent<engine::Transform>(grandchild),
        grandchild->transform());

    VTGameCore::TransformExtensions::DisableAllChildren(root->transform());
    EXPECT_FALSE(first->activeSelf());
    VTGameCore::TransformExtensions::DestroyAllChildren(root->transform());
    Step();
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(MathHelperTest, Angles)
{
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(-30.f, 0.f, 90.f), 0.f);
    // 350 is the same direction as -10 and lies inside the range; it comes back as 350, not as
    // -10.
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(350.f, -45.f, 45.f), 350.f);
    // 300 equals -60, which is held at -45 and returned as 315.
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(300.f, -45.f, 45.f), 315.f);
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(40.f, -45.f, 45.f), 40.f);
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(100.f, -45.f, 45.f), 45.f);
    EXPECT_FLOAT_EQ(MathHelper::NormalizeAngle(-30.f), 330.f);
    EXPECT_FLOAT_EQ(MathHelper::NormalizeAngle(725.f), 5.f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({0, 0}, {1, 1}), 45.f);
    // The angle is in degrees and signed, so a direction down and to the left gives -135 rather
    // than 225.
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({0, 0}, {-1, -1}), -135.f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({2, 2}, {2, 2}), 0.f);
    // 37.5 lies halfway between 30 and 45 and must go up; 37 is nearer to 30.
    EXPECT_NEAR(MathHelper::RoundRotation2D(engine::Quaternion::Euler(10, 20, 37.5f), 15.f).eulerAngles().z,
                45.f, 1e-3f);
    EXPECT_NEAR(MathHelper::RoundRotation2D(engine::Quaternion::Euler(0, 0, 37.f), 15.f).eulerAngles().z,
                30.f, 1e-3f);
}

TEST(MathHelperTest, RangesAndPowers)
{
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(-5.f, 0.f, 10.f, 2.f, 4.f), 2.f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(50.f, 0.f, 10.f, 2.f, 4.f), 4.f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(5.f, 0.f, 10.f, 2.f, 4.f), 3.f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(20.f, 0.f, 10.f, 0.f, 1.f), 1.f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(20.f, 0.f, 10.f, 0.f, 1.f), 2.f);
    EXPECT_EQ(MathHelper::LongPower(3, 4), 81);
    EXPECT_EQ(MathHelper::LongPower(7, 0), 1);
    // 2 to the power 64 needs a 65th bit, so the 64 bits kept are zero.
    EXPECT_EQ(MathHelper::LongPower(2, 64), 0); // wraps
    EXPECT_EQ(MathHelper::LimitMagnitude({3, 4, 0}, 1.f), engine::Vector3(0.6f, 0.8f, 0));
    const float inf = std::numeric_limits<float>::infinity();
    const engine::Vector3 none = MathHelper::GetClosest({0, 0, 0}, std::vector<engine::Vector3>{});
    EXPECT_TRUE(none.x == -inf && none.y == -inf && none.z == -inf);
    // The second and third points are both 1 away; the earlier one wins.
    EXPECT_EQ(
        MathHelper::GetClosest({0, 0, 0}, std::vector<engine::Vector3>{{2, 0, 0}, {1, 0, 0}, {-1, 0, 0}}),
        engine::Vector3(1, 0, 0));
}

TEST(MathHelperTest, ColourText)
{
    EXPECT_EQ(MathHelper::ColorToHex(engine::Color(1, 0, 0, 1)), "FF0000FF");
    // Channels are held to 0 and 1 first, so 2 becomes FF and -1 becomes 00. Half of 255 is 127.5,
    // which rounds up to 128, hex 80.
    EXPECT_EQ(MathHelper::ColorToHex(engine::Color(2, -1, 0.5f, 0)), "FF008000");
    EXPECT_EQ(MathHelper::HexToColor("00FF0080"), engine::Color(0, 1, 0, 128.f / 255.f));
    // Three digits are the short form, F standing for FF, and alpha is then full.
    EXPECT_EQ(MathHelper::HexToColor("F00"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(MathHelper::HexToColor("nonsense"), engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(MathHelper::AreColoursEqual({0.5f, 0.5f, 0.5f, 1}, {0.51f, 0.5f, 0.5f, 1}, 0.02f));
    EXPECT_FALSE(MathHelper::AreColoursEqual({0.5f, 0.5f, 0.5f, 1}, {0.53f, 0.5f, 0.5f, 1}, 0.02f));
}

} // namespace
