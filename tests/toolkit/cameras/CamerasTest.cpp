/*
 * Checks how game cameras register with their manager, how activating one makes it live, and how a
 * camera is placed to frame objects. Game cameras enter the manager's dictionary under their
 * identifier when they wake, so the manager has to exist first. Activation changes priorities, the
 * brain picks the live camera from them on a later frame, and the manager then reports back
 * through a callback. The framing and device checks use static helpers and need no game camera.
 */
#include "engine/core/Screen.h"
#include "engine/packages/cameras/VirtualCamera.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "toolkit/cameras/CameraManager.h"
#include "toolkit/cameras/CameraUtils.h"
#include "toolkit/cameras/GameCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::CameraManager;
using DEZarudiza::CameraUtils;
using DEZarudiza::GameCamera;
using engine::Vector3;

// A real camera with its brain, the manager that knows them, and game cameras made as a scene
// would make them (their fields set before they wake).
class CamerasTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* real = engine::GameObject::Create("Main Camera");
        real->AddComponent<engine::Camera>();
        brain = real->AddComponent<engine::CameraBrain>();
        // Blends take no time unless a test asks for them, so switches are immediate cuts.
        brain->SetBlendTime(0.f);
        Engine().BeginActivationBatch();
        manager = engine::GameObject::Create("Cameras")->AddComponent<CameraManager>();
        // Set inside the activation batch, so the manager already knows its brain when it wakes.
        manager->m_brain = brain;
        Engine().EndActivationBatch();
    }

    GameCamera* MakeCamera(const std::string& id, bool start = false)
    {
        Engine().BeginActivationBatch();
        auto* go = engine::GameObject::Create(id);
        go->AddComponent<engine::VirtualCamera>();
        auto* camera = go->AddComponent<GameCamera>();
        camera->m_cameraId = id;
        camera->m_startCamera = start;
        Engine().EndActivationBatch();
        return camera;
    }

    static int Priority(GameCamera* camera) { return camera->VirtualCamera()->priority(); }

    engine::CameraBrain* brain = nullptr;
    CameraManager* manager = nullptr;
};

TEST_F(CamerasTest, IdentifiersDifferingInCaseAreOne)
{
    GameCamera* main = MakeCamera("MainCamera");
    EXPECT_EQ(CameraManager::Instance(), manager);
    EXPECT_TRUE(manager->ContainsCamera("MAINCAMERA"));
    EXPECT_EQ(manager->TryGetCamera("maincamera"), main);
    // Removal ignores case just as lookup does; the spelling here matches none of the others.
    manager->UnregisterCamera("mAiNcAmErA");
    EXPECT_FALSE(manager->ContainsCamera("MainCamera"));
    EXPECT_EQ(manager->TryGetCamera("Other"), nullptr);
    EXPECT_EQ(manager->BrainCamera(), brain->GetComponent<engine::Camera>());
}

TEST_F(CamerasTest, ATakenIdentifierKeepsItsFirstCameraThroughTheSecondsDisable)
{
    GameCamera* first = MakeCamera("Intro");
    GameCamera* second = MakeCamera("intro");
    EXPECT_EQ(manager->TryGetCamera("Intro"), first);
    // The second camera was refused the identifier, so its disable must not remove the entry,
    // which belongs to the first. Removing by identifier alone would lose the first camera here.
    second->SetEnabled(false);
    EXPECT_EQ(manager->TryGetCamera("Intro"), first);
    first->SetEnabled(false);
    EXPECT_FALSE(manager->ContainsCamera("Intro"));

    // Enabling registers the camera again, so the destruction that follows has an entry to clear.
    first->SetEnabled(true);
    engine::Destroy(first->gameObject());
    Step();
    EXPECT_TRUE(manager->CameraDictionary().empty());
}

TEST_F(CamerasTest, ActivatingMakesOneCameraLiveAndUnknownIdentifiersChangeNothing)
{
    GameCamera* intro = MakeCamera("Intro", true);
    GameCamera* game = MakeCamera("Game");
    EXPECT_EQ(Priority(intro), GameCamera::MAX_PRIORITY);
    EXPECT_EQ(Priority(game), GameCamera::MIN_PRIORITY);

    int calls = 0;
    manager->ActivateCamera("Missing", [&] { ++calls; });
    // Five frames are more than the two a known camera needs for its callback, so a late call
    // would be noticed.
    Step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Priority(intro), 10);
    EXPECT_EQ(Priority(game), 0);

    manager->ActivateCamera("GAME");
    EXPECT_EQ(Priority(intro), 0);
    EXPECT_EQ(Priority(game), 10);
    // Priorities change within the call, but the brain chooses its live camera during a frame.
    Step();
    EXPECT_EQ(brain->liveCamera(), game->VirtualCamera());
}

TEST_F(CamerasTest, TheCallbackComesTwoFramesOnOrOnceTheBlendEnds)
{
    GameCamera* intro = MakeCamera("Intro", true);
    MakeCamera("Game");
    Step();
    ASSERT_EQ(brain->liveCamera(), intro->VirtualCamera());

    int calls = 0;
    manager->ActivateCamera("Game", [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);

    brain->SetBlendTime(0.5f);
    int frames = 0;
    bool sawBlend = false;
    manager->ActivateCamera("Intro", [&] { ++calls; });
    // A blend of 0.5 s in steps of 0.1 s takes five frames. The limit of 100 ends the loop even if
    // the callback does not come.
    while (calls == 1 && frames < 100)
    {
        Step(1, 0.1f);
        ++frames;
        sawBlend = sawBlend || manager->IsBlending();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sawBlend);
    EXPECT_GE(frames, 6); // five frames of blend, then the frame that sees it over
    EXPECT_FALSE(manager->IsBlending());
    // Further frames show that the callback runs once per activation and is not repeated.
    Step(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(CamerasTest, LargeDevicesAreTallerThanTheStandardAspect)
{
    struct Case
    {
        int width, height;
        bool large;
    };
    // Height over width is about 1.78, 1.8 and 2.17. The limit therefore lies at 1.8 or above but
    // below 2.17, and a ratio of 1.8 still counts as standard.
    for (const Case c : {Case{1080, 1920, false}, Case{1080, 1944, false}, Case{1080, 2340, true}})
    {
        engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(CameraUtils::PlayingOnLargeDevice(), c.large) << c.height;
    }
}

TEST_F(CamerasTest, FramingAnEmptyListFramesTheOriginAndAListTakesInEveryObject)
{
    auto* camera = engine::GameObject::Create("Framer")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.f);
    camera->SetAspect(0.5f);
    const Vector3 origin(1, 2, 3);
    CameraUtils::PositionCamera(camera, std::vector<engine::GameObject*>{}, origin, 2.f);
    const float rad = 0.017453292f;
    // The distance must fit a size of 2 both ways. Half the 60 degree field gives 2 / tan 30 =
    // 3.46; the aspect of 0.5 halves that angle for the width, giving 2 / tan 15 = 7.46. The
    // larger wins, so the camera sits at z = 3 - 7.46 = -4.46, looking at the origin passed in.
    const float expected = std::max(2.f / std::tan(30.f * rad), 2.f / std::tan(15.f * rad));
    const Vector3 at = camera->transform()->position();
    EXPECT_NEAR(at.x, 1.f, 1e-4f);
    EXPECT_NEAR(at.y, 2.f, 1e-4f);
    EXPECT_NEAR(at.z, 3.f - expected, 1e-3f);

    // A spread of objects across the view: all of them end up in it.
    std::vector<engine::GameObject*> objects;
    for (const Vector3 p : {Vector3(4, 0, 0), Vector3(-3, 5, 0), Vector3(1, -2, 0)})
    {
        objects.push_back(engine::GameObject::Create("Thing"));
        objects.back()->transform()->SetPosition(p);
    }
    CameraUtils::PositionCamera(camera, objects, Vector3::zero(), 0.5f);
    for (engine::GameObject* object : objects)
    {
        // A positive z means the object is in front of the camera; x and y between 0 and 1 mean it
        // lies inside the picture. Without the check on z, a point behind the camera could pass.
        const Vector3 v = camera->WorldToViewportPoint(object->transform()->position());
        EXPECT_GT(v.z, 0.f);
        EXPECT_TRUE(v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f) << v;
    }
}

} // namespace
