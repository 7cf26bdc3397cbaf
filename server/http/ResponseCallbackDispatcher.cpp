/*
 * Moves finished requests from a mutex-guarded queue to their callbacks. Enqueue adds at the back,
 * Update takes from the front, and Forget removes a request that must not be called back. Queue
 * and lock are file-level, so they outlast the component, and the engine's reset hook clears the
 * queue together with the singleton references.
 */
#include "server/http/ResponseCallbackDispatcher.h"

#include "engine/core/Engine.h"
#include "server/http/Request.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace VTServer::HTTP
{
namespace
{
std::mutex g_mutex;
std::deque<Request*> g_requests;
} // namespace

void ResponseCallbackDispatcher::EnsureResetHook()
{
    // Every later engine starts with an empty queue and without a dispatcher.
    static const bool registered = []
    {
        engine::Engine::AddResetHook([] { Reset(); });
        return true;
    }();
    (void)registered;
}

ResponseCallbackDispatcher* ResponseCallbackDispatcher::Singleton()
{
    EnsureResetHook();
    if (!s_singleton && engine::Engine::TryInstance()) Init();
    return s_singleton.Get();
}

void ResponseCallbackDispatcher::Init()
{
    engine::GameObject* object = engine::GameObject::Create(std::string(OBJECT_NAME));
    engine::DontDestroyOnLoad(object);
    s_object = object;
    s_singleton = object->AddComponent<ResponseCallbackDispatcher>();
}

void ResponseCallbackDispatcher::Enqueue(Request& request)
{
    EnsureResetHook();
    std::lock_guard lock(g_mutex);
    g_requests.push_back(&request);
}

void ResponseCallbackDispatcher::Forget(const Request& request)
{
    std::lock_guard lock(g_mutex);
    std::erase(g_requests, &request);
}

std::size_t ResponseCallbackDispatcher::PendingCount()
{
    std::lock_guard lock(g_mutex);
    return g_requests.size();
}

void ResponseCallbackDispatcher::Reset()
{
    std::lock_guard lock(g_mutex);
    g_requests.clear();
    s_singleton = nullptr;
    s_object = nullptr;
}

void ResponseCallbackDispatcher::Update()
{
    // Loops until the queue is empty, so a request queued by a callback is delivered in the same
    // frame.
    for (;;)
    {
        Request* request = nullptr;
        {
            // The lock ends with this scope: a callback that destroys its request reaches Forget,
            // which takes the same non-recursive mutex and would deadlock.
            std::lock_guard lock(g_mutex);
            if (g_requests.empty()) return;
            request = g_requests.front();
            g_requests.pop_front();
        }
        // A copy: the callback may destroy its own request.
        Request::CompletedCallback callback = request->completedCallback();
        // No callback was given, so the request just leaves the queue.
        if (!callback) continue;
        engine::Engine::Guard(this, "HTTP request completed callback", [&] { callback(*request); });
    }
}

} // namespace VTServer::HTTP
