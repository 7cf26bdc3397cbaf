#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine
{

// A fixed set of worker threads running queued tasks in order of queuing. A task that
// throws is logged and ends normally: its future still becomes ready, without an
// exception. Tasks must not touch game state; they hand results back to the main thread.
class ThreadPool
{
public:
    explicit ThreadPool(std::size_t threadCount);
    // Runs the tasks already queued, then joins the threads.
    ~ThreadPool();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    std::future<void> RunAsync(std::function<void()> task);

    std::size_t threadCount() const { return m_threads.size(); }

    // The process's shared pool, sized to the machine (2 to 8 threads), made on first use.
    static ThreadPool& Shared();

private:
    struct Task
    {
        std::function<void()> work;
        std::promise<void> done;
    };

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace engine
