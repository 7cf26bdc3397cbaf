/*
 * Checks three helpers: the input scaler derived from screen width and density, the conversions
 * between viewport, screen and canvas positions, and the overlap test for spawned objects. They
 * share one fixture, which restores the global screen settings after each test.
 */
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/utils/CanvasPositioningExtensions.h"
#include "services/utils/CollisionUtils.h"
#include "services/utils/InputUtils.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace VTGameCore;

class InputCanvasCollisionTest : public testsupport::EngineTest
{
protected:
    // Resolution and density are static state, so without the reset they would carry over into
    // later tests in the same process.
    void TearDown() override
    {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(InputCanvasCollisionTest, ZeroDensityFallsBackToTheDefault)
{
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(0.f);
    ControlUtils::Configure();
    // The scaler is width divided by density, with 217 standing in for a density of 0. Both axes
    // use the width: 1080 / 432 = 2.5 below, and the height of 1920 never enters.
    EXPECT_NEAR(ControlUtils::xScreenScaler(), 1080.f / 217.f, 1e-4f);
    EXPECT_EQ(ControlUtils::xScreenScaler(), ControlUtils::yScreenScaler());
    engine::Screen::SetDpi(432.f);
    ControlUtils::Configure();
    EXPECT_NEAR(ControlUtils::xScreenScaler(), 2.5f, 1e-5f);
}

TEST_F(InputCanvasCollisionTest, CanvasAndViewportPositions)
{
    engine::Screen::SetResolution(1080, 1920);
    engine::RectTransform* rect = engine::RectTransform::Create("Canvas", nullptr);
    // The canvas has the same size as the screen, so one canvas unit equals one pixel in the
    // expected values.
    rect->SetSizeDelta(engine::Vector2(1080.f, 1920.f));
    auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
    struct Case
    {
        engine::Vector3 viewport, canvasPosition;
    };
    // Canvas positions are measured from the centre: (viewport - 0.5) * size. For y = 0.25 that is
    // -0.25 * 1920 = -480. The input z of 7 is dropped.
    for (const Case& c : {Case{{0.5f, 0.5f, 7.f}, {0.f, 0.f, 0.f}},
                          {{1.f, 1.f, 0.f}, {540.f, 960.f, 0.f}},
                          {{0.f, 0.25f, 0.f}, {-540.f, -480.f, 0.f}}})
    {
        const engine::Vector3 p = CanvasPositioningExtensions::ViewportToCanvasPosition(canvas, c.viewport);
        EXPECT_FLOAT_EQ(p.x, c.canvasPosition.x);
        EXPECT_FLOAT_EQ(p.y, c.canvasPosition.y);
        EXPECT_FLOAT_EQ(p.z, 0.f);
    }
    const engine::Vector3 v = CanvasPositioningExtensions::CanvasToViewportPosition(canvas, {0.f, 0.f}, 3.f);
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 0.5f);
    EXPECT_FLOAT_EQ(v.z, 3.f);
    const engine::Vector3 s =
        CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, engine::Vector3(1080.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(s.x, 540.f);
    EXPECT_FLOAT_EQ(s.y, -960.f);
}

TEST_F(InputCanvasCollisionTest, SpawnOverlapTest)
{
    engine::GameObject* target = engine::GameObject::Create("Target");
    std::vector<engine::GameObject*> others;
    // A target without a collider is reported as overlapping even though the list is empty.
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, &others, 5.f)); // no collider
    target->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, nullptr, 5.f));

    engine::GameObject* near = engine::GameObject::Create("Near");
    near->AddComponent<engine::BoxCollider>();
    near->transform()->SetPosition(engine::Vector3(0.5f, 0.f, 0.f));
    others = {target, near};
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, &others, 1.f));
    // Exactly `distance` away is never tested.
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, &others, 0.5f));

    engine::GameObject* mesh = engine::GameObject::Create("Mesh");
    mesh->AddComponent<engine::MeshCollider>();
    others = {mesh};
    testsupport::LogCapture log;
    // A mesh collider that is not convex cannot be tested: it is logged by object name and counts
    // as no overlap.
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, &others, 1.f));
    EXPECT_TRUE(log.Contains("Overlapping will happen. Mesh needs a convex mesh collider"));
}

} // namespace
