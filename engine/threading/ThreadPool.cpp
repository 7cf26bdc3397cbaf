/*
 * Feeds one mutex-guarded queue to workers that sleep until a task or the stop flag appears.
 * RunAsync pairs each task with a promise that the worker fulfils once the task ends, so waiting
 * on the future waits for the work.
 */
#include "engine/threading/ThreadPool.h"

#include "engine/threading/TaskThread.h"

#include <algorithm>

namespace engine
{

ThreadPool::ThreadPool(std::size_t threadCount)
{
    threadCount = std::max<std::size_t>(1, threadCount);
    m_threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i)
        m_threads.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto& thread : m_threads)
        thread.join();
}

std::future<void> ThreadPool::RunAsync(std::function<void()> task)
{
    Task queued{std::move(task), {}};
    std::future<void> future = queued.done.get_future();
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(queued));
    }
    m_wake.notify_one();
    return future;
}

void ThreadPool::Run()
{
    while (true)
    {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // An empty queue here means stopping; while tasks remain, workers keep draining them.
            if (m_queue.empty()) return;
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs outside the lock, so other workers can take tasks and this one may queue more.
        RunGuarded(task.work, "thread pool task");
        task.done.set_value();
    }
}

ThreadPool& ThreadPool::Shared()
{
    // hardware_concurrency() may return 0, which becomes 2; 16 becomes 8.
    static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8));
    return pool;
}

} // namespace engine
