/*
 * Drives coroutines through the phases of a frame. Start registers a task and steps it; Step
 * resumes the coroutine, then either finishes the task or lets Arm turn the yielded request into a
 * phase and conditions, which Ready tests on later RunPhase passes. Finish destroys the frame and
 * passes control along the chain of nested routines: a parent resumes when its child completed and
 * is stopped otherwise. Finished tasks are left for Collect, which erases nothing while a Step is
 * on the stack, because callers there still hold pointers to them.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine
{

RoutineScheduler::~RoutineScheduler()
{
    DestroyAll();
}

Coroutine RoutineScheduler::Start(Behaviour* host, Routine routine)
{
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto task = std::make_unique<Task>();
    task->id = m_nextId++;
    task->handle = handle;
    task->host = host;
    // The task lives on the heap, so this pointer survives m_tasks growing when the first segment
    // starts further routines.
    Task* raw = task.get();
    m_tasks.push_back(std::move(task));
    m_byId[raw->id] = raw;
    Step(*raw);
    return Coroutine(raw->id);
}

void RoutineScheduler::Step(Task& task)
{
    // A coroutine must not be destroyed while it executes. With this flag set, StopTask only
    // records the request, which is honoured after resume() returns.
    task.running = true;
    ++m_depth;
    task.handle.resume();
    --m_depth;
    task.running = false;

    if (auto error = task.handle.promise().error)
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& e)
        {
            Log::Error("Routine on '", task.host && task.host->gameObject() ? task.host->name() : "",
                       "' failed: ", e.what());
        }
        catch (...)
        {
            Log::Error("Routine failed with an unknown exception");
        }
        // A failing nested routine takes its whole chain with it.
        Task* top = &task;
        while (top->parent && top->parent->phase != Phase::Finished)
            top = top->parent;
        // Stopping the outermost parent works down through Finish to this task, so the Finish
        // below then returns at once. It does the work itself when there is no parent.
        if (top != &task) StopTask(*top);
        Finish(task, false);
        return;
    }
    // Tested before done(), so a routine that was stopped and then ran to its end counts as not
    // completed, and its parent is stopped too.
    if (task.stopRequested)
    {
        Finish(task, false);
        return;
    }
    if (task.handle.done())
    {
        Finish(task, true);
        return;
    }
    Arm(task);
}

void RoutineScheduler::Arm(Task& task)
{
    const int frame = Time::frameCount();
    // Ready compares this with the current frame, so even a wait of 0 seconds lasts until the next
    // frame.
    task.yieldFrame = frame;
    task.custom.reset();
    task.waitFor = 0;
    task.realtime = false;
    Routine::Wait wait = std::move(task.handle.promise().wait);
    // Cleared because the promise would otherwise keep a copy of a nested handle whose frame now
    // belongs to the child task.
    task.handle.promise().wait = NextFrame{};

    std::visit(
        [&](auto&& w)
        {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, NextFrame>)
            {
                task.phase = Phase::Update;
                task.resumeAt = 0;
            }
            else if constexpr (std::is_same_v<W, WaitForSeconds>)
            {
                task.phase = Phase::Update;
                // Counted on the scheduler's game clock: at 12.0, a wait of 0.5 gives 12.5. The
                // realtime wait below does the same on the other clock.
                task.resumeAt = Time::timeAsDouble() + w.seconds;
            }
            else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>)
            {
                task.phase = Phase::Update;
                task.realtime = true;
                task.resumeAt = Time::realtimeSinceStartupAsDouble() + w.seconds;
            }
            else if constexpr (std::is_same_v<W, WaitForEndOfFrame>)
                task.phase = Phase::EndOfFrame;
            else if constexpr (std::is_same_v<W, WaitForFixedUpdate>)
                task.phase = Phase::FixedUpdate;
            else if constexpr (std::is_same_v<W, Coroutine>)
            {
                task.phase = Phase::Update;
                task.resumeAt = 0;
                // An empty handle gives id 0, which Ready ignores, so the wait is over in the next
                // frame.
                task.waitFor = w.id();
            }
            else if constexpr (std::is_same_v<W, std::shared_ptr<CustomYieldInstruction>>)
            {
                task.phase = Phase::Update;
                task.resumeAt = 0;
                task.custom = std::move(w);
            }
            else if constexpr (std::is_same_v<W, Routine::Nested>)
            {
                if (!w.handle)
                {
                    task.phase = Phase::Update;
                    task.resumeAt = 0;
                    return;
                }
                auto child = std::make_unique<Task>();
                child->id = m_nextId++;
                child->handle = w.handle;
                // Sharing the host lets StopAll find nested tasks as well.
                child->host = task.host;
                child->parent = &task;
                Task* raw = child.get();
                m_tasks.push_back(std::move(child));
                m_byId[raw->id] = raw;
                // Phase and child must be set before the child's first step: the child may end
                // within it, and Finish resumes a parent only if both fields point to that child.
                task.phase = Phase::Child;
                task.child = raw;
                // The parent may be finished by the time this returns; touch nothing after.
                Step(*raw);
            }
        },
        wait);
}

void RoutineScheduler::Finish(Task& task, bool completed)
{
    if (task.phase == Phase::Finished) return;
    // Marked before anything else, so calls that come back to this task through its child, its
    // parent or a destructor stop at the check above.
    task.phase = Phase::Finished;
    // Removing the id is what ends IsRunning and releases routines waiting for this one.
    m_byId.erase(task.id);
    if (task.child)
    {
        Task* child = std::exchange(task.child, nullptr);
        // Unlinked first, so that the child's own Finish does not reach back to this task.
        child->parent = nullptr;
        StopTask(*child);
    }
    if (task.handle)
    {
        task.handle.destroy();
        task.handle = {};
    }
    task.custom.reset();
    Task* parent = std::exchange(task.parent, nullptr);
    if (parent && parent->phase == Phase::Child && parent->child == &task)
    {
        parent->child = nullptr;
        // The parent goes on within the same call, not in the next frame: if A waits for B, A's
        // next segment runs as soon as B ends.
        if (completed && !parent->stopRequested)
            Step(*parent);
        else
            StopTask(*parent);
    }
}

void RoutineScheduler::StopTask(Task& task)
{
    if (task.phase == Phase::Finished) return;
    if (task.running)
    {
        task.stopRequested = true;
        return;
    }
    // A running descendant keeps its frame until its step returns.
    Finish(task, false);
}

bool RoutineScheduler::Ready(Task& task, int frame) const
{
    switch (task.phase)
    {
    case Phase::FixedUpdate:
    case Phase::EndOfFrame:
        // No frame check here: a routine that waits for a fixed update can resume in the next
        // fixed step of the same frame.
        return true;
    case Phase::Update:
        if (frame <= task.yieldFrame) return false;
        if (task.resumeAt > 0)
        {
            const double now = task.realtime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
            if (now < task.resumeAt) return false;
        }
        // m_byId holds unfinished tasks only, so a missing id means the awaited routine has ended.
        if (task.waitFor && m_byId.count(task.waitFor)) return false;
        if (task.custom && task.custom->keepWaiting()) return false;
        return true;
    default:
        return false;
    }
}

void RoutineScheduler::RunPhase(Phase phase)
{
    const int frame = Time::frameCount();
    // Taken once, so tasks added during the pass wait for a later one. The loop uses an index
    // because a step can make m_tasks reallocate.
    const size_t count = m_tasks.size();
    for (size_t i = 0; i < count; ++i)
    {
        Task* task = m_tasks[i].get();
        if (task->phase != phase || task->stopRequested || task->running) continue;
        if (Ready(*task, frame)) Step(*task);
    }
    Collect();
}

void RoutineScheduler::RunFixedUpdate()
{
    RunPhase(Phase::FixedUpdate);
}
void RoutineScheduler::RunUpdate()
{
    RunPhase(Phase::Update);
}
void RoutineScheduler::RunEndOfFrame()
{
    RunPhase(Phase::EndOfFrame);
}

void RoutineScheduler::Collect()
{
    if (m_depth > 0) return;
    std::erase_if(m_tasks, [](const auto& t) { return t->phase == Phase::Finished; });
}

RoutineScheduler::Task* RoutineScheduler::FindTask(uint64_t id) const
{
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void RoutineScheduler::Stop(Coroutine coroutine)
{
    if (Task* task = FindTask(coroutine.id()))
    {
        StopTask(*task);
        Collect();
    }
}

void RoutineScheduler::StopAll(const Behaviour* host)
{
    for (size_t i = 0; i < m_tasks.size(); ++i)
    {
        Task* task = m_tasks[i].get();
        if (task->host == host && task->phase != Phase::Finished) StopTask(*task);
    }
    Collect();
}

bool RoutineScheduler::IsRunning(Coroutine coroutine) const
{
    return FindTask(coroutine.id()) != nullptr;
}

size_t RoutineScheduler::RunningCount() const
{
    // Nested routines have ids of their own and are counted too.
    return m_byId.size();
}

void RoutineScheduler::DestroyAll()
{
    for (auto& task : m_tasks)
        if (task->handle)
        {
            // Frames are destroyed directly rather than through Finish, so the end of a child does
            // not resume its parent.
            task->handle.destroy();
            task->handle = {};
        }
    m_tasks.clear();
    m_byId.clear();
}

} // namespace engine
