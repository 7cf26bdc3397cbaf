#pragma once

#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace VTAttribution::Attribution
{

// Carries the attribution SDK's callbacks, which arrive on the SDK's threads, to the main
// thread: RunOnMainThread appends to a lock-guarded backlog from any thread, and once per frame
// the dispatcher swaps the backlog out under the lock and runs it outside the lock, in order. A
// failing action is logged and the rest still run. One persistent object per process, made
// before the first scene loads.
class TrakkoActionsDispatcher : public engine::Behaviour
{
    ENGINE_COMPONENT(TrakkoActionsDispatcher, "VTAttribution.Attribution.TrakkoActionsDispatcher")
public:
    static constexpr const char* OBJECT_NAME = "TrakkoActionsDispatcher";

    // Creates the dispatcher's object unless it exists; run by the engine at application load.
    static void Initialize();
    // Null before Initialize. Readable from any thread.
    static TrakkoActionsDispatcher* Instance() { return s_instance.load(std::memory_order_acquire); }

    // Callable from any thread; runs at the next frame's drain.
    static void RunOnMainThread(std::function<void()> action);
    // Runs on the engine's thread pool and returns at once; what it throws is logged there.
    static void RunAsync(std::function<void()> action);
    template <typename State> static void RunAsync(std::function<void(State)> action, State state)
    {
        RunAsync([action = std::move(action), state = std::move(state)]() mutable { action(state); });
    }

    // Drops what is queued and the instance; every engine starts empty.
    static void ResetStaticState();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::atomic<TrakkoActionsDispatcher*> s_instance{nullptr};
    static inline std::atomic<bool> s_queued{false};
    static inline std::mutex s_lock;
    static std::vector<std::function<void()>> s_backlog;
    static std::vector<std::function<void()>> s_actions;
};

} // namespace VTAttribution::Attribution
