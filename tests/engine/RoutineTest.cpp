/*
 * Drives coroutines on a host component through an engine that is stepped frame by frame, and
 * compares what they logged or counted with the frame in which it should happen. Frame 0 is the
 * state before the first Step, so a routine's first segment is stamped @0. Routine bodies are
 * lambdas without captures that get their data as parameters: the coroutine frame keeps its
 * parameters across suspensions, whereas captures live in the lambda object, often a temporary
 * that is gone before the first resume.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Logs only while a test has lent it a vector, so LateUpdate entries stay out of the logs of tests
// that leave the pointer null. The vector is not owned here.
class Host : public Behaviour
{
public:
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override
    {
        if (log) log->push_back("late" + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public testsupport::EngineTest
{
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> log;
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

// One table row. The routine member is a factory, so the coroutine is created only after the
// engine has been restarted and gets its marking callback as an argument. The expected list is the
// whole log in order, so a surplus entry fails just as a missing one does.
struct WaitCase
{
    const char* name;
    float timeScale;
    std::function<Routine(std::function<void(const std::string&)>)> routine;
    int frames;
    float dt;
    std::vector<std::string> expected;
};
} // namespace

TEST_F(RoutineTest, WaitsResumeInTheirFrames)
{
    const std::vector<WaitCase> cases = {
        {"next frame",
         1.f,
         [](auto mark) -> Routine
         {
             mark("a");
             co_yield nullptr;
             mark("b");
             co_yield NextFrame{};
             mark("c");
         },
         3,
         0.1f,
         {"a@0", "b@1", "c@2"}},
        {"scaled seconds",
         1.f,
         [](auto mark) -> Routine
         {
             // With frames of 0.1 the wait has seen 0.1 and 0.2 after frames 1 and 2; frame 3
             // brings 0.3, the first total past 0.25, hence done@3.
             co_yield WaitForSeconds{0.25f};
             mark("done");
         },
         5,
         0.1f,
         {"done@3"}},
        {"scaled seconds never pass at time scale 0",
         0.f,
         [](auto mark) -> Routine
         {
             co_yield WaitForSeconds{0.25f};
             mark("done");
         },
         10,
         0.1f,
         {}},
        {"real seconds pass at time scale 0",
         0.f,
         [](auto mark) -> Routine
         {
             // Same numbers as the scaled row, but this clock takes the dt given to Step without
             // the time scale, so a scale of 0 does not hold it back.
             co_yield WaitForSecondsRealtime{0.25f};
             mark("done");
         },
         5,
         0.1f,
         {"done@3"}},
        {"end of frame runs after LateUpdate of the same frame",
         1.f,
         [](auto mark) -> Routine
         {
             // This yield carries the routine into frame 1, and the next one parks it until
             // LateUpdate has logged late1. The late2 entry comes from the second stepped frame,
             // when the routine is already over.
             co_yield nullptr;
             co_yield WaitForEndOfFrame{};
             mark("eof");
         },
         2,
         0.1f,
         {"late1", "eof@1", "late2"}},
        {"nested routine runs first and the parent goes on when it ends",
         1.f,
         [](auto mark) -> Routine
         {
             mark("parent");
             // The child starts within the parent's own segment, so both log in frame 0. The
             // parent stays suspended until the child returns in frame 1 and then goes on in that
             // same frame, not one later.
             co_yield [](auto m) -> Routine
             {
                 m("child");
                 co_yield nullptr;
                 m("child end");
             }(mark);
             mark("parent end");
         },
         2,
         0.1f,
         {"parent@0", "child@0", "child end@1", "parent end@1"}},
        {"custom condition",
         1.f,
         [](auto mark) -> Routine
         {
             co_yield WaitUntil([] { return Time::frameCount() >= 3; });
             mark("until");
             int n = 0;
             // The predicate counts its own calls through n, which lives in the coroutine frame
             // and so outlasts the suspension. It is first asked in frame 4, where n becomes 1 and
             // the wait goes on; in frame 5 n becomes 2 and the wait ends. A call already made at
             // the yield in frame 3 would give while@4.
             co_yield WaitWhile([&n] { return ++n < 2; });
             mark("while");
         },
         5,
         0.1f,
         {"until@3", "while@5"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Expected stamps count from frame 0 in each row, so no row may inherit the frame count of
        // the one before. The host is made anew and the time scale set after this, for the engine
        // that the row will use.
        RestartEngine();
        host = GameObject::Create("host")->AddComponent<Host>();
        log.clear();
        Time::SetTimeScale(c.timeScale);
        const bool watchLate = std::string(c.name).find("end of frame") != std::string::npos;
        host->StartCoroutine(c.routine([this](const std::string& s) { Mark(s); }));
        // Only the end of frame row expects late entries; in the others they would break the
        // comparison.
        if (watchLate) host->log = &log;
        Step(c.frames, c.dt);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(RoutineTest, FixedUpdateWaitResumesAfterEachFixedStep)
{
    Time::SetFixedDeltaTime(0.05f);
    int resumes = 0;
    host->StartCoroutine(
        [](int& n) -> Routine
        {
            // The loop has no exit of its own, so the count is limited only by how often the
            // scheduler resumes it: 0.1 of frame time divided by the 0.05 step gives two.
            for (;;)
            {
                co_yield WaitForFixedUpdate{};
                ++n;
            }
        }(resumes));
    Step(1, 0.1f); // two fixed steps in one frame
    EXPECT_EQ(resumes, 2);
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost)
{
    struct Case
    {
        const char* name;
        std::function<void(Host*)> end;
    };
    const std::vector<Case> cases = {
        {"disabled", [](Host* h) { h->SetEnabled(false); }},
        {"deactivated", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"destroyed", [](Host* h) { DestroyImmediate(h->gameObject()); }},
        {"stopped", [](Host* h) { h->StopAllCoroutines(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int ticks = 0;
        bool destroyedLocal = false;
        // A local of this type sits in the coroutine frame, so its destructor shows when that
        // frame is destroyed, not merely when the routine stops being resumed.
        struct Sentinel
        {
            bool* flag;
            ~Sentinel() { *flag = true; }
        };
        auto* h = GameObject::Create("h")->AddComponent<Host>();
        h->StartCoroutine(
            [](int& n, bool& d) -> Routine
            {
                Sentinel s{&d};
                for (;;)
                {
                    ++n;
                    co_yield nullptr;
                }
            }(ticks, destroyedLocal));
        Step(2);
        // For the destroyed row h dangles after this call, so nothing below may use it.
        c.end(h);
        Step(3);
        // One tick from the segment run by StartCoroutine and one from each of the two frames
        // before the end make 3; the three frames after it add none.
        EXPECT_EQ(ticks, 3);
        EXPECT_TRUE(destroyedLocal) << "the routine's frame and locals are released";
    }
}

TEST_F(RoutineTest, StartCoroutineRunsTheFirstSegmentAndReturnsAHandle)
{
    bool ran = false;
    Coroutine handle = host->StartCoroutine(
        [](bool& r) -> Routine
        {
            r = true;
            co_yield WaitForSeconds{1.f};
        }(ran));
    // No frame has been stepped yet, so the flag can only have been set inside StartCoroutine
    // itself.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Engine().Routines().IsRunning(handle));
    host->StopCoroutine(handle);
    EXPECT_FALSE(Engine().Routines().IsRunning(handle));

    auto* inactive = GameObject::Create("off");
    inactive->SetActive(false);
    testsupport::LogCapture capture;
    // On an inactive object the start is refused with a handle that tests false and a warning, not
    // an exception.
    EXPECT_FALSE(inactive->AddComponent<Host>()->StartCoroutine([]() -> Routine { co_return; }()));
    EXPECT_TRUE(capture.Contains("couldn't be started", LogLevel::Warning));
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineAndContainingFailures)
{
    testsupport::LogCapture capture;
    Coroutine worker = host->StartCoroutine(
        [](RoutineTest* t) -> Routine
        {
            co_yield nullptr;
            co_yield nullptr;
            t->Mark("worker");
        }(this));
    host->StartCoroutine(
        [](RoutineTest* t, Coroutine w) -> Routine
        {
            // Yielding a handle waits for a routine that is already running on its own. The worker
            // ends in frame 2 after two yields, and the waiter follows in that same frame.
            co_yield w;
            t->Mark("waiter");
            throw std::runtime_error("routine fault");
        }(this, worker));
    Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"worker@2", "waiter@2"}));
    EXPECT_TRUE(capture.Contains("routine fault", LogLevel::Error));
    // The throwing routine counts as ended too: its exception went to the error log instead of out
    // of Step, and it left no entry running.
    EXPECT_EQ(Engine().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeating)
{
    int once = 0, repeated = 0;
    host->Invoke(
        "once", [&] { ++once; }, 0.2f);
    host->InvokeRepeating(
        "tick", [&] { ++repeated; }, 0.1f, 0.1f);
    // Over five frames of 0.1 the repeating call fires at 0.1 and then once per frame, 5 times in
    // all, while the single call fires once after 0.2 and is then forgotten.
    EXPECT_TRUE(host->IsInvoking("tick"));
    Step(5, 0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    host->CancelInvoke("tick");
    Step(3, 0.1f);
    EXPECT_EQ(repeated, 5);
    // Without a name this asks about any pending call, so it also shows that the finished single
    // call is no longer listed.
    EXPECT_FALSE(host->IsInvoking());
}
