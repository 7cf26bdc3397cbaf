/*
 * Exercises the character helpers on small scenes built in code: a joystick, a walker driven by
 * it, camera-facing objects, a velocity reporter and a material changer. The fixture's Walker
 * wires body, animator and stick together and leaves pointers to them in the fixture. A test then
 * sets the stick or a transform, steps the engine by a chosen frame time, and reads the result
 * back from the body, the animator or the transform. Most expected values are worked out by hand
 * from the smoothing factor and the step length.
 */
#include "devtools/character/CharacterHelpers.h"
#include "devtools/character/PlayerTopDownController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/packages/controls/OnScreenJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using engine::Vector2;
using engine::Vector3;
using Tundrabit::PlayerTopDownController;

// Compares each component on its own within 1e-4. A failure is reported at one of these lines, not
// at the caller's, so in a test with several calls the printed values tell which one failed.
void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class CharacterTest : public testsupport::EngineTest
{
protected:
    // Has one looping state and the two float parameters that the tests read back: Velocity in the
    // walker tests, Xvel in the runner's.
    static std::shared_ptr<engine::AnimatorController> Controller()
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Walk", 1.0f, true);
        c->AddParameter("Velocity", engine::AnimatorControllerParameterType::Float);
        c->AddParameter("Xvel", engine::AnimatorControllerParameterType::Float);
        return c;
    }

    // A walker facing +x with a stick; the body falls nowhere.
    PlayerTopDownController* Walker(float speed, float smooth = 0.1f)
    {
        engine::GameObject* go = engine::GameObject::Create("Walker");
        // A yaw of 90 degrees turns the default forward from +z to +x, which is the direction of a
        // stick at (1, 0).
        go->transform()->SetRotation(engine::Quaternion::Euler(Vector3(0, 90, 0)));
        body = go->AddComponent<engine::Rigidbody>();
        // Without this the fall would add to y on each physics step, and the exact -2 expected of
        // a body left alone would not hold.
        body->SetUseGravity(false);
        engine::GameObject* art = engine::GameObject::Create("Art");
        // The animator sits on a child and is never handed to the walker, so the walker has to
        // find it below its own object.
        art->transform()->SetParent(go->transform(), false);
        animator = art->AddComponent<engine::Animator>();
        animator->SetController(Controller());
        stick = engine::GameObject::Create("Stick")->AddComponent<engine::OnScreenJoystick>();
        auto* walker = go->AddComponent<PlayerTopDownController>();
        // These fields are filled before the first step, as that step is what starts the walker.
        walker->joystick = stick;
        walker->rb = body;
        walker->speed = speed;
        walker->smoothRotationSpeed = smooth;
        Step(); // starts it: the animator is found
        return walker;
    }

    // Point at the parts of the walker built last. A second call to Walker overwrites them, while
    // the earlier walker stays in the scene.
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::OnScreenJoystick* stick = nullptr;
};

TEST(OnScreenJoystickTest, AxesStayInRangeAndSnapWhenAsked)
{
    struct Case
    {
        Vector2 input;
        bool snap;
        float deadZone;
        Vector2 expected;
    };
    const float d = std::sqrt(0.5f);
    // Input no longer than 1 passes unchanged, and longer input is scaled to length 1: (3, 4) has
    // length 5 and gives (0.6, 0.8). Snapping takes each axis to -1, 0 or 1 by its sign, so an
    // axis at 0 stays 0. The last input lies inside the dead zone of 0.1 and gives zero even with
    // snapping on.
    for (const Case& c : {Case{{0.3f, -0.2f}, false, 0.f, {0.3f, -0.2f}},
                          {{3.f, 4.f}, false, 0.f, {0.6f, 0.8f}},
                          {{-2.f, 2.f}, false, 0.f, {-d, d}},
                          {{0.3f, -0.2f}, true, 0.f, {1.f, -1.f}},
                          {{0.f, 0.4f}, true, 0.f, {0.f, 1.f}},
                          {{0.05f, 0.05f}, true, 0.1f, {0.f, 0.f}}})
    {
        engine::OnScreenJoystick stick;
        stick.snapX = stick.snapY = c.snap;
        stick.deadZone = c.deadZone;
        stick.SetInput(c.input);
        EXPECT_NEAR(stick.Horizontal(), c.expected.x, 1e-5f) << c.input;
        EXPECT_NEAR(stick.Vertical(), c.expected.y, 1e-5f) << c.input;
    }
    engine::OnScreenJoystick stick;
    stick.center = Vector2(200, 200);
    stick.handleRange = 50.f;
    // The offset from the centre is divided by the handle range: (225 - 200) / 50 = 0.5. The drag
    // below gives (100 - 200) / 50 = -2, which is held at -1.
    stick.OnPointerDown(Vector2(225, 200));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    stick.OnDrag(Vector2(200, 100));
    EXPECT_FLOAT_EQ(stick.Vertical(), -1.f);
    stick.OnPointerUp();
    EXPECT_EQ(stick.Direction(), Vector2());
}

TEST_F(CharacterTest, AWalkerThatMayNotWalkLeavesItsBodyAlone)
{
    PlayerTopDownController* walker = Walker(5.f);
    // The ban comes before the velocity is set, because imposing it clears x and z, as the second
    // half of the test shows.
    walker->SetCantWalk();
    body->SetVelocity(Vector3(3, -2, 1));
    stick->SetInput(Vector2(1, 0));
    Step(3, engine::Time::fixedDeltaTime());
    ExpectNear(body->velocity(), Vector3(3, -2, 1));

    // Stopping keeps the fall, drops the walk.
    walker->SetCanWalk();
    // No step runs between these calls and the check, so the change from (3, -2, 1) to (0, -2, 0)
    // is made by the calls themselves.
    walker->SetCantWalk();
    ExpectNear(body->velocity(), Vector3(0, -2, 0));
    EXPECT_FLOAT_EQ(animator->GetFloat("Velocity"), 0.f);
}

TEST_F(CharacterTest, ACentredStickStopsTheWalkerAndKeepsItsFacing)
{
    // At a factor of 1 a step takes over the whole target direction, so a centred stick wrongly
    // used as a direction would show at once; at 0.1 it would show as a drift.
    for (float smooth : {0.1f, 1.f})
    {
        Walker(5.f, smooth);
        body->SetVelocity(Vector3(4, 0, 0));
        Step(3, engine::Time::fixedDeltaTime());
        ExpectNear(body->velocity(), Vector3());
        ExpectNear(body->transform()->forward(), Vector3(1, 0, 0));
        EXPECT_FLOAT_EQ(animator->GetFloat("Velocity"), 0.f);
    }
}

TEST_F(CharacterTest, AFullStickWalksAtFullSpeedAndTurnsTowardsIt)
{
    Walker(5.f);
    stick->SetInput(Vector2(1, 0));
    Step(1, engine::Time::fixedDeltaTime());
    ExpectNear(body->velocity(), Vector3(5, 0, 0));
    EXPECT_NEAR(animator->GetFloat("Velocity"), 5.f, 1e-4f);

    // A stick to +z turns the walker a tenth of the way per step, at full speed along its facing.
    stick->SetInput(Vector2(0, 1));
    Step(1, engine::Time::fixedDeltaTime());
    // A tenth of the way from (1, 0, 0) to (0, 0, 1) is (0.9, 0, 0.1), scaled back to length 1.
    // The speed stays 5 along it, about (4.97, 0, 0.55).
    const Vector3 facing = Vector3(0.9f, 0.f, 0.1f).normalized();
    ExpectNear(body->transform()->forward(), facing);
    ExpectNear(body->velocity(), facing * 5.f);
    // Near the end each step leaves about nine tenths of the remaining turn, so after 200 steps
    // the rest is far below the tolerance.
    Step(200, engine::Time::fixedDeltaTime());
    ExpectNear(body->transform()->forward(), Vector3(0, 0, 1));
}

TEST_F(CharacterTest, FaceCameraKeepsItsLastFacingUnderACameraLookingStraightDown)
{
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetRotation(engine::Quaternion::Euler(Vector3(45, 30, 0)));
    engine::GameObject* free = engine::GameObject::Create("Free");
    free->AddComponent<Tundrabit::FaceCamera>();
    engine::GameObject* upright = engine::GameObject::Create("Upright");
    upright->AddComponent<Tundrabit::FaceCamera>()->constrainToY = true;
    Step();
    ExpectNear(free->transform()->forward(), eye->transform()->forward());
    // The constrained object stays at +z: it takes over neither the camera's pitch of 45 degrees
    // nor its yaw of 30.
    ExpectNear(upright->transform()->forward(), Vector3(0, 0, 1));

    // Starts from a facing other than +z, so that keeping it can be told apart from falling back
    // to the default.
    upright->transform()->SetRotation(engine::Quaternion::Euler(Vector3(0, 30, 0)));
    const Vector3 before = upright->transform()->forward();
    eye->transform()->SetRotation(engine::Quaternion::Euler(Vector3(90, 0, 0)));
    Step();
    ExpectNear(upright->transform()->forward(), before);
    ExpectNear(free->transform()->forward(), Vector3(0, -1, 0));
}

TEST_F(CharacterTest, SidewaysSpeedReachesTheAnimatorSmoothedAndZeroFramesAreSkipped)
{
    engine::GameObject* go = engine::GameObject::Create("Runner");
    go->transform()->SetRotation(engine::Quaternion::Euler(Vector3(0, 90, 0))); // own x is world -z
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(Controller());
    auto* velocity = go->AddComponent<Tundrabit::GetVelocity>();
    velocity->anim = anim;
    // Gives the component a first frame at the origin, from which the next move is measured.
    Step(1, 0.1f);
    go->transform()->SetPosition(Vector3(0, 0, -1));
    Step(1, 0.1f); // 10 units a second along own x: a tenth of the way there
    EXPECT_NEAR(anim->GetFloat("Xvel"), 1.f, 1e-4f);
    go->transform()->SetPosition(Vector3(0, 0, -2));
    // The move of 1 unit cannot be turned into a speed over 0 seconds. The frame must also leave
    // the remembered position alone: otherwise the next frame would see no move and give 1 + (0 -
    // 1) * 0.1 = 0.9, not 1.9.
    Step(1, 0.f);
    EXPECT_NEAR(anim->GetFloat("Xvel"), 1.f, 1e-4f);
    Step(1, 0.1f); // the move is measured over the next frame instead
    EXPECT_NEAR(anim->GetFloat("Xvel"), 1.f + (10.f - 1.f) * 0.1f, 1e-4f);
}

TEST_F(CharacterTest, ChangeMaterialFillsEverySlotBelow)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* own = root->AddComponent<engine::MeshRenderer>();
    own->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    // An inactive child has to be reached as well.
    child->SetActive(false);
    auto* hidden = child->AddComponent<engine::MeshRenderer>();
    hidden->SetSharedMaterials({std::make_shared<engine::Material>()});
    auto* changer = root->AddComponent<Tundrabit::AutomaticallyChangeMaterials>();
    changer->desiredMaterial = std::make_shared<engine::Material>();
    changer->ChangeMaterial();
    // The slot counts must stay 2 and 1. Asserting them first also keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(own->sharedMaterials().size(), 2u);
    ASSERT_EQ(hidden->sharedMaterials().size(), 1u);
    for (auto* r : {own, hidden})
        for (const auto& m : r->sharedMaterials())
            EXPECT_EQ(m, changer->desiredMaterial);
}

} // namespace
