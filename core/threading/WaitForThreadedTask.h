#pragma once

#include "engine/routines/Routine.h"
#include "engine/threading/TaskThread.h"

#include <functional>

namespace VTCore
{

// Runs a task on a new thread of its own and lets a timed routine wait until it has ended,
// returned or failed (a failure is logged). The task must not touch main-thread state.
// Destroying the wait joins the thread, so a task never outlives what it was given.
class WaitForThreadedTask : public engine::CustomYieldInstruction
{
public:
    // Kept for callers that name one; the thread runs at the platform's normal priority.
    enum class ThreadPriority
    {
        Lowest,
        BelowNormal,
        Normal,
        AboveNormal,
        Highest,
    };

    explicit WaitForThreadedTask(std::function<void()> task,
                                 ThreadPriority priority = ThreadPriority::Normal);

    bool isRunning() const { return m_thread.isRunning(); }
    bool keepWaiting() override { return isRunning(); }

private:
    engine::TaskThread m_thread;
};

} // namespace VTCore
