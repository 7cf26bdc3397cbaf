/*
 * Checks the small helpers for text, renderer bounds, camera visibility, smoothing and stopping
 * time. The bounds tests place unit cubes at known points, so each expected box is the cube's
 * centre plus or minus 0.5. The smoothing and time tests depend on the engine clock, which moves
 * only through Step. Helpers that change something for a while, such as a pose or the time scale,
 * are also checked for putting it back.
 */
#include "devtools/utilities/RenderUtils.h"
#include "devtools/utilities/SmoothDamp.h"
#include "devtools/utilities/StringUtils.h"
#include "devtools/utilities/TimeStopper.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
using engine::Bounds;
using engine::Vector3;
using Tundrabit::RenderUtils;

class UtilitiesTest : public testsupport::EngineTest
{
protected:
    // A unit cube drawn at the position, under the parent when given.
    static engine::GameObject* Cube(const char* name, const Vector3& position,
                                    engine::GameObject* parent = nullptr)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        // The position is in world space and is set after parenting, so a child lands at the given
        // point wherever its parent is.
        go->transform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::PrimitiveMesh::Create(engine::PrimitiveType::Cube));
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }
};

// An underscore goes only where an upper-case letter follows a lower-case one. "Hello World" gets
// its underscore from the "oW" left once the space is dropped, while "a b c" has no such pair and
// "XMLParser" has upper case on both sides of the break. Needs no engine, hence the plain TEST.
TEST(StringUtilsTest, ConstCaseMarksLowerToUpperBreaksAndDropsWhiteSpace)
{
    const std::pair<const char*, const char*> cases[] = {{"myVariableName", "MY_VARIABLE_NAME"},
                                                         {"Hello World", "HELLO_WORLD"},
                                                         {"XMLParser", "XMLPARSER"},
                                                         {"aB", "A_B"},
                                                         {"AB", "AB"},
                                                         {"", ""},
                                                         {"a\tb  c", "ABC"}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Tundrabit::StringUtils::ConvertToConstCase(input), expected) << input;
}

TEST_F(UtilitiesTest, AnAllZeroBoxIsReplacedByTheNextRendererInsteadOfGrown)
{
    // A renderer without a mesh at the origin has the all-zero box.
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::MeshRenderer>();
    Cube("Far", Vector3(5, 0, 0), root);
    Cube("Farther", Vector3(7, 0, 0), root);
    const Bounds box = RenderUtils::GetRenderableBounds(*root);
    // The cubes span 4.5 to 5.5 and 6.5 to 7.5. Had the box at the origin been grown instead of
    // replaced, the minimum x would be 0.
    EXPECT_EQ(box.min(), Vector3(4.5f, -0.5f, -0.5f));
    EXPECT_EQ(box.max(), Vector3(7.5f, 0.5f, 0.5f));

    // With no renderer at all the result is the default box.
    EXPECT_EQ(RenderUtils::GetRenderableBounds(*engine::GameObject::Create("Empty")), Bounds());
}

TEST_F(UtilitiesTest, InactiveChildrenCountOnlyWhenAsked)
{
    engine::GameObject* root = Cube("Root", Vector3(0, 0, 0));
    Cube("Hidden", Vector3(0, 3, 0), root)->SetActive(false);
    // The hidden cube's top is at 3 + 0.5 = 3.5, so the maximum y alone tells whether it was
    // counted.
    EXPECT_FLOAT_EQ(RenderUtils::GetRenderableBounds(*root).max().y, 0.5f);
    EXPECT_FLOAT_EQ(RenderUtils::GetRenderableBounds(*root, true).max().y, 3.5f);
}

TEST_F(UtilitiesTest, PosedAndLocalMeasurementsPutThePoseBack)
{
    engine::GameObject* root = Cube("Root", Vector3(10, 0, 0));
    Cube("Child", Vector3(12, 0, 0), root);
    const engine::Quaternion turn = engine::Quaternion::Euler(Vector3(0, 30, 0));
    // Turned after the child is placed, so the child swings round with the root and keeps its
    // local offset of 2 along x.
    root->transform()->SetRotation(turn);

    const Bounds posed = RenderUtils::GetRenderableBounds(*root, Vector3(0, 0, 0),
                                                          engine::Quaternion::identity(), Vector3(2, 2, 2));
    // At the origin, unturned and doubled, the root spans -1 to 1 and the child, centred at 4,
    // spans 3 to 5.
    EXPECT_NEAR(posed.min().x, -1.f, 1e-4f);
    EXPECT_NEAR(posed.max().x, 5.f, 1e-3f) << posed; // the child 2 units out, all doubled
    EXPECT_EQ(root->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(root->transform()->localScale(), Vector3(1, 1, 1));

    // False leaves the children out: the box is the root's own cube, centred on the root and not
    // at x = 10.
    const Bounds local = RenderUtils::GetLocalRenderableBounds(*root, false);
    EXPECT_NEAR(local.center.x, 0.f, 1e-4f);
    EXPECT_NEAR(local.extents.x, 0.5f, 1e-4f);
    EXPECT_EQ(root->transform()->position(), Vector3(10, 0, 0));

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->transform()->SetPosition(Vector3(3, 4, 5));
    Cube("Only child", Vector3(3, 4, 6), bare);
    // The object has no renderer of its own, so without children the box is empty. With them, the
    // centre is the child's offset, 6 - 5 = 1 along z.
    EXPECT_EQ(RenderUtils::GetLocalRenderableBounds(*bare, false), Bounds());
    EXPECT_EQ(bare->transform()->position(), Vector3(3, 4, 5));
    EXPECT_NEAR(RenderUtils::GetLocalRenderableBounds(*bare, true).center.z, 1.f, 1e-4f);
}

TEST_F(UtilitiesTest, VisibilityIsTheCameraFrustumAgainstTheRendererBounds)
{
    // The camera stays at the origin unturned and looks along +z, so only the sign of z separates
    // the two cubes.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* ahead = Cube("Ahead", Vector3(0, 0, 10))->GetComponent<engine::MeshRenderer>();
    auto* behind = Cube("Behind", Vector3(0, 0, -10))->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(RenderUtils::IsVisibleByCamera(*ahead, *camera));
    EXPECT_FALSE(RenderUtils::IsVisibleByCamera(*behind, *camera));
}

TEST_F(UtilitiesTest, AngleSmoothingTurnsTheShorterWay)
{
    // Gives the clock a frame of 0.1 s. The loops below run no frames, so each smoothing call
    // works with this same frame time.
    Step(1, 0.1f);
    Tundrabit::SmoothDampAngle angle(350.f, 0.2f);
    float last = angle.CurrentValue();
    for (int i = 0; i < 100; ++i)
    {
        const float now = angle.SmoothDamp(10.f);
        // Turning the long way, down from 350 to 10, would fail on the first step.
        EXPECT_GE(now, last);
        last = now;
    }
    // The angle is not wrapped: 10 is reached as 350 + 20 = 370.
    EXPECT_NEAR(angle.CurrentValue(), 370.f, 0.01f);

    // The plain version has no notion of a circle and goes down through 340 to 10.
    Tundrabit::SmoothDampFloat plain(350.f, 0.2f);
    for (int i = 0; i < 100; ++i)
        plain.SmoothDamp(10.f);
    EXPECT_NEAR(plain.CurrentValue(), 10.f, 0.01f);

    Tundrabit::SmoothDampVector3 v(Vector3(0, 0, 0), 0.2f);
    for (int i = 0; i < 100; ++i)
        v.SmoothDamp(Vector3(1, 2, 3));
    EXPECT_NEAR(v.CurrentValue().z, 3.f, 0.01f);
}

TEST_F(UtilitiesTest, TimeStopperHoldsTimeAndRestoresTheScale)
{
    // A scale other than 1, so that restoring the earlier value can be told from resetting to the
    // normal one.
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* go = engine::GameObject::Create("Stop");
    go->AddComponent<Tundrabit::TimeStopper>();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const float before = engine::Time::time();
    engine::Time::SetTimeScale(1.f); // someone else resumes time: the stopper stops it again
    Step(3);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The stopper acts during a frame, so up to one frame of 1/60 s may pass at the resumed scale
    // before time stands still again.
    EXPECT_LE(engine::Time::time() - before, 1.f / 60.f + 1e-6f);
    engine::Destroy(go);
    // Lets the destruction take effect; the scale is put back when the component goes.
    Step();
    // The scale found at the start comes back, not the 1 that was set in between.
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

} // namespace
