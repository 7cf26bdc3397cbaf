/*
 * Exercises the small components that tie the café to the engine: screen shape and camera rigs,
 * presses and holds, colours, cup and topping effects, animation speed caps and sound. GlueTest
 * puts a component on bare objects, CafeGlueTest adds a running café for code that needs a track
 * or a manager, and AudioGlueTest boots the whole game. Many tests create the object inactive,
 * fill in the fields and only then activate it, so that start-up code finds them set. Time moves
 * only when a test steps frames.
 */
#include "CafeFixture.h"

#include "app/BootScene.h"
#include "core/facade/Zirodadu.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/PlateDishes.h"
#include "game/ui/AspectRatioDetector.h"
#include "game/ui/AudioGlue.h"
#include "game/ui/ChangeCamBasedOnAspectRatio.h"
#include "game/ui/ConvertToGoldVariation.h"
#include "game/ui/EventRelays.h"
#include "game/ui/SpriteButton.h"
#include "game/ui/TouchAndHold.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using namespace Tazzaroll;
using engine::GameObject;
using engine::Vector3;

// For components that work without a café, which keeps these tests to the objects they create
// themselves.
class GlueTest : public testsupport::EngineTest
{
protected:
    static constexpr float DT = 1.f / 60.f;
};

// The shape follows height divided by width. 2048/1536 is 1.33 and counts as Tablet while 1.34 is
// already Normal; 1920/1080 is 1.78 and still Normal while 1.87 is Skinny. Without a scaler the
// same tablet screen stays Normal.
TEST_F(GlueTest, ScreenShape)
{
    const struct
    {
        int width;
        int height;
        bool scaler;
        AspectRatioDetector::AspectRatio shape;
        // Not compared in the last row, which has no scaler.
        float match;
    } cases[] = {
        {1080, 2400, true, AspectRatioDetector::AspectRatio::Skinny, 0.5f},
        {1536, 2048, true, AspectRatioDetector::AspectRatio::Tablet, 1.f},
        {1080, 1920, true, AspectRatioDetector::AspectRatio::Normal, 1.f},
        {1000, 1340, true, AspectRatioDetector::AspectRatio::Normal, 1.f},
        {1000, 1870, true, AspectRatioDetector::AspectRatio::Skinny, 0.5f},
        {1536, 2048, false, AspectRatioDetector::AspectRatio::Normal, 0.f},
    };
    for (const auto& c : cases)
    {
        // The resolution must be set before the object is activated, since the detector picks its
        // shape at that point and no frame is run afterwards.
        engine::Screen::SetResolution(c.width, c.height);
        GameObject* object = GameObject::Create("Detector");
        object->SetActive(false);
        auto* detector = object->AddComponent<AspectRatioDetector>();
        auto* scaler = c.scaler ? object->AddComponent<engine::CanvasScaler>() : nullptr;
        // Starts from 0, which no row with a scaler expects, so a match of 0.5 or 1 must have been
        // written by the detector.
        if (scaler) scaler->SetMatchWidthOrHeight(0.f);
        detector->canvasScaler = scaler;
        object->SetActive(true);
        // The detectors of earlier rows still exist, so the newest one has to take over the shared
        // instance.
        EXPECT_EQ(AspectRatioDetector::instance.Get(), detector);
        EXPECT_EQ(detector->currentAspectRatio, c.shape) << c.width << " x " << c.height;
        if (scaler)
        {
            EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << " x " << c.height;
        }
    }
}

// The value is used as an index into the event list, and an index outside it is ignored.
TEST_F(GlueTest, CheckIntRaisesOnlyInsideTheList)
{
    auto value = std::make_shared<engine::SharedInt>("Value", 0);
    auto* checker = GameObject::Create("Checker")->AddComponent<CheckIntEvents>();
    checker->_intScriptableData = value;
    checker->_intEvents.resize(2);
    int raised[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        checker->_intEvents[i]._event.Add([&raised, i] { ++raised[i]; });
    // With two entries, only 0 and 1 are valid. Clamping would show up in the counts: -1 would
    // raise the first event, and 2 would raise the second a second time.
    for (const int v : {-1, 2, 1})
    {
        value->SetValue(v);
        checker->CheckInt();
    }
    EXPECT_EQ(raised[0], 0);
    EXPECT_EQ(raised[1], 1);
}

// A hold is raised once the delay has passed and then at the repeat rate for as long as the press
// lasts.
TEST_F(GlueTest, ShortPressRaisesNoHold)
{
    auto* hold = GameObject::Create("Hold")->AddComponent<TouchAndHold>();
    hold->m_touchHoldDelay = 0.5f;
    hold->m_upgradeRepeatRate = 0.1f;
    int holds = 0;
    hold->m_onHoldEvent.Add([&] { ++holds; });
    hold->OnPointerDown();
    // 0.3 seconds is short of the 0.5 second delay. The full second run after the release shows
    // that letting go also cancels the pending hold.
    StepSeconds(0.3, DT);
    hold->OnPointerUp();
    StepSeconds(1.0, DT);
    EXPECT_EQ(holds, 0);
    hold->OnPointerDown();
    // Holds fall at about 0.5, 0.6 and 0.7 seconds. The next would come at 0.8, after the release,
    // so the count is 3. The length of 0.75 lies between two repeats, so a frame more or less does
    // not change it.
    StepSeconds(0.75, DT);
    hold->OnPointerUp();
    EXPECT_EQ(holds, 3);
}

// Both buttons have a collider and a callback, so a press must be matched to the one under the
// pointer and not passed to each.
TEST_F(GlueTest, PressRunsOnlyTheButtonItHits)
{
    engine::Screen::SetResolution(1080, 1920);
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    // Camera::main() finds the camera by this tag, and the test needs it to turn a world position
    // into a screen point.
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->transform()->SetPosition(Vector3(0.f, 0.f, -10.f));
    int presses[2] = {0, 0};
    GameObject* buttons[2];
    for (int i = 0; i < 2; ++i)
    {
        buttons[i] = GameObject::Create("Button");
        buttons[i]->transform()->SetPosition(Vector3(i == 0 ? -2.f : 2.f, 0.f, 0.f));
        buttons[i]->AddComponent<engine::BoxCollider>();
        buttons[i]->AddComponent<SpriteButton>()->m_onClickCallback.Add([&presses, i] { ++presses[i]; });
    }
    // Gives the new objects a frame to start before they are pressed.
    Step();
    // The press is aimed by projecting the second button's position, so it does not depend on the
    // resolution or the camera's settings.
    const Vector3 at = engine::Camera::main()->WorldToScreenPoint(buttons[1]->transform()->position());
    engine::InputSimulator input;
    input.Press(engine::Vector2(at.x, at.y));
    Step();
    input.Release();
    // Leaves a few frames after the release for the click to reach its callback.
    Step(3);
    EXPECT_EQ(presses[0], 0);
    EXPECT_EQ(presses[1], 1);

    // A plain collider nearer the camera takes the tap from the button behind it.
    GameObject* cover = GameObject::Create("Cover");
    // The camera stands at z -10, so the cover is 8 units in front of it and the button 10. The
    // cover has no SpriteButton, yet it must still stop the tap.
    cover->transform()->SetPosition(Vector3(2.f, 0.f, -2.f));
    cover->AddComponent<engine::BoxCollider>();
    Step();
    input.Press(engine::Vector2(at.x, at.y));
    Step();
    input.Release();
    Step(3);
    // The counter is not reset between the presses, so 1 means that the second tap added nothing.
    EXPECT_EQ(presses[1], 1);
}

// Converting to gold overwrites the slice colours, so the wheel has to remember the old ones to
// restore them.
TEST_F(GlueTest, GoldWheelConvertsBackToItsColours)
{
    auto* wheel = [&]
    {
        GameObject* object = GameObject::Create("Wheel");
        // Kept inactive until the slices and both gold colours are set, so the wheel does not
        // start with an empty list.
        object->SetActive(false);
        return object->AddComponent<ConvertToGoldVariation>();
    }();
    const engine::Color colours[] = {engine::Color::red(), engine::Color::green(), engine::Color::blue()};
    for (const auto& colour : colours)
    {
        auto* image = GameObject::Create("Slice")->AddComponent<engine::Image>();
        image->SetColor(colour);
        wheel->slices.emplace_back(image);
    }
    wheel->goldColor1 = engine::Color::yellow();
    wheel->goldColor2 = engine::Color::white();
    wheel->gameObject()->SetActive(true);
    wheel->ConvertToGold();
    // The second slice takes goldColor2. Its own colour is green, so white can only come from the
    // conversion.
    EXPECT_EQ(wheel->slices[1]->color(), engine::Color::white());
    wheel->ConvertBack();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wheel->slices[i]->color(), colours[i]);
}

TEST_F(GlueTest, SpillOnlyPastTheThresholdAndOnce)
{
    const struct
    {
        float angle;
        bool spills;
    } cases[] = {{45.f, false}, {45.1f, true}};
    for (const auto& c : cases)
    {
        auto* detector = GameObject::Create("Cup")->AddComponent<SpillDetector>();
        detector->transform()->SetRotation(engine::Quaternion::Euler(Vector3(c.angle, 0.f, 0.f)));
        // About six frames, as the detector looks at the tilt while the scene runs and not when
        // the rotation is set.
        StepSeconds(0.1, DT);
        EXPECT_EQ(detector->spilledAlready, c.spills) << c.angle;
    }
}

// The child stands away from its parent's origin on each axis, so a shake that moved children to
// the origin before adding its offset would be noticed.
TEST_F(GlueTest, ShakeOfZeroKeepsTheChildren)
{
    GameObject* parent = GameObject::Create("Shaker");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition(Vector3(1.f, 2.f, 3.f));
    parent->AddComponent<ShakeChildren>()->shakeAmount = 0.f;
    Step(5);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1.f, 2.f, 3.f));
}

TEST_F(GlueTest, IceBobsAroundWhereItWasPut)
{
    GameObject* cube = GameObject::Create("Ice");
    cube->SetActive(false);
    auto* bob = cube->AddComponent<IceBobUpAndDown>();
    // Placed after the component is added but before activation. A bob that took its centre too
    // early, while the cube was still at the origin, would pull x and z back to 0.
    cube->transform()->SetLocalPosition(Vector3(0.3f, 0.f, -0.2f));
    cube->SetActive(true);
    StepSeconds(1.0, DT);
    EXPECT_FLOAT_EQ(cube->transform()->localPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(cube->transform()->localPosition().z, -0.2f);
    // The resting height is 0, so the distance from it is simply the absolute y, which may not
    // exceed the bob's height.
    EXPECT_LE(std::abs(cube->transform()->localPosition().y), bob->height);
}

// A topping that is already complete must not leave the cup waiting: the swirl ends within two
// frames and reports its finish once.
TEST_F(GlueTest, SwirlAlreadyDrawnEndsAtOnce)
{
    GameObject* topping = GameObject::Create("Topping");
    auto* spline = topping->AddComponent<engine::Spline>();
    spline->SetPoints({engine::SplinePoint(Vector3(0, 0, 0)), engine::SplinePoint(Vector3(1, 0, 0))});
    auto* mesh = topping->AddComponent<engine::SplineMesh>();
    mesh->SetSpline(spline);
    // Clipping to 1.0 shows the spline along its whole length, so there is nothing left to draw.
    mesh->SetClipTo(1.0);
    GameObject* holder = GameObject::Create("Cup");
    auto* swirl = holder->AddComponent<SwirlingSplineMeshController>();
    swirl->animatedObjectContainer = GameObject::Create("Bag");
    // Nothing in this test is moved from the origin, so no distance here exceeds the 0.1 limit.
    swirl->distanceToStartSwirling = 0.1f;
    int finished = 0;
    swirl->eventOnFinish.Add([&] { ++finished; });
    swirl->BeginSwirlingSplineMesh(mesh);
    Step(2);
    EXPECT_FALSE(swirl->currentlySwirling);
    EXPECT_FALSE(swirl->movingIntoPositionToAdd);
    EXPECT_EQ(finished, 1);
}

// ColorFor returns the address of one of the object's own colours, and the table compares
// addresses, not colour values. The pointer is therefore valid only as long as the object. A café
// name it does not know gives null.
TEST_F(GlueTest, CafeTextColours)
{
    ChangeTextColorBasedOnCafeType text;
    text.lightColor = engine::Color::white();
    text.darkColor = engine::Color::black();
    const struct
    {
        const char* cafe;
        const engine::Color* colour;
    } cases[] = {
        {"Generic Cafe", &text.lightColor}, {"Summer Cafe", &text.darkColor},
        {"Cozy Cafe", &text.darkColor},     {"Minimalist Cafe", &text.darkColor},
        {"Infinity Cafe", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text.ColorFor(c.cafe), c.colour) << c.cafe;
}

// Adds the running café that tests need when they use Track(0) or the game manager.
class CafeGlueTest : public CafeTest
{
};

// Holds only while maxAnimationSpeed lies between 2 and 10: the track speed of 10 is cut down to
// it and the speed of 2 passes unchanged.
TEST_F(CafeGlueTest, SwirlSpeedIsCapped)
{
    auto& manager = StartCafePastIntro();
    auto& track = Track(0);
    track.currentTrackSpeed = 10.f;
    EXPECT_FLOAT_EQ(CappedAnimationSpeed(&track), manager.maxAnimationSpeed);
    track.currentTrackSpeed = 2.f;
    EXPECT_FLOAT_EQ(CappedAnimationSpeed(&track), 2.f);
}

// The whole game, for the sound service.
class AudioGlueTest : public testsupport::EngineTest
{
protected:
    // Loads the first scene and runs it until both the sound service and the game manager exist,
    // for at most 60 simulated seconds, then gives the café 6 more to settle. Running out of time
    // raises no error here, so the caller has to check for the service itself.
    void Boot()
    {
        // Set before the first scene loads, so start-up code already finds the network
        // unreachable.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        tazzaroll::app::RegisterGame();
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
        for (int i = 0; i < 60 && !(VTCore::Zirodadu::Audio() && GameManagerInGame::instance); ++i)
            StepSeconds(1.0, 1.f / 30.f);
        StepSeconds(6.0, 1.f / 30.f);
    }
};

TEST_F(AudioGlueTest, OnlyTheSelectedStationIsHeard)
{
    Boot();
    auto* audio = VTCore::Zirodadu::Audio();
    ASSERT_NE(audio, nullptr);
    // Takes the sound service's channel number, which is two above the one AudioController uses.
    const auto volume = [&](int channel) { return audio->GetChannel(channel)->GetAudioSource()->volume(); };
    // The first station's dishes are heard on channel 3 + 2; the others' are muted.
    EXPECT_FLOAT_EQ(volume(5), 1.f);
    EXPECT_FLOAT_EQ(volume(8), 0.f);
    auto* controller = engine::GameObject::Find("Audio Controller")->GetComponent<AudioController>();
    // With this list channels 3 and 4, heard on 5 and 6, are muted, and enabling 18 makes 20
    // audible.
    controller->audioChannels = {3, 4};
    // A channel outside the list still becomes audible.
    controller->EnableAudioChannel(18);
    EXPECT_FLOAT_EQ(volume(5), 0.f);
    EXPECT_FLOAT_EQ(volume(6), 0.f);
    EXPECT_FLOAT_EQ(volume(20), 1.f);
}

// With sound effects off the café's sounds stay silent: interface clicks, dish steps and sales.
TEST_F(CafeGlueTest, SoundEffectsOffPlayNothing)
{
    // Both passes make the same three sounds, a click, a pour and a sale, and differ only in the
    // effects setting, so an empty log in the second pass is due to that setting.
    StartCafePastIntro();
    // A sound service of its own, whose catalogue has clips (the shipped one holds none).
    auto mixer = engine::AudioMixer::Create("Fixture Mixer");
    for (const char* group : {"Music", "SFX", "Ambience", "Money In"})
        mixer->AddGroup(group);
    // One mixer group for each dish channel from 5 to 22, created before the audio interface is
    // given the mixer.
    for (int channel = 5; channel <= 22; ++channel)
        mixer->AddGroup("Dish " + std::to_string(channel));
    const auto snapshot = mixer->AddSnapshot("All");
    auto sounds = std::make_shared<VTAudio::AudioSoundList>();
    for (auto* clip : {&sounds->buttonPositive, &sounds->coffeePour, &sounds->moneyIn})
        *clip = {engine::AudioClip::FromSeconds("Fixture Clip", 0.2f), 1.f};
    auto* audioInterface = GameObject::Create("Audio")->AddComponent<VTAudio::AudioInterface>(
        mixer, snapshot, snapshot, snapshot, snapshot, sounds);
    VTAudio::AudioManager manager;
    // The manager lives on this test's stack while Zirodadu keeps a pointer to it, so it has to be
    // taken out again before the test returns.
    manager.Initialise(audioInterface);
    VTCore::Zirodadu::InitialiseAudioZirodadu(&manager);
    auto& track = Track(0);
    GameObject* machine = GameObject::Create("Coffee Fill");
    // The cup is handed this collider directly below, so no physics step is needed, and the tag
    // marks it as the coffee fill.
    machine->SetTag("FillWithCoffee");
    auto* trigger = machine->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    auto* scripts = GameObject::Create("Sounds")->AddComponent<AudioScripts>();
    auto& log = Engine().System<engine::AudioSystem>();
    for (const bool enabled : {true, false})
    {
        manager.SetSFXEnabled(enabled);
        // Cleared after the setting is changed and before the first sound, so each pass counts
        // only its own.
        log.ClearPlayLog();
        scripts->PlayButtonPostitive();
        // A new cup for each pass, since the previous one has already been filled and sent off.
        auto* cup = GameObject::Create("Cup")->AddComponent<CoffeeCupController>();
        cup->trackSystem = &track;
        cup->OnTriggerEnter(trigger);
        // Marked as done by hand, so that the cup can be sold without going through the remaining
        // steps.
        cup->recipeDone = true;
        cup->SendOffRecipe();
        // The click on channel 2, the pour on the dish's channel, the sale's coins on channel 4.
        EXPECT_EQ(log.playLog().size(), enabled ? 3u : 0u) << "effects on: " << enabled;
    }
    // Reached even when a count is wrong, because the loop uses EXPECT, which does not leave the
    // test.
    VTCore::Zirodadu::InitialiseAudioZirodadu(nullptr);
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// The bowl takes its speed from the donut's track and limits it: 10 becomes the cap, and 2 stays 2
// as long as the cap is not lower.
TEST_F(CafeGlueTest, GlazeBowlNeverRunsFasterThanTheCap)
{
    auto& manager = StartCafePastIntro();
    GameObject* object = GameObject::Create("Donut");
    // The donut stays inactive, as it only serves to lead the bowl to the track.
    object->SetActive(false);
    auto* donut = object->AddComponent<DonutController>();
    donut->trackSystem = &Track(0);
    GlazeBowlController bowl;
    for (const float speed : {10.f, 2.f})
    {
        Track(0).currentTrackSpeed = speed;
        bowl.SetSpeedMultiplier(*donut);
        EXPECT_FLOAT_EQ(bowl.speedMultiplier, std::min(speed, manager.maxAnimationSpeed));
    }
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// Only the Normal shape uses the normal rig. The tablet screen of 1536 x 2048 shares the skinny
// one although it is the widest of the three.
TEST_F(GlueTest, CameraRigFollowsTheScreenShape)
{
    const struct
    {
        int width;
        int height;
        bool skinnyRig;
    } cases[] = {{1080, 1920, false}, {1080, 2400, true}, {1536, 2048, true}};
    for (const auto& c : cases)
    {
        engine::Screen::SetResolution(c.width, c.height);
        GameObject* ui = GameObject::Create("Detector");
        ui->SetActive(false);
        ui->AddComponent<AspectRatioDetector>()->canvasScaler = ui->AddComponent<engine::CanvasScaler>();
        // The detector is activated before the rigs are created, so the shape for this resolution
        // is known when they choose.
        ui->SetActive(true);
        auto* rigs = GameObject::Create("Rigs")->AddComponent<ChangeCamBasedOnAspectRatio>();
        rigs->camNormal = GameObject::Create("Normal");
        rigs->camSkinny = GameObject::Create("Skinny");
        // The rigs get their cameras only after the component is added, so the choice is left to
        // this frame.
        Step();
        EXPECT_EQ(rigs->camSkinny->activeSelf(), c.skinnyRig) << c.width << " x " << c.height;
        // Both cameras are checked, so neither two active rigs nor none would pass.
        EXPECT_EQ(rigs->camNormal->activeSelf(), !c.skinnyRig) << c.width << " x " << c.height;
    }
}

} // namespace
} // namespace gametest
