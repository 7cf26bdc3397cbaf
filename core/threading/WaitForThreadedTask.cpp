/*
 * Construction hands the task to m_thread, whose state keepWaiting later polls.
 */
#include "core/threading/WaitForThreadedTask.h"

namespace VTCore
{

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, ThreadPriority /*priority*/)
    : m_thread(std::move(task))
{
}

} // namespace VTCore
