/*
 * Checks that work queued from worker threads runs on the main thread during a frame, and that a
 * coroutine can wait for a background task without blocking frames. The fixture starts the engine,
 * creates the dispatcher and leaves time standing still until a test calls Step, which is when
 * queued callbacks run. Tests that need a task to be still running hold it on a promise and
 * release it by hand, so they do not depend on sleeps.
 */
#include "core/threading/ActionsDispatcher.h"
#include "core/threading/WaitForThreadedTask.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using VTCore::ActionsDispatcher;
using VTCore::WaitForThreadedTask;

namespace
{

class DispatcherTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The dispatcher is a component on a game object, so the engine has to be running before
        // it is created.
        ActionsDispatcher::Initialize();
        dispatcher = ActionsDispatcher::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(dispatcher, nullptr);
    }
    ActionsDispatcher* dispatcher = nullptr;
};

TEST_F(DispatcherTest, CreatedBeforeTheFirstSceneAndKeptAcrossScenes)
{
    // The restart discards the dispatcher made by SetUp. The fixture's pointer is stale from here
    // on, which is why this test works with `created`.
    RestartEngine();
    EXPECT_EQ(ActionsDispatcher::Instance(), nullptr);
    engine::SceneManager::Register("DispatcherFirst", [](engine::Scene) {});
    Engine().Scenes().LoadScene("DispatcherFirst");
    // The second load would destroy a dispatcher that lived in the scene, or add another one if
    // every load created its own. The handle and the count of one below rule out both.
    Engine().Scenes().LoadScene("DispatcherFirst");
    ActionsDispatcher* created = ActionsDispatcher::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "ActionsDispatcher");
    EXPECT_EQ(created->gameObject()->sceneHandle(), engine::SceneManager::kDontDestroyOnLoad);
    EXPECT_EQ(engine::FindObjectsOfType<ActionsDispatcher>().size(), 1u);
    engine::SceneManager::Unregister("DispatcherFirst");
}

TEST_F(DispatcherTest, CallbacksFromThreeThreadsRunOnceEachInQueueOrderPerProducer)
{
    constexpr int PER_PRODUCER = 200;
    std::vector<std::pair<int, int>> ran; // (producer, sequence), appended on the main thread only
    const auto mainThread = std::this_thread::get_id();
    // Counted atomically because, if the dispatcher did run callbacks on the wrong thread, several
    // threads could add here at once.
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p)
        producers.emplace_back(
            [&, p]
            {
                for (int i = 0; i < PER_PRODUCER; ++i)
                    dispatcher->RunOnMainThread(
                        [&, p, i]
                        {
                            offMain += std::this_thread::get_id() != mainThread;
                            ran.emplace_back(p, i);
                        });
            });
    // Joining first puts all 600 callbacks in the queue before the drain, so a single Step has to
    // run every one of them.
    for (auto& t : producers)
        t.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the drain";

    Step();
    ASSERT_EQ(ran.size(), 3u * PER_PRODUCER);
    EXPECT_EQ(offMain, 0);
    // next[p] is the sequence number expected next from producer p. Producers may interleave
    // freely: (0,0), (2,0), (0,1) passes, while (0,1) ahead of (0,0) fails.
    std::vector<int> next(3, 0);
    for (auto [producer, sequence] : ran)
        EXPECT_EQ(sequence, next[producer]++) << "producer " << producer;
    Step();
    EXPECT_EQ(ran.size(), 3u * PER_PRODUCER) << "no callback runs twice";
}

TEST_F(DispatcherTest, CallbackQueuedByACallbackRunsInTheNextFrame)
{
    std::vector<int> frames;
    dispatcher->RunOnMainThread(
        [&]
        {
            frames.push_back(engine::Time::frameCount());
            // Queued while the drain is under way. If the running batch picked it up, a callback
            // that keeps queuing itself would never let the frame end.
            dispatcher->RunOnMainThread([&] { frames.push_back(engine::Time::frameCount()); });
        });
    Step();
    ASSERT_EQ(frames.size(), 1u);
    Step();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(DispatcherTest, FailingCallbackIsLoggedAndTheRestOfTheBatchRuns)
{
    testsupport::LogCapture capture;
    std::vector<int> ran;
    dispatcher->RunOnMainThread([&] { ran.push_back(1); });
    dispatcher->RunOnMainThread([] { throw std::runtime_error("callback broke"); });
    dispatcher->RunOnMainThread([&] { ran.push_back(3); });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.Contains("callback broke", engine::LogLevel::Error));
    // A second frame shows that the batch is not replayed and the failed callback is not retried.
    Step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DispatcherTest, RunAsyncRunsOffTheMainThreadWithItsState)
{
    std::promise<std::pair<int, std::thread::id>> done;
    auto result = done.get_future();
    ActionsDispatcher::RunAsync<int>(
        [&](int state) {
            done.set_value({state, std::this_thread::get_id()});
        },
        42);
    // get() blocks until the worker has stored its pair. No Step is needed, because this work does
    // not wait for a frame.
    auto [state, thread] = result.get();
    EXPECT_EQ(state, 42);
    EXPECT_NE(thread, std::this_thread::get_id());
}

// An empty component that serves only to own the coroutine.
class RoutineHost : public engine::Behaviour
{
    ENGINE_COMPONENT(RoutineHost, "Tests.RoutineHost")
};

TEST_F(DispatcherTest, RoutineWaitingOnAThreadedTaskResumesTheFirstFrameAfterItEnded)
{
    // A task that throws has to end the wait just like one that returns, or the routine would stay
    // suspended for good.
    for (const bool taskFails : {false, true})
    {
        SCOPED_TRACE(taskFails ? "failing task" : "returning task");
        testsupport::LogCapture capture;
        std::promise<void> release;
        auto released = release.get_future().share();
        auto wait = std::make_shared<WaitForThreadedTask>(
            [released, taskFails]
            {
                released.wait();
                if (taskFails) throw std::runtime_error("task broke");
            });
        int resumedAt = -1;
        // The routine takes its state as parameters because those live in the coroutine frame,
        // while captures would stay in the lambda object. `at` is a reference, so resumedAt has to
        // outlive the routine; the host is destroyed before the loop body ends.
        auto routine = [](std::shared_ptr<WaitForThreadedTask> w, int& at) -> engine::Routine
        {
            co_yield w;
            at = engine::Time::frameCount();
        };
        auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
        host->StartCoroutine(routine(wait, resumedAt));

        Step(3);
        EXPECT_EQ(resumedAt, -1) << "still waiting while the task runs";
        release.set_value();
        // Without this wait the next Step could come before the thread has ended, and the routine
        // would resume a frame later than expected.
        while (wait->isRunning())
            std::this_thread::yield();
        Step();
        EXPECT_EQ(resumedAt, engine::Time::frameCount());
        EXPECT_EQ(capture.Contains("task broke", engine::LogLevel::Error), taskFails);
        engine::DestroyImmediate(host->gameObject());
    }
}

TEST_F(DispatcherTest, DroppingAWaitWhileItsTaskRunsJoinsTheThread)
{
    std::atomic<bool> finished{false};
    std::promise<void> release;
    auto released = release.get_future().share();
    auto wait = std::make_unique<WaitForThreadedTask>(
        [&, released]
        {
            released.wait();
            finished = true;
        });
    // reset() blocks this thread until the task ends, so the release has to come from another
    // thread. Releasing after reset() on this thread would deadlock.
    std::thread releaser([&] { release.set_value(); });
    wait.reset();
    // The task sets this only after its release, so seeing it here proves that reset() waited for
    // the thread.
    EXPECT_TRUE(finished);
    releaser.join();
}

} // namespace
