/*
 * Sends simulated finger drags to a swipe detector and compares the callbacks it raises with an
 * expected list. The fixture's listeners append a name to one shared vector, so a comparison
 * checks which swipes came, how often and in what order. Frames are stepped after a drag before
 * the vector is read, and it is cleared before the next stroke.
 */
#include "services/swipe/SwipeDetector.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace
{
using engine::Vector2;
using VTGameCore::SwipeDetector;

class SwipeDetectorTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_detector = engine::GameObject::Create("Swipe")->AddComponent<SwipeDetector>();
        m_detector->AddListenerSwipeUp([this] { m_raised.push_back("up"); });
        m_detector->AddListenerSwipeDown([this] { m_raised.push_back("down"); });
        m_detector->AddListenerSwipeLeft([this] { m_raised.push_back("left"); });
        m_detector->AddListenerSwipeRight([this] { m_raised.push_back("right"); });
        // Up alone gets a second listener, through the event field, so an upward swipe must add
        // two entries and show which kind of listener runs first.
        m_detector->m_onSwipeUp.AddListener([this] { m_raised.push_back("up (editor)"); });
        Step();
    }

    SwipeDetector* m_detector = nullptr;
    std::vector<std::string> m_raised;
};

TEST_F(SwipeDetectorTest, StrokesRaiseTheirSwipe)
{
    struct Stroke
    {
        const char* name;
        Vector2 from;
        Vector2 to;
        int moveFrames;
        float dt;
        std::vector<std::string> expected;
    };
    const Vector2 centre(500.f, 500.f);
    // 59 and 61 px bracket the default minimum length. 115.47 / 200 is the tangent of 30 degrees,
    // still close enough to the axis, while equal x and y favour neither. The slow row spreads
    // over ten frames of 0.05 s the same 300 px that swipe in two frames of 0.02 s.
    const std::vector<Stroke> strokes = {
        {"59 px is too short", centre, centre + Vector2(-59.f, 0.f), 1, 0.01f, {}},
        {"61 px in 0.02 s swipes", centre, centre + Vector2(-61.f, 0.f), 1, 0.01f, {"right"}},
        {"towards the right raises left", centre, centre + Vector2(300.f, 0.f), 2, 0.02f, {"left"}},
        {"upwards, code first then editor",
         centre,
         centre + Vector2(0.f, 300.f),
         2,
         0.02f,
         {"up", "up (editor)"}},
        {"downwards", centre, centre + Vector2(0.f, -300.f), 2, 0.02f, {"down"}},
        {"30 degrees off the left axis", centre, centre + Vector2(-200.f, 115.47f), 2, 0.02f, {"right"}},
        {"exactly 45 degrees raises nothing", centre, centre + Vector2(200.f, 200.f), 2, 0.02f, {}},
        {"too slow", centre, centre + Vector2(0.f, 300.f), 10, 0.05f, {}},
    };
    for (const auto& stroke : strokes)
    {
        SCOPED_TRACE(stroke.name);
        m_raised.clear();
        engine::InputSimulator finger;
        finger.Drag(stroke.from, stroke.to, stroke.moveFrames, stroke.dt);
        Step(2, stroke.dt);
        EXPECT_EQ(m_raised, stroke.expected);
    }
}

TEST_F(SwipeDetectorTest, SetupChangesTheThresholds)
{
    // A 20 px stroke, far too short for the defaults, must swipe with these values.
    m_detector->Setup(10.f, 100.f, 10.f);
    engine::InputSimulator finger;
    finger.Drag({100.f, 100.f}, {100.f, 120.f}, 2, 0.02f);
    Step();
    EXPECT_EQ(m_raised, (std::vector<std::string>{"up", "up (editor)"}));
    m_raised.clear();
    // 30 degrees is now beyond the allowed angle from either axis.
    finger.Drag({100.f, 100.f}, {100.f + 57.7f, 200.f}, 2, 0.02f);
    Step();
    EXPECT_TRUE(m_raised.empty());
}

} // namespace
