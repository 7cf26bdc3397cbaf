/*
 * Queues actions from any thread and runs them on the main thread in the frame update. Two vectors
 * take turns as the backlog and the running list, so the lock is held only for the swap and an
 * action may queue another without deadlock.
 */
#include "analytics/attribution/TrakkoActionsDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/threading/ThreadPool.h"

#include <utility>

namespace VTAttribution::Attribution
{

namespace
{
constexpr std::size_t INITIAL_CAPACITY = 8;

std::vector<std::function<void()>> Reserved()
{
    std::vector<std::function<void()>> actions;
    actions.reserve(INITIAL_CAPACITY);
    return actions;
}

// Runs during static initialisation, so both hooks are in place before the engine loads a scene.
const bool s_hooksRegistered = []
{
    engine::SceneManager::AddBeforeFirstSceneLoad(&TrakkoActionsDispatcher::Initialize);
    engine::Engine::AddResetHook(&TrakkoActionsDispatcher::ResetStaticState);
    return true;
}();
} // namespace

std::vector<std::function<void()>> TrakkoActionsDispatcher::s_backlog = Reserved();
std::vector<std::function<void()>> TrakkoActionsDispatcher::s_actions = Reserved();

void TrakkoActionsDispatcher::Initialize()
{
    (void)s_hooksRegistered;
    if (Instance()) return;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    engine::DontDestroyOnLoad(object);
    // The release store pairs with the acquire load in Instance(), so another thread that sees the
    // pointer also sees the finished component.
    s_instance.store(object->AddComponent<TrakkoActionsDispatcher>(), std::memory_order_release);
    engine::Log::Info("Initialised TrakkoActionsDispatcher");
}

void TrakkoActionsDispatcher::RunOnMainThread(std::function<void()> action)
{
    std::lock_guard lock(s_lock);
    s_backlog.push_back(std::move(action));
    s_queued.store(true, std::memory_order_release);
}

void TrakkoActionsDispatcher::RunAsync(std::function<void()> action)
{
    // Failures stay on the worker, which logs them.
    (void)engine::ThreadPool::Shared().RunAsync(std::move(action));
}

void TrakkoActionsDispatcher::Update()
{
    // Lets a frame with nothing queued skip the lock. The flag changes only under the lock,
    // together with the backlog.
    if (!s_queued.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(s_lock);
        // The backlog receives the emptied list with its capacity, which saves allocations in
        // later frames.
        std::swap(s_backlog, s_actions);
        s_queued.store(false, std::memory_order_relaxed);
    }
    // Actions queued from here on wait in the backlog for the next frame.
    for (auto& action : s_actions)
        engine::Engine::Guard(this, "attribution main-thread action",
                              [&]
                              {
                                  if (action) action();
                              });
    // Without this the next swap would put finished actions back into the backlog and run them
    // again.
    s_actions.clear();
}

void TrakkoActionsDispatcher::ResetStaticState()
{
    s_instance.store(nullptr, std::memory_order_release);
    std::lock_guard lock(s_lock);
    s_backlog.clear();
    s_actions.clear();
    s_queued.store(false, std::memory_order_relaxed);
}

void TrakkoActionsDispatcher::OnDestroy()
{
    TrakkoActionsDispatcher* self = this;
    // Clears the pointer only if it still names this object, so a late destroy can't wipe out a
    // newer instance.
    s_instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

} // namespace VTAttribution::Attribution
