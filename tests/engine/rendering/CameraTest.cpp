/*
 * Checks how a camera projects points both ways, which camera counts as the main one, and what its
 * frustum culls. MakeCamera places a tagged camera object, and Near compares within a tolerance,
 * since projected floats seldom come out exact. Tests that check pixels or aspect set the screen
 * resolution first, because both depend on it. The main camera tests change one thing at a time,
 * so an expectation rests on the changes above it.
 */
#include "engine/rendering/Camera.h"
#include "engine/core/Screen.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance)
{
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

class CameraTest : public testsupport::EngineTest
{
protected:
    // The default tag makes the camera a candidate for Camera::main(); a test that wants one left
    // out passes "Untagged".
    Camera* MakeCamera(const Vector3& at, const Vector3& euler, const char* tag = "MainCamera")
    {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ProjectsKnownPoints)
{
    Screen::SetResolution(1000, 1000);
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // At 90 degrees the view reaches as far to each side as it is deep, so x / z runs from -1 to 1
    // across it. (-3, 3, 6) gives -0.5 and 0.5, thus viewport (0.25, 0.75) and pixel (250, 750); z
    // stays the distance ahead.
    cam->SetFieldOfView(90.0f);
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5}, 1e-4f));
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({1, 0, 1}), {1.0f, 0.5f, 1}, 1e-4f))
        << "45 degrees to the right";
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({0, -2, 2}), {0.5f, 0.0f, 2}, 1e-4f));
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({-3, 3, 6}), {250, 750, 6}, 1e-2f));
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -4}).z, 0.0f) << "behind the camera";

    // The aspect must follow the new resolution: 2000 / 1000 = 2. Size 5 is half the height, so
    // half the width is 10 and (10, 5) is the top right corner.
    Screen::SetResolution(2000, 1000);
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({10, 5, 3}), {1, 1, 3}, 1e-4f));
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({-10, -5, 3}), {0, 0, 3}, 1e-2f));

    // Looking straight down from above.
    Camera* top = MakeCamera({0, 10, 0}, {90, 0, 0}, "Untagged");
    top->SetOrthographic(true);
    // No size is set on this camera, so the expectation leans on a default half height of 5, which
    // puts z = 5 on the top edge.
    EXPECT_TRUE(Near(top->WorldToViewportPoint({0, 0, 5}), {0.5f, 1.0f, 10}, 1e-4f))
        << "+z is the top of the view";
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip)
{
    Screen::SetResolution(1080, 1920);
    struct Setup
    {
        bool orthographic;
        Vector3 at;
        Vector3 euler;
    };
    const Setup setups[] = {
        {false, {0, 0, -10}, {0, 0, 0}},
        {false, {3, 8, -6}, {35, -20, 5}},
        {true, {0, 0, -10}, {0, 0, 0}},
        {true, {-4, 12, 2}, {60, 45, 0}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 1, 7}, {0.25f, 0.5f, -1}};
    for (const auto& s : setups)
    {
        Camera* cam = MakeCamera(s.at, s.euler);
        cam->SetOrthographic(s.orthographic);
        for (const auto& p : points)
        {
            // z of the screen point holds the depth, without which the way back could not tell
            // points along one ray apart.
            const Vector3 screen = cam->WorldToScreenPoint(p);
            EXPECT_TRUE(Near(cam->ScreenToWorldPoint(screen), p, 2e-3f))
                << (s.orthographic ? "ortho " : "persp ") << p;
            const Vector3 viewport = cam->WorldToViewportPoint(p);
            EXPECT_TRUE(Near(cam->ViewportToWorldPoint(viewport), p, 2e-3f));
            const Ray ray = cam->ScreenPointToRay(screen);
            const Vector3 toPoint = (p - ray.origin).normalized();
            EXPECT_TRUE(Near(ray.direction, toPoint, 1e-3f))
                << "the ray through a point's pixel passes the point";
        }
        Destroy(cam->gameObject());
        Step();
    }
}

TEST_F(CameraTest, RayFromTheCentreStartsOnTheNearPlane)
{
    Camera* cam = MakeCamera({1, 2, 3}, {0, 90, 0});
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_TRUE(Near(ray.direction, Vector3::right(), 1e-4f));
    // The default near plane lies 0.3 ahead, and the yaw of 90 degrees turns ahead into +x: 1 +
    // 0.3 = 1.3.
    EXPECT_TRUE(Near(ray.origin, {1.3f, 2, 3}, 1e-3f));
}

TEST_F(CameraTest, MainFollowsTagsParentsAndDestroysAfterARead)
{
    Camera* first = MakeCamera({}, {});
    Camera* second = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), second) << "tag taken off";
    // The camera made first wins again although its tag is now the newer one, so the order of
    // tagging does not decide.
    first->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first) << "tag put back";

    GameObject* rig = GameObject::Create("Rig");
    first->transform()->SetParent(rig->transform());
    rig->SetActive(false);
    EXPECT_EQ(Camera::main(), second) << "parent deactivated";
    rig->SetActive(true);
    EXPECT_EQ(Camera::main(), first) << "parent active again";

    // Just the component goes. Its object stays under rig and keeps the tag, and a tagged object
    // without a camera must not count.
    Destroy(first);
    EXPECT_EQ(Camera::main(), second) << "destroy asked for";
    Step();
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "object destroyed at once";
    Camera* added = rig->AddComponent<Camera>();
    rig->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), added) << "a camera added later";
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera({}, {}, "Untagged");
    Camera* first = MakeCamera({}, {});
    Camera* second = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    ui->SetDepth(5);
    const auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back(), ui) << "by depth";

    Screen::SetResolution(1000, 500);
    // The right half of a 1000 by 500 screen is 500 by 500 pixels, hence aspect 1, with its middle
    // at 500 + 250 = 750.
    first->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(first->pixelRect(), Rect(500, 0, 500, 500));
    EXPECT_FLOAT_EQ(first->aspect(), 1.0f);
    EXPECT_TRUE(Near(first->ViewportToScreenPoint({0.5f, 0.5f, 1}), {750, 250, 1}, 1e-3f));
}

TEST_F(CameraTest, FrustumPlanesCullBoxes)
{
    Screen::SetResolution(1000, 1000);
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    struct Case
    {
        Bounds box;
        bool visible;
    };
    // Bounds take a centre and a full size. The box 50 wide at x = 30 spans 5 to 55, so part of it
    // is in view although its centre is not. The last box ends at z = 0.15, short of the near
    // plane.
    const Case cases[] = {
        {Bounds({0, 0, 10}, Vector3::one()), true},
        {Bounds({0, 0, -10}, Vector3::one()), false},      // behind
        {Bounds({0, 0, 2000}, Vector3::one()), false},     // past the far plane
        {Bounds({30, 0, 10}, Vector3::one()), false},      // off to the side
        {Bounds({30, 0, 10}, {50, 1, 1}), true},           // reaching in from the side
        {Bounds({0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}), false}, // before the near plane
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible) << c.box;
}

} // namespace
