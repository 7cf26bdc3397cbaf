/*
 * Pins down how the toolkit's small helpers treat edge cases: positions out of range, malformed
 * text, zero vectors, destroyed objects. The first tests call static functions on plain values and
 * need no engine. Those built on CameraMeshExtTest create game objects and so run on the engine
 * fixture. Where a test loops over a table of cases, it streams the input into the message so that
 * a failure names its case.
 */
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "toolkit/extensions/ArrayExt.h"
#include "toolkit/extensions/CameraExt.h"
#include "toolkit/extensions/ColorExt.h"
#include "toolkit/extensions/EnumExt.h"
#include "toolkit/extensions/GeneralExtension.h"
#include "toolkit/extensions/MeshFilterExt.h"
#include "toolkit/extensions/RectExt.h"
#include "toolkit/extensions/StringExt.h"
#include "toolkit/extensions/Vector2Ext.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::ArrayExt;
using Slots = std::vector<std::optional<int>>;

TEST(ArrayExtTest, SwapClampsBothPositionsAndReturnsTheSource)
{
    struct Case
    {
        int index, with;
        std::vector<std::string> expected;
    };
    // In the second case -5 clamps to 0 and 9 to 2, so it must give the same result as the first.
    // Equal positions leave the order as it was.
    for (const Case& c :
         std::vector<Case>{{0, 2, {"c", "b", "a"}}, {-5, 9, {"c", "b", "a"}}, {1, 1, {"a", "b", "c"}}})
    {
        std::vector<std::string> source{"a", "b", "c"};
        std::vector<std::string>& result = ArrayExt::Swap(source, c.index, c.with);
        // Comparing addresses shows that the swap happens in place and the caller gets its own
        // vector back, not a copy.
        EXPECT_EQ(&result, &source);
        EXPECT_EQ(source, c.expected) << c.index << " " << c.with;
    }
    // An empty vector has no position to clamp to, so it has to come back untouched.
    std::vector<int> empty;
    EXPECT_TRUE(ArrayExt::Swap(empty, 0, 3).empty());
}

TEST(ArrayExtTest, InsertSubArrayIndexAndRemove)
{
    const Slots source{1, 2, 3};
    // The position is clamped to the last item's index: 3 becomes 2, and the new empty slot pushes
    // the 3 back. InsertAt therefore can't append, except to an empty list, which ends up with one
    // slot.
    EXPECT_EQ(ArrayExt::InsertAt(source, 3), (Slots{1, 2, std::nullopt, 3})) << "never after the last";
    EXPECT_EQ(ArrayExt::InsertAt(source, -2), (Slots{std::nullopt, 1, 2, 3}));
    EXPECT_EQ(ArrayExt::InsertAt(Slots{}, 4), (Slots{std::nullopt}));
    EXPECT_EQ(source, (Slots{1, 2, 3})) << "the source is left alone";

    const std::vector<int> numbers{1, 2, 3};
    // A length that is too long is cut to what remains. A start equal to the size gives an empty
    // result, and one beyond it throws.
    EXPECT_EQ(ArrayExt::SubArray(numbers, 1, 10), (std::vector<int>{2, 3}));
    EXPECT_EQ(ArrayExt::SubArray(numbers, 3, 2), (std::vector<int>{}));
    EXPECT_THROW(ArrayExt::SubArray(numbers, 4, 1), std::out_of_range);

    const Slots holes{std::nullopt, 4, std::nullopt};
    EXPECT_EQ(ArrayExt::IndexOf(holes, std::optional<int>(7)), -1);
    EXPECT_EQ(ArrayExt::IndexOf(holes, std::optional<int>()), -1) << "an empty item is never found";
    EXPECT_EQ(ArrayExt::IndexOf(holes, std::optional<int>(4)), 1);
    // Remove takes a value and ignores one that isn't there, while RemoveAt takes an index and
    // throws when it is out of range.
    EXPECT_EQ(ArrayExt::Remove(numbers, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(ArrayExt::Remove(numbers, 9), numbers);
    EXPECT_THROW(ArrayExt::RemoveAt(numbers, 3), std::out_of_range);
    // The first of each set of equal items stays, in its old order.
    EXPECT_EQ(ArrayExt::RemoveDuplicates(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ArrayExt::AddRange(ArrayExt::Add(numbers, 4), {5, 6}), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ColourTextTest, HtmlColoursBothWays)
{
    // 0.5 x 255 is 127.5, which rounds to the even 128, or 80 in hex.
    EXPECT_EQ(DEZarudiza::ColorExt::ToHtml(engine::Color(1.f, 0.5f, 0.f, 1.f)), "#FF8000FF")
        << "127.5 to even";
    // Channels are clamped first, so 2 gives FF and -1 gives 00. 0.25 x 255 is 63.75, which rounds
    // to 64, or 40 in hex.
    EXPECT_EQ(DEZarudiza::ColorExt::ToHtml(engine::Color(2.f, -1.f, 0.25f, 0.f)), "#FF004000");

    struct Case
    {
        const char* text;
        engine::Color expected;
        bool logsError;
    };
    // Six digits mean full alpha. A missing # or a wrong number of digits gives white without a
    // log entry, while the right shape with a bad digit gives white and logs an error.
    const std::vector<Case> cases = {
        {"#00FF0080", {0.f, 1.f, 0.f, 128.f / 255.f}, false},
        {"#FF8000", {1.f, 128.f / 255.f, 0.f, 1.f}, false},
        {"FF8000", engine::Color::white(), false},
        {"#FF8000FF00", engine::Color::white(), false},
        {"#GG8000", engine::Color::white(), true},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps one case's error out of the next case's count.
        testsupport::LogCapture log;
        const engine::Color colour = DEZarudiza::StringExt::ColorFromHtml(c.text);
        EXPECT_FLOAT_EQ(colour.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(colour.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(colour.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(colour.a, c.expected.a) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logsError) << c.text;
    }
}

TEST(StringExtTest, TrimsOneOccurrence)
{
    using DEZarudiza::StringExt;
    using Compare = StringExt::StringComparison;
    EXPECT_EQ(StringExt::TrimStart("abcabc", "abc"), "abc");
    EXPECT_EQ(StringExt::TrimStart("ABCabc", "abc"), "ABCabc");
    EXPECT_EQ(StringExt::TrimStart("ABCabc", "abc", Compare::OrdinalIgnoreCase), "abc");
    EXPECT_EQ(StringExt::TrimEnd("abcabc", "abc"), "abc");
    // Text shorter than the part to trim comes back unchanged.
    EXPECT_EQ(StringExt::TrimEnd("ab", "abc"), "ab");
}

// Six is Two and Four together, which lets the test below ask for a flag of more than one bit.
enum class Bits
{
    One = 1,
    Two = 2,
    Four = 4,
    Six = 6,
};

TEST(EnumExtTest, AnyFlagWithAllItsBits)
{
    const auto value = static_cast<Bits>(1 | 4);
    // The value 5 holds bit four, and one matching flag in the list is enough. Against Six, 5 & 6
    // is 4 and not 6, so a partial match doesn't count.
    EXPECT_TRUE(DEZarudiza::EnumExt::HasFlag(value, {Bits::Two, Bits::Four}));
    EXPECT_FALSE(DEZarudiza::EnumExt::HasFlag(value, {Bits::Two, Bits::Six})) << "six needs bit two too";
    EXPECT_THROW(DEZarudiza::EnumExt::HasFlag(value, {}), std::invalid_argument);
}

TEST(VectorRectExtTest, GeometryHelpers)
{
    using DEZarudiza::Vector2Ext;
    // 7.5 / 2 is 3.75, cut to 3 steps of 2. Rounding down instead of towards zero would turn -7.5
    // into -8.
    const engine::Vector2 snapped = Vector2Ext::Snap({7.5f, -7.5f}, 2.f, 2.f);
    EXPECT_FLOAT_EQ(snapped.x, 6.f);
    EXPECT_FLOAT_EQ(snapped.y, -6.f) << "towards zero";
    EXPECT_NEAR(Vector2Ext::AngleSigned({1.f, 0.f}, {0.f, 1.f}), 90.f, 1e-4f);
    EXPECT_NEAR(Vector2Ext::AngleSigned({1.f, 0.f}, {0.f, -1.f}), -90.f, 1e-4f);
    // A zero vector has no direction, so the angle is exactly 0 and not NaN.
    EXPECT_EQ(Vector2Ext::AngleSigned({0.f, 0.f}, {0.f, 1.f}), 0.f);
    const engine::Vector2 turned = Vector2Ext::Rotate({1.f, 0.f}, 90.f);
    EXPECT_NEAR(turned.x, 0.f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.f, 1e-6f);

    using DEZarudiza::RectExt;
    // The numbers are added on each side, not multiplied: the width grows from 4 to 4 + 2 x 2 and
    // the height from 6 to 6 + 2 x 1, while the centre stays at (12, 13).
    EXPECT_EQ(RectExt::ScaleBy(engine::Rect(10.f, 10.f, 4.f, 6.f), 2, 1), engine::Rect(8.f, 9.f, 8.f, 8.f));
    // The union runs from 0 to 4 in x and from -2 to 1 in y, hence a size of 4 by 3.
    EXPECT_EQ(RectExt::Include(engine::Rect(0.f, 0.f, 1.f, 1.f), engine::Rect(3.f, -2.f, 1.f, 1.f)),
              engine::Rect(0.f, -2.f, 4.f, 3.f));
    EXPECT_EQ(RectExt::SetBetween({}, {1.f, 2.f}, {4.f, 6.f}), engine::Rect(1.f, 2.f, 3.f, 4.f));
}

class CameraMeshExtTest : public testsupport::EngineTest
{
};

TEST_F(CameraMeshExtTest, ABoxLargerThanTheViewIsInViewButNotPartially)
{
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    const engine::Bounds huge({0.f, 0.f, 50.f}, {1000.f, 1000.f, 10.f});
    EXPECT_TRUE(DEZarudiza::CameraExt::BoundsInView(*camera, huge));
    // A box that overfills the view fails this check, so it can't stand in for BoundsInView when
    // deciding what is visible.
    EXPECT_FALSE(DEZarudiza::CameraExt::BoundsPartiallyInView(*camera, huge));

    const engine::Bounds small({0.f, 0.f, 20.f}, {1.f, 1.f, 1.f});
    EXPECT_TRUE(DEZarudiza::CameraExt::BoundsPartiallyInView(*camera, small));
    // The cached planes follow the camera once it turns away.
    EXPECT_TRUE(DEZarudiza::CameraExt::BoundsInView(*camera, small));
    // Half a turn about y leaves the box at z 20 behind the camera. The same query has just
    // answered true, so planes kept from before the turn would show up here as a wrong true.
    camera->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    EXPECT_FALSE(DEZarudiza::CameraExt::BoundsInView(*camera, small));
}

TEST_F(CameraMeshExtTest, TangentsOfATexturedQuadFollowTheTextureU)
{
    auto* filter = engine::GameObject::Create("Quad")->AddComponent<engine::MeshFilter>();
    auto mesh = DEZarudiza::MeshFilterExt::PrepareNewShared(filter, "quad");
    ASSERT_EQ(mesh, filter->sharedMesh());
    // u runs along -x and v along +y; with the normals facing -z the frame is right-handed.
    mesh->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}});
    mesh->SetNormals(std::vector<engine::Vector3>(4, {0.f, 0.f, -1.f}));
    // u falls from 1 at x = 0 to 0 at x = 1, so the tangent must be (-1, 0, 0).
    mesh->SetUV({{1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    DEZarudiza::MeshFilterExt::CalculateTangents(filter);
    ASSERT_EQ(mesh->tangents().size(), 4u);
    for (const engine::Vector4& t : mesh->tangents())
    {
        EXPECT_NEAR(t.x, -1.f, 1e-5f);
        EXPECT_NEAR(t.y, 0.f, 1e-5f);
        EXPECT_NEAR(t.z, 0.f, 1e-5f);
        // The cross product of normal (0, 0, -1) and tangent (-1, 0, 0) is (0, 1, 0), which
        // already points along +v, so the sign in w is +1.
        EXPECT_EQ(t.w, 1.f);
    }

    // Whoever still holds the earlier pointer sees the mesh renamed and emptied, as the checks on
    // the geometry below show.
    auto again = DEZarudiza::MeshFilterExt::PrepareNewShared(filter, "again");
    EXPECT_EQ(again, mesh) << "the existing mesh is reused";
    EXPECT_EQ(again->name(), "again");
    EXPECT_TRUE(again->vertices().empty());
    EXPECT_EQ(again->subMeshCount(), 0);
}

TEST_F(CameraMeshExtTest, DestroyedObjectsCountAsMissing)
{
    std::map<std::string, engine::Ref<engine::GameObject>> table{
        {"alive", engine::GameObject::Create("Alive")},
        {"gone", engine::GameObject::Create("Gone")},
        {"none", nullptr}};
    using DEZarudiza::GeneralExtension;
    EXPECT_TRUE(GeneralExtension::HasNullValues(table));
    // Destroying at once leaves a dead reference under the key without a frame having to pass. The
    // keys come back in the map's sorted order.
    engine::DestroyImmediate(table["gone"].Get());
    EXPECT_EQ(GeneralExtension::GetNullKeys(table), (std::vector<std::string>{"gone", "none"}));
    GeneralExtension::RemoveNullValues(table);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_FALSE(GeneralExtension::HasNullValues(table));
}

} // namespace
