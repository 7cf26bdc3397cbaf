/*
 * Checks that pool and single-thread tasks run off the caller's thread, that exceptions end in the
 * error log instead of escaping, and that destruction waits for outstanding work. Results are read
 * only after a ready future, a join or the pool's destruction, which orders the tasks' writes
 * before the test's reads. Waits have a deadline of ten seconds, so that a stuck task gives a
 * failure and not a hang.
 */
#include "engine/threading/ThreadPool.h"
#include "engine/core/Log.h"
#include "engine/threading/TaskThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Replaces the global log sink for its lifetime and puts the previous one back at the end. Declare
// it before the pool or thread under test: locals are destroyed in reverse, so the workers are
// gone before the sink that points at this object. Messages below or beside Error are dropped, not
// passed on.
class ErrorLog
{
public:
    ErrorLog()
    {
        m_previous = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view message)
            {
                std::lock_guard lock(m_mutex);
                if (level == engine::LogLevel::Error) m_errors.emplace_back(message);
            });
    }
    ~ErrorLog() { engine::Log::SetSink(m_previous); }
    // Returns a copy made under the lock, because workers may still be logging while the caller
    // looks through the list.
    std::vector<std::string> errors() const
    {
        std::lock_guard lock(m_mutex);
        return m_errors;
    }

private:
    engine::Log::Sink m_previous;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_errors;
};

TEST(ThreadPool, RunsEveryTaskOffTheCallingThread)
{
    engine::ThreadPool pool(4);
    std::atomic<int> count{0};
    std::mutex idsMutex;
    std::set<std::thread::id> ids;
    std::vector<std::future<void>> futures;
    for (int i = 0; i < 200; ++i)
    {
        futures.push_back(pool.RunAsync(
            [&]
            {
                ++count;
                std::lock_guard lock(idsMutex);
                ids.insert(std::this_thread::get_id());
            }));
    }
    for (auto& future : futures)
        ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(count, 200);
    EXPECT_EQ(ids.count(std::this_thread::get_id()), 0u);
    // Only an upper bound holds, since a few quick workers may take all 200 tasks.
    EXPECT_LE(ids.size(), 4u);
}

TEST(ThreadPool, ThrowingTaskIsLoggedAndThePoolGoesOn)
{
    ErrorLog log;
    engine::ThreadPool pool(1);
    auto failing = pool.RunAsync([] { throw std::runtime_error("grinder jammed"); });
    // An int is not a std::exception, so this passes only if the pool catches everything; it must
    // still leave a log entry, the second of the two.
    auto odd = pool.RunAsync([] { throw 42; });
    std::atomic<bool> ran{false};
    auto after = pool.RunAsync([&] { ran = true; });
    // The single worker takes tasks in the order queued, so once this one is ready both throwing
    // tasks are over and their errors are logged in that order.
    ASSERT_EQ(after.wait_for(10s), std::future_status::ready);
    // The future becomes ready without carrying the exception, so a caller learns of the failure
    // only from the log.
    EXPECT_NO_THROW(failing.get());
    EXPECT_NO_THROW(odd.get());
    EXPECT_TRUE(ran);
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("grinder jammed"), std::string::npos);
}

TEST(ThreadPool, DestructionRunsTheTasksAlreadyQueued)
{
    std::atomic<int> count{0};
    {
        // The inner scope destroys the pool while tasks are probably still queued; the counter
        // lives outside it so that the late tasks can still write to it.
        engine::ThreadPool pool(1);
        for (int i = 0; i < 20; ++i)
            pool.RunAsync(
                [&]
                {
                    std::this_thread::yield();
                    ++count;
                });
    }
    EXPECT_EQ(count, 20);
}

TEST(TaskThread, RunsOnItsOwnThreadAndJoinsOnDestruction)
{
    std::atomic<bool> finished{false};
    std::thread::id taskThread;
    {
        engine::TaskThread thread = engine::RunOnNewThread(
            [&]
            {
                taskThread = std::this_thread::get_id();
                // Keeps the task running past the end of the scope, so that finished can be true
                // only if the handle's destructor waited.
                std::this_thread::sleep_for(20ms);
                finished = true;
            });
        EXPECT_TRUE(thread.joinable());
    }
    EXPECT_TRUE(finished) << "the handle joined the thread";
    // The id is a plain variable; reading it here is fine because the join has already ended the
    // thread that wrote it.
    EXPECT_NE(taskThread, std::this_thread::get_id());
}

TEST(TaskThread, ThrowingTaskStillEndsAndIsLogged)
{
    ErrorLog log;
    engine::TaskThread thread = engine::RunOnNewThread([] { throw std::runtime_error("milk ran out"); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (thread.isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(thread.isRunning());
    // Joined before the log is read, so that the entry written by the thread is sure to be there.
    thread.Join();
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("milk ran out"), std::string::npos);
}

} // namespace
