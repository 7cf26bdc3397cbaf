#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cstddef>
#include <string_view>

namespace VTServer::HTTP
{

class Request;

// Hands finished requests back to their callers on the main thread, from its per-frame step,
// oldest first. It lives on a scene object of its own, kept across scene loads, made on the
// first completion. The queue itself is kept beside the component and is thread-safe, so a
// completion may be queued from any thread and none is lost if the scene object goes away;
// the next completion makes a new dispatcher.
class ResponseCallbackDispatcher : public engine::Behaviour
{
    ENGINE_COMPONENT(ResponseCallbackDispatcher, "VTServer.HTTP.ResponseCallbackDispatcher")

public:
    static constexpr std::string_view OBJECT_NAME = "HTTPResponseCallbackDispatcher";

    // The dispatcher, made by Init when missing; null without an engine.
    static ResponseCallbackDispatcher* Singleton();
    // Makes the scene object and its dispatcher and makes that the singleton.
    static void Init();

    // Queues a finished request; safe from any thread.
    static void Enqueue(Request& request);
    // Drops a request from the queue (it is being destroyed); main thread.
    static void Forget(const Request& request);
    // Requests waiting for their callbacks.
    static std::size_t PendingCount();

    void Update() override;

private:
    static void EnsureResetHook();
    static void Reset();

    static inline engine::Ref<ResponseCallbackDispatcher> s_singleton;
    static inline engine::Ref<engine::GameObject> s_object;
};

} // namespace VTServer::HTTP
