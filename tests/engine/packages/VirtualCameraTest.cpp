/*
 * Checks how a CameraBrain moves the object holding the real camera according to several
 * VirtualCamera rigs. The fixture puts the camera and the brain on one object; tests create rigs,
 * change their priority, enabled state or target, and step the engine. The brain picks its live
 * rig and writes the pose during a step, so changes are read back only afterwards, from the
 * brain's own transform.
 */
#include "engine/packages/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class VirtualCameraTest : public testsupport::EngineTest
{
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* real = GameObject::Create("Main Camera");
        camera = real->AddComponent<Camera>();
        brain = real->AddComponent<CameraBrain>();
        // One second with a linear ease makes the elapsed time equal to the blend fraction, so
        // 0.25 s is a quarter of the way.
        brain->SetBlendTime(1.f);
        brain->SetBlendEase(Ease::Linear);
    }
    VirtualCamera* Rig(const char* name, const Vector3& position, int priority)
    {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* rig = object->AddComponent<VirtualCamera>();
        rig->SetPriority(priority);
        return rig;
    }
    float X() const { return brain->transform()->position().x; }
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, BrainCutsToTheFirstLiveCameraAndBlendsToTheNext)
{
    brain->transform()->SetPosition({-5, 0, 0});
    Step(1, 0.25f);
    EXPECT_EQ(X(), -5.f); // no virtual camera: the camera stays
    VirtualCamera* a = Rig("a", {0, 0, 0}, 10);
    VirtualCamera* b = Rig("b", {8, 0, 0}, 5);
    b->SetFieldOfView(40.f);
    // With no live rig before this step there is nothing to blend from, so the view jumps from -5
    // to 0 even though the blend time is 1 s.
    Step(1, 0.25f);
    EXPECT_EQ(brain->liveCamera(), a);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(X(), 0.f);

    b->SetPriority(20);
    Step(1, 0.25f); // the blend starts from the pose shown
    EXPECT_EQ(brain->liveCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(X(), 0.f);
    // The step that switched rigs counts as time 0. Two more make 0.5 s, so x is halfway between 0
    // and 8, and the field of view is 50, midway to the 40 of the new rig.
    Step(2, 0.25f);
    EXPECT_NEAR(X(), 4.f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-3f);
    EXPECT_NEAR(brain->blendProgress(), 0.5f, 1e-5f);
    Step(2, 0.25f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(X(), 8.f);
    EXPECT_EQ(camera->fieldOfView(), 40.f);

    // Back to the other one halfway: from where the view is, not from the far camera.
    a->SetPriority(30);
    // This step starts the blend back from x 8 and the next two bring it to 4. Raising the other
    // rig then starts a new blend at 4; one that started from the far rig's pose would jump to 0.
    Step(1, 0.25f);
    Step(2, 0.25f);
    b->SetPriority(40);
    Step(1, 0.25f);
    EXPECT_NEAR(X(), 4.f, 1e-4f);
    Step(4, 0.25f);
    EXPECT_EQ(X(), 8.f);
}

TEST_F(VirtualCameraTest, LiveCameraIsTheEnabledOneOfHighestPriorityLastRaisedAmongEquals)
{
    VirtualCamera* a = Rig("a", {1, 0, 0}, 10);
    VirtualCamera* b = Rig("b", {2, 0, 0}, 10);
    VirtualCamera* c = Rig("c", {3, 0, 0}, 0);
    brain->SetBlendTime(0.f); // cuts
    Step();
    EXPECT_EQ(brain->liveCamera(), b); // enabled last
    // Lowering and raising again ends on the same priority as the other rig, but as the later
    // raise, which decides the tie.
    a->SetPriority(0);
    a->SetPriority(10);
    Step();
    EXPECT_EQ(brain->liveCamera(), a);
    EXPECT_EQ(X(), 1.f);
    // A disabled component and an inactive object both take a rig out of the choice, which leaves
    // the one with priority 0.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain->liveCamera(), c);
    EXPECT_EQ(X(), 3.f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(VirtualCameraTest, FollowLookAtAndNoise)
{
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 10});
    VirtualCamera* rig = Rig("rig", {0, 0, 0}, 10);
    rig->SetFollow(target->transform());
    // With the target at (0, 0, 10) this puts the camera at (0, 5, 0), from where it has to tilt
    // down to face the target.
    rig->SetFollowOffset({0, 5, -10});
    rig->SetLookAt(target->transform());
    Step();
    const Vector3 p = brain->transform()->position();
    EXPECT_NEAR(p.y, 5.f, 1e-5f);
    EXPECT_NEAR(p.z, 0.f, 1e-5f);
    const Vector3 toTarget = (Vector3(0, 0, 10) - p).normalized();
    const Vector3 forward = brain->transform()->forward();
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(Vector3::Dot(forward, toTarget), 1.f, 1e-5f);

    target->transform()->SetPosition({4, 0, 10});
    Step();
    EXPECT_NEAR(brain->transform()->position().x, 4.f, 1e-5f);

    // Noise turns the view about where it would look, within its amplitude.
    rig->SetNoise(2.f, 3.f);
    float largest = 0;
    for (int i = 0; i < 60; ++i)
    {
        Step();
        // The undisturbed view is worked out afresh in each frame from the camera's current
        // position to the target at (4, 0, 10), so the angle measured is the turn added by the
        // noise.
        const Quaternion steady =
            Quaternion::LookRotation(Vector3(0, 0, 10) + Vector3(4, 0, 0) - brain->transform()->position());
        largest = std::max(largest, Quaternion::Angle(steady, brain->transform()->rotation()));
    }
    EXPECT_GT(largest, 0.5f);
    EXPECT_LT(largest, 2.f * 1.8f);
}
} // namespace
