/*
 * Drives the haptics manager with a recording backend and compares the types and game times of the
 * pulses it sends. The fixture creates the manager, hands it the recorder and registers it with
 * Zirodadu, so calls through the facade and calls on the manager end in the same list. Time moves
 * on when a test steps frames, mostly of 0.01 seconds, so expected times carry a tolerance of a
 * frame or two. One test swaps the recorder for the Android backend and reads what reached the
 * game view.
 */
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerInteractionSchema.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/UiScene.h"
#include "platform/haptics/GameView.h"
#include "services/ServiceFixture.h"
#include "services/haptics/HapticsAccess.h"
#include "services/haptics/HapticsBase.h"
#include "services/haptics/HapticsManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using VTCore::Zirodadu;
using VTHaptics::HapticsManager;
using Type = HapticsManager::HapticType;
using Dir = HapticsManager::HapticIntensityDir;

namespace
{

struct Pulse
{
    Type type;
    float time;
};

// A motor that remembers every pulse with its scaled game time.
class RecordingHaptics : public VTHaptics::HapticsBase
{
public:
    // Keeps a reference to the caller's list, so that list must outlive the backend. It lets a
    // test read the pulses after the manager has taken ownership of the recorder.
    explicit RecordingHaptics(std::vector<Pulse>& pulses, bool supported = true)
        : m_pulses(pulses), m_supported(supported)
    {
    }
    bool IsSupported() override { return m_supported; }
    // Reads the clock inside the call, so the stored time is that of the frame in which the
    // manager fired.
    void Trigger(int type) override { m_pulses.push_back({static_cast<Type>(type), engine::Time::time()}); }

private:
    std::vector<Pulse>& m_pulses;
    bool m_supported;
};

class HapticsTest : public servicetest::ServiceTest<uitest::UiTest>
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        CreateManager();
    }

    // Separate from SetUp so that a test can call it again after RestartProcess to play the next
    // launch. The manager gets its backend before the facade hands it out.
    void CreateManager()
    {
        manager = engine::GameObject::Create(HapticsManager::OBJECT_NAME)->AddComponent<HapticsManager>();
        manager->Initialise(std::make_unique<RecordingHaptics>(pulses));
        Zirodadu::InitialiseHapticsZirodadu(manager);
    }

    // Drops the times, so that tests can compare plain sequences of types.
    std::vector<Type> Types() const
    {
        std::vector<Type> types;
        for (const auto& p : pulses)
            types.push_back(p.type);
        return types;
    }

    HapticsManager* manager = nullptr;
    std::vector<Pulse> pulses;
};

TEST_F(HapticsTest, BurstsRampTheirStrengthOnlyForRampableTypes)
{
    struct Case
    {
        int count;
        Type type;
        Dir dir;
        std::vector<Type> expected;
    };
    // A ramp starts at the given type and moves towards HEAVY or LIGHT, with MEDIUM filling the
    // steps between: four ascending pulses from LIGHT give LIGHT, MEDIUM, MEDIUM, HEAVY. SUCCESS
    // is not a strength, so it repeats unchanged, and a burst of one has no room for a ramp.
    const std::vector<Case> cases = {
        {5,
         Type::LIGHT,
         Dir::Ascending,
         {Type::LIGHT, Type::MEDIUM, Type::MEDIUM, Type::MEDIUM, Type::HEAVY}},
        {4, Type::LIGHT, Dir::Ascending, {Type::LIGHT, Type::MEDIUM, Type::MEDIUM, Type::HEAVY}},
        {3, Type::HEAVY, Dir::Descending, {Type::HEAVY, Type::MEDIUM, Type::LIGHT}},
        {5,
         Type::MEDIUM,
         Dir::Descending,
         {Type::MEDIUM, Type::MEDIUM, Type::MEDIUM, Type::LIGHT, Type::LIGHT}},
        {3, Type::SUCCESS, Dir::Descending, {Type::SUCCESS, Type::SUCCESS, Type::SUCCESS}},
        {1, Type::LIGHT, Dir::Ascending, {Type::LIGHT}},
        {3, Type::MEDIUM, Dir::Flat, {Type::MEDIUM, Type::MEDIUM, Type::MEDIUM}},
    };
    for (const auto& c : cases)
    {
        pulses.clear();
        int completed = 0;
        manager->TriggerBurst(c.count, 0.1f, c.type, c.dir, false, [&] { ++completed; });
        // The burst takes its count times 0.1 seconds, including the wait after the last pulse.
        // The extra 0.2 lets it finish before the next case, which matters because the callback
        // writes to a local of this loop pass.
        StepSeconds(0.1 * c.count + 0.2, 0.01f);
        EXPECT_EQ(Types(), c.expected) << c.count << " from " << static_cast<int>(c.type);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(HapticsTest, BurstPulsesAreSpacedByTheirLengthAndGapAndCompleteAfterTheLastWait)
{
    int completed = 0;
    Zirodadu::Haptics()->TriggerBurst(3, 0.25f, Type::LIGHT, false, [&] { ++completed; });
    ASSERT_EQ(pulses.size(), 1u) << "the first pulse goes out at once";
    // Pulses are due at 0, 0.25 and 0.5 seconds and the last wait ends at 0.75. At 0.7 the three
    // pulses are out and the burst is still open.
    StepSeconds(0.7, 0.01f);
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(Types(), (std::vector<Type>{Type::LIGHT, Type::LIGHT, Type::LIGHT})) << "five arguments: flat";
    // A pulse can go out on the first frame at or after its due time, so the spacing may be off by
    // about one 0.01 second frame.
    EXPECT_NEAR(pulses[1].time - pulses[0].time, 0.25f, 0.015f);
    EXPECT_NEAR(pulses[2].time - pulses[1].time, 0.25f, 0.015f);
    EXPECT_EQ(completed, 0) << "the wait after the last pulse is still running";
    StepSeconds(0.1, 0.01f);
    EXPECT_EQ(completed, 1);

    // With a length, every step is a continuous pattern of that length.
    pulses.clear();
    manager->TriggerBurst(2, 0.3f, 0.2f, Type::HEAVY, Dir::Flat, false, nullptr);
    // Length and gap add up to 0.5 seconds, so 0.45 falls in the pause before the second step.
    StepSeconds(0.45, 0.01f);
    const size_t firstStep = pulses.size();
    EXPECT_GE(firstStep, 5u);
    EXPECT_FALSE(manager->IsContinuousPatternRunning()) << "the step's pattern ended with its length";
    StepSeconds(0.6, 0.01f);
    EXPECT_GT(pulses.size(), firstStep + 4) << "the second step starts after length + gap";
}

TEST_F(HapticsTest, ContinuousPatternPulsesInGroupsWithPausesUntilItsTotalDuration)
{
    int finished = 0;
    Zirodadu::Haptics()->TriggerForDuration(Type::MEDIUM, 2.0f, 0.3f, 0.5f, false, [&] { ++finished; });
    // Sent while the first pattern runs, so it must be ignored. Adding 100 instead of 1 would show
    // in the total if its callback ran, and its HEAVY pulses would show in the list.
    Zirodadu::Haptics()->TriggerForDuration(Type::HEAVY, 1.0f, 0.f, 0.f, false, [&] { finished += 100; });
    StepSeconds(2.5, 0.01f);
    EXPECT_EQ(finished, 1) << "the second pattern was dropped with its callback";
    ASSERT_FALSE(pulses.empty());
    for (const auto& p : pulses)
        EXPECT_EQ(p.type, Type::MEDIUM);

    // Five intervals of 0.06 fall just short of 0.3 in single precision, so each group holds six pulses.
    std::vector<int> groups{1};
    for (size_t i = 1; i < pulses.size(); ++i)
    {
        const float gap = pulses[i].time - pulses[i - 1].time;
        // Pulses inside a group are about 0.06 seconds apart, and a pause adds 0.5 to that. The
        // limit of 0.1 separates the two cases clearly.
        if (gap < 0.1f)
            ++groups.back();
        else
        {
            EXPECT_NEAR(gap, 0.56f, 0.03f);
            groups.push_back(1);
        }
    }
    // Groups start near 0, 0.86 and 1.72 seconds, so the total of 2 seconds cuts the third short.
    // That is why just the first two are checked for six pulses.
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0], 6);
    EXPECT_EQ(groups[1], 6);
    // Compares game time itself, not time since the call, so it relies on the pattern starting at
    // about time zero.
    EXPECT_LT(pulses.back().time, 2.0f + 0.02f) << "no pulse after the total duration";
    EXPECT_FALSE(manager->IsContinuousPatternRunning());
}

TEST_F(HapticsTest, PatternWithoutTotalDurationRunsUntilStopped)
{
    bool called = false;
    // A total duration of 0 means no end, not an empty pattern.
    manager->TriggerForDuration(Type::LIGHT, 0.f, 0.f, 0.f, true, [&] { called = true; });
    StepSeconds(1.0, 0.01f);
    const size_t count = pulses.size();
    EXPECT_GT(count, 10u);
    Zirodadu::Haptics()->StopBurstHaptics();
    StepSeconds(0.5, 0.01f);
    EXPECT_GT(pulses.size(), count) << "a burst stop leaves the pattern running";
    Zirodadu::Haptics()->StopContinousHaptics();
    // Counted right after the stop, so a single late pulse in the next half second would fail the
    // test.
    const size_t stopped = pulses.size();
    StepSeconds(0.5, 0.01f);
    EXPECT_EQ(pulses.size(), stopped);
    // Stopping a pattern is not the same as finishing it: the callback stays silent.
    EXPECT_FALSE(called);
}

TEST_F(HapticsTest, StopsEndTheirOwnKindOnly)
{
    // Ten pulses 0.1 apart keep the burst going for about a second, well past both stops.
    manager->TriggerBurst(10, 0.1f, Type::LIGHT, false, nullptr);
    StepSeconds(0.25, 0.01f);
    Zirodadu::Haptics()->StopContinousHaptics();
    StepSeconds(0.2, 0.01f);
    const size_t afterContinuousStop = pulses.size();
    // Three pulses are out after 0.25 seconds, so a fourth proves that the continuous stop did not
    // touch the burst.
    EXPECT_GE(afterContinuousStop, 4u) << "the burst went on";
    Zirodadu::Haptics()->StopAllHaptics();
    StepSeconds(0.5, 0.01f);
    EXPECT_EQ(pulses.size(), afterContinuousStop);
    EXPECT_FALSE(manager->IsBurstRunning());
}

TEST_F(HapticsTest, SwitchedOffNothingPulsesButWaitsAndCallbacksRunAndTheChangeIsRecorded)
{
    Zirodadu::Haptics()->SetEnabled(false);
    EXPECT_FALSE(Zirodadu::Haptics()->GetEnabled());
    int completed = 0;
    manager->Trigger(Type::HEAVY);
    manager->TriggerBurst(3, 0.1f, Type::LIGHT, false, [&] { ++completed; });
    manager->TriggerForDuration(Type::LIGHT, 0.5f, 0.f, 0.f, false, [&] { ++completed; });
    // The burst needs 0.3 seconds and the pattern 0.5, and they run side by side, so 0.6 covers
    // both callbacks.
    StepSeconds(0.6, 0.01f);
    EXPECT_TRUE(pulses.empty());
    EXPECT_EQ(completed, 2);

    Zirodadu::Haptics()->SetEnabled(true);
    manager->Trigger(Type::HEAVY);
    EXPECT_EQ(pulses.size(), 1u);
    // One entry per change of the switch; the triggers in between add none.
    EXPECT_EQ(Interactions(), (std::vector<std::string>{"Haptics:TOGGLED=0", "Haptics:TOGGLED=1"}));
}

TEST_F(HapticsTest, TheSwitchIsKeptAcrossLaunches)
{
    EXPECT_TRUE(manager->Enabled()) << "on by default";
    manager->SetHapticsEnable(false);
    // The setting has to come back from the save, since a new manager is created after the
    // restart.
    RestartProcess();
    CreateManager();
    EXPECT_FALSE(Zirodadu::Haptics()->GetEnabled());
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(m_save->GetInt(HapticsManager::HAPTIC_ENABLED_KEY, "", -1), 0);
}

TEST_F(HapticsTest, UnsupportedDevicesDropEveryPulse)
{
    std::vector<Pulse> unsupported;
    // Initialising again replaces the recorder from SetUp, so pulses would now land in the
    // separate list.
    manager->Initialise(std::make_unique<RecordingHaptics>(unsupported, false));
    EXPECT_FALSE(Zirodadu::Haptics()->GetSupported());
    manager->Trigger(Type::HEAVY);
    bool completed = false;
    manager->TriggerBurst(2, 0.1f, Type::LIGHT, false, [&] { completed = true; });
    StepSeconds(0.3, 0.01f);
    EXPECT_TRUE(unsupported.empty());
    // Callers may wait for the callback, so it has to come even where the device cannot vibrate.
    EXPECT_TRUE(completed);
}

TEST_F(HapticsTest, AndroidBackendPerformsALongPressOnTheGameViewWhenMemoryAllows)
{
    platform::RegisterHapticFeedback();
    engine::Application::SetSystemMemorySizeMB(2048);
    // Without an argument the manager picks the registered platform backend instead of a given
    // one.
    manager->Initialise();
    EXPECT_TRUE(manager->Supported());
    manager->Trigger(Type::SUCCESS);
    manager->Trigger(Type::SELECTION);
    const auto feedbacks = platform::GameView::Instance()->Feedbacks();
    ASSERT_EQ(feedbacks.size(), 2u) << "every type is the same long press";
    EXPECT_EQ(feedbacks[0].constant, platform::GameView::LONG_PRESS);
    EXPECT_EQ(feedbacks[0].flags, 0);

    platform::GameView::Instance()->Clear();
    // Support is decided during Initialise, so the manager is initialised again after the memory
    // size changes.
    engine::Application::SetSystemMemorySizeMB(1023);
    manager->Initialise();
    EXPECT_FALSE(manager->Supported());
    manager->Trigger(Type::HEAVY);
    EXPECT_TRUE(platform::GameView::Instance()->Feedbacks().empty());
    // The memory size is a static setting that would otherwise carry over into later tests.
    engine::Application::SetSystemMemorySizeMB(4096);
}

TEST_F(HapticsTest, PressingAnInteractiveControlGivesOneSelectionPulse)
{
    const engine::Rect rect(100, 100, 200, 100);
    const engine::Vector2 on(200, 150);
    struct Case
    {
        const char* name;
        std::function<void(engine::GameObject&)> setup;
        bool pulses;
    };
    const std::vector<Case> cases = {
        {"button", [](engine::GameObject&) {}, true},
        {"tagged button", [](engine::GameObject& go) { go.SetTag(HapticsManager::DONT_TRIGGER_TAG); }, false},
        {"auto trigger off", [](engine::GameObject&) { Zirodadu::Haptics()->SetAutoTriggerOnUIClick(false); },
         false},
        {"switched off", [this](engine::GameObject&) { manager->SetHapticsEnable(false); }, false},
    };
    for (const auto& c : cases)
    {
        pulses.clear();
        // The cases switch these settings off, so each pass puts them back before adding its
        // button.
        Zirodadu::Haptics()->SetAutoTriggerOnUIClick(true);
        manager->SetHapticsEnable(true);
        eventSystem->SetSelectedGameObject(nullptr);
        auto* button = AddButton(c.name, rect, nullptr);
        c.setup(*button->gameObject());
        Tap(on);
        Step(2);
        EXPECT_EQ(Types(), c.pulses ? std::vector<Type>{Type::SELECTION} : std::vector<Type>{}) << c.name;
        // Removed at once, because the next case puts its button on the same rectangle and taps
        // the same point.
        engine::DestroyImmediate(button->gameObject());
    }

    pulses.clear();
    manager->SetHapticsEnable(true);
    auto* image = AddImage("plain image", rect);
    Tap(on);
    EXPECT_TRUE(pulses.empty()) << "an image without an interactive control";
    (void)image;
}

TEST_F(HapticsTest, AccessOfADestroyedManagerAnswersNeutrally)
{
    engine::Destroy(manager->gameObject());
    // Destroy takes effect with the step; the capture starts afterwards, so the log holds messages
    // from the calls below.
    Step();
    testsupport::LogCapture log;
    EXPECT_FALSE(Zirodadu::Haptics()->GetEnabled());
    // Must do nothing instead of reaching the destroyed manager, which the empty pulse list
    // confirms.
    Zirodadu::Haptics()->Trigger(Type::HEAVY);
    EXPECT_TRUE(log.Contains("Zirodadu.HapticsAccess::GetEnabled", engine::LogLevel::Error));
    EXPECT_TRUE(pulses.empty());
}

} // namespace
