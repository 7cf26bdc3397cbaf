/*
 * Checks that a UI element keeps its place over a world object, shifted by an offset. The
 * fixture's camera makes world and canvas units equal, so an expected position is the target's x
 * and y plus the offset. A test sets the target and canvas, steps a frame and reads the element's
 * local position. Switching following off, losing the target and leaving out the canvas are
 * covered as well.
 */
#include "services/indicators/UIFollowWorldSpaceObject.h"
#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/screens/ScreenManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{

using engine::GameObject;
using engine::Vector3;
using VTGameCore::UIFollowWorldSpaceObject;

// A 1080 x 1920 screen and canvas; an orthographic camera maps one world unit to one canvas
// unit with the world origin at the canvas centre.
class UIFollowWorldSpaceObjectTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height: 2 * 960 = 1920, the height of the
        // screen.
        camera->SetOrthographicSize(960.f);
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});

        canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        target = GameObject::Create("Customer")->transform();
        target->SetPosition({120.f, -300.f, 4.f});
        // The label is a child of the canvas, so its local position is in canvas units.
        label = engine::RectTransform::Create("Label", canvas->transform())
                    ->gameObject()
                    ->AddComponent<UIFollowWorldSpaceObject>();
    }

    Vector3 Placed() const { return label->transform()->localPosition(); }

    engine::Canvas* canvas = nullptr;
    engine::Transform* target = nullptr;
    UIFollowWorldSpaceObject* label = nullptr;
};

TEST_F(UIFollowWorldSpaceObjectTest, TheElementSitsOverItsTargetPlusTheOffsetAndFollowsIt)
{
    label->SetCanvas(canvas);
    label->SetTarget(target);
    label->m_offset = {10.f, 40.f};
    // 120 + 10 = 130 and -300 + 40 = -260. The target's depth of 4 is not carried over; z stays 0.
    Step();
    EXPECT_NEAR(Placed().x, 130.f, 0.01f);
    EXPECT_NEAR(Placed().y, -260.f, 0.01f);
    EXPECT_EQ(Placed().z, 0.f);

    target->SetPosition({-500.f, 900.f, 0.f});
    Step();
    EXPECT_NEAR(Placed().x, -490.f, 0.01f);
    EXPECT_NEAR(Placed().y, 940.f, 0.01f);

    // Not following, it stays; an explicit placement still moves it.
    label->m_follow = false;
    target->SetPosition({0.f, 0.f, 0.f});
    Step();
    EXPECT_NEAR(Placed().x, -490.f, 0.01f);
    label->SetPosition();
    EXPECT_NEAR(Placed().x, 10.f, 0.01f);
    EXPECT_NEAR(Placed().y, 40.f, 0.01f);

    // A destroyed target leaves the element where it was.
    label->m_follow = true;
    // Following is on again, so the missing target alone must keep the element still. Immediate
    // destruction removes it before the next frame runs.
    engine::DestroyImmediate(target->gameObject());
    Step();
    EXPECT_NEAR(Placed().x, 10.f, 0.01f);
}

TEST_F(UIFollowWorldSpaceObjectTest, WithoutACanvasItTakesTheScreenStacksAtStart)
{
    // The root canvas must be set before the first Step, because the element looks for one when it
    // starts.
    VTUserInterface::ScreenManager::Instance()->SetRootCanvas(canvas);
    label->SetTarget(target);
    Step();
    EXPECT_EQ(label->m_canvas.Get(), canvas);
    EXPECT_NEAR(Placed().x, 120.f, 0.01f);
    EXPECT_NEAR(Placed().y, -300.f, 0.01f);
}

} // namespace
