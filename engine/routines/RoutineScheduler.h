#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

class Behaviour;

// Runs the routines hosted by behaviours. Each routine resumes in the phase its wait
// belongs to; a nested routine runs as part of its parent and ends with it.
class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first segment at once; answers an empty handle when the routine
    // finished within it (or was empty).
    Coroutine Start(Behaviour* host, Routine routine);
    void Stop(Coroutine coroutine);
    void StopAll(const Behaviour* host);
    bool IsRunning(Coroutine coroutine) const;
    size_t RunningCount() const;

    // Frame phases, called by the engine.
    void RunFixedUpdate();
    void RunUpdate();
    void RunEndOfFrame();
    void DestroyAll();

private:
    enum class Phase
    {
        Update,
        FixedUpdate,
        EndOfFrame,
        Child,
        Finished,
    };

    struct Task
    {
        uint64_t id = 0;
        Routine::Handle handle;
        Behaviour* host = nullptr;
        Task* parent = nullptr; // set for a nested routine
        Task* child = nullptr;  // the nested routine this one waits for
        Phase phase = Phase::Update;
        int yieldFrame = 0;
        double resumeAt = 0.0;
        bool realtime = false;
        uint64_t waitFor = 0; // another started routine
        std::shared_ptr<CustomYieldInstruction> custom;
        bool running = false;
        bool stopRequested = false;
    };

    void Step(Task& task);
    void Arm(Task& task);
    void Finish(Task& task, bool completed);
    bool Ready(Task& task, int frame) const;
    void RunPhase(Phase phase);
    void Collect();
    Task* FindTask(uint64_t id) const;
    void StopTask(Task& task);

    std::vector<std::unique_ptr<Task>> m_tasks;
    std::unordered_map<uint64_t, Task*> m_byId;
    uint64_t m_nextId = 1;
    int m_depth = 0; // nesting of Step calls; collection waits for the outermost
};

} // namespace engine
