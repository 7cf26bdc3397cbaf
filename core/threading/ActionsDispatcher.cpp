/*
 * Moves callbacks from any thread to the frame update through two vectors. RunOnMainThread appends
 * to m_backlog under the lock, and Update swaps that vector with the empty m_actions, runs the
 * batch unlocked and clears it. m_queued lets a frame without work skip the lock.
 */
#include "core/threading/ActionsDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/threading/ThreadPool.h"

namespace VTCore
{
namespace
{
constexpr size_t INITIAL_CAPACITY = 8;

// Static initialisation registers the hooks, so no other code has to call Initialize.
const bool s_hooksRegistered = []
{
    engine::SceneManager::AddBeforeFirstSceneLoad(&ActionsDispatcher::Initialize);
    engine::Engine::AddResetHook([] { ActionsDispatcher::ForgetInstance(); });
    return true;
}();
} // namespace

ActionsDispatcher::ActionsDispatcher()
{
    m_backlog.reserve(INITIAL_CAPACITY);
    m_actions.reserve(INITIAL_CAPACITY);
}

void ActionsDispatcher::Initialize()
{
    (void)s_hooksRegistered;
    if (Instance()) return;
    auto* object = engine::GameObject::Create(OBJECT_NAME);
    s_instance.store(object->AddComponent<ActionsDispatcher>(), std::memory_order_release);
    engine::DontDestroyOnLoad(object);
}

void ActionsDispatcher::RunOnMainThread(std::function<void()> callback)
{
    std::lock_guard lock(m_lock);
    m_backlog.push_back(std::move(callback));
    // Set inside the lock, like the reset in SwapBacklog, so the reset cannot wipe out the flag of
    // a callback that missed the swap.
    m_queued.store(true, std::memory_order_release);
}

void ActionsDispatcher::RunAsync(std::function<void()> callback)
{
    // The future is not needed: failures stay on the worker, which logs them.
    (void)engine::ThreadPool::Shared().RunAsync(std::move(callback));
}

void ActionsDispatcher::SwapBacklog()
{
    std::lock_guard lock(m_lock);
    // Relies on m_actions being empty, or old callbacks would return to the backlog. Swapping also
    // keeps both buffers' capacity in use.
    std::swap(m_backlog, m_actions);
    m_queued.store(false, std::memory_order_relaxed);
}

void ActionsDispatcher::ClearActions()
{
    m_actions.clear();
}

void ActionsDispatcher::Update()
{
    if (!m_queued.load(std::memory_order_acquire)) return;
    SwapBacklog();
    // Runs without the lock, so a callback may itself call RunOnMainThread without deadlock.
    ExecuteActions();
    ClearActions();
}

void ActionsDispatcher::ExecuteActions()
{
    // Callbacks queued from here on land in the backlog and wait for the next frame.
    for (auto& action : m_actions)
        engine::Engine::Guard(this, "queued main-thread action",
                              [&]
                              {
                                  if (action) action();
                              });
}

void ActionsDispatcher::ForgetInstance()
{
    s_instance.store(nullptr, std::memory_order_release);
}

void ActionsDispatcher::OnDestroy()
{
    ActionsDispatcher* self = this;
    // Clears the pointer only if it still names this object, so a late destruction cannot drop a
    // newer dispatcher. The local self is needed because a failed exchange overwrites it.
    s_instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

} // namespace VTCore
