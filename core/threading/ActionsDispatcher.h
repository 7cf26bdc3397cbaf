#pragma once

#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace VTCore
{

// Hands work from any thread to the main thread: RunOnMainThread queues a callback, and the
// dispatcher runs everything queued once per frame, in queuing order. A failing callback is
// logged and the rest of its batch still runs; no callback runs twice. One per process,
// created before the first scene loads and kept across scene changes.
class ActionsDispatcher : public engine::Behaviour
{
    ENGINE_COMPONENT(ActionsDispatcher, "VTCore.ActionsDispatcher")
public:
    static constexpr const char* OBJECT_NAME = "ActionsDispatcher";

    ActionsDispatcher();

    // Creates the dispatcher's object when there is none; runs before the first scene loads.
    static void Initialize();
    // Null before Initialize. Readable from any thread.
    static ActionsDispatcher* Instance() { return s_instance.load(std::memory_order_acquire); }

    // Every engine builds its own dispatcher.
    static void ForgetInstance();

    // Callable from any thread; holds the lock only to append.
    void RunOnMainThread(std::function<void()> callback);

    // Runs work on the shared worker pool and returns at once; what it throws is logged there.
    static void RunAsync(std::function<void()> callback);
    template <typename State> static void RunAsync(std::function<void(State)> callback, State state)
    {
        RunAsync([callback = std::move(callback), state = std::move(state)]() mutable { callback(state); });
    }

    // The two halves of the per-frame drain, on their own.
    void SwapBacklog();
    void ClearActions();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ExecuteActions();

    static inline std::atomic<ActionsDispatcher*> s_instance{nullptr};

    std::vector<std::function<void()>> m_backlog;
    std::vector<std::function<void()>> m_actions;
    std::atomic<bool> m_queued{false};
    std::mutex m_lock;
};

} // namespace VTCore
