/*
 * Runs a task on its own thread behind a movable handle. Handle and thread share ownership of the
 * running flag, so the thread needs nothing from the handle, which may be moved or gone before the
 * task ends. RunGuarded wraps the task because an exception leaving a thread function would end
 * the process.
 */
#include "engine/threading/TaskThread.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine
{

bool RunGuarded(const std::function<void()>& work, std::string_view what)
{
    try
    {
        if (work) work();
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Error("Exception in ", what, ": ", e.what());
    }
    catch (...)
    {
        Log::Error("Exception in ", what);
    }
    return false;
}

TaskThread::TaskThread(std::function<void()> task) : m_running(std::make_shared<std::atomic<bool>>(true))
{
    m_thread = std::thread(
        [running = m_running, task = std::move(task)]
        {
            RunGuarded(task, "thread task");
            // Pairs with the acquire load in isRunning(): a caller that reads false also sees what
            // the task wrote.
            running->store(false, std::memory_order_release);
        });
}

TaskThread::~TaskThread()
{
    Join();
}

TaskThread& TaskThread::operator=(TaskThread&& other) noexcept
{
    if (this != &other)
    {
        // Assigning over a still joinable std::thread would call std::terminate.
        Join();
        m_running = std::move(other.m_running);
        m_thread = std::move(other.m_thread);
    }
    return *this;
}

void TaskThread::Join()
{
    if (!m_thread.joinable()) return;
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        // The task dropped its own handle: joining would deadlock, so let it finish alone.
        Log::Warning("TaskThread released from its own thread; detaching it");
        m_thread.detach();
        return;
    }
    m_thread.join();
}

TaskThread RunOnNewThread(std::function<void()> task)
{
    return TaskThread(std::move(task));
}

} // namespace engine
