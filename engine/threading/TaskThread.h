#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace engine
{

// A dedicated thread running one task, for work that blocks (a network exchange) or runs
// long. The handle joins the thread when destroyed, so whoever owns it must first make the
// task end (close the socket it waits on). A task that throws is logged.
class TaskThread
{
public:
    TaskThread() = default;
    explicit TaskThread(std::function<void()> task);
    ~TaskThread();

    TaskThread(TaskThread&& other) noexcept = default;
    // Joins the thread this handle held before taking the other's.
    TaskThread& operator=(TaskThread&& other) noexcept;

    // True from construction until the task has returned or thrown.
    bool isRunning() const { return m_running && m_running->load(std::memory_order_acquire); }
    bool joinable() const { return m_thread.joinable(); }
    void Join();

private:
    std::shared_ptr<std::atomic<bool>> m_running;
    std::thread m_thread;
};

TaskThread RunOnNewThread(std::function<void()> task);

// Runs work, logging anything it throws under the given description; true when it returned.
bool RunGuarded(const std::function<void()>& work, std::string_view what);

} // namespace engine
