#pragma once

#include "server/QueueCallbacks.h"
#include "server/Server.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

class BaseOptions;

// How the request builders hand their requests to the queue.
class RequestQueueing
{
public:
    // The queue waits for an answer as long as it takes.
    static constexpr float NO_RESPONSE_TIMEOUT = -1.f;

    // Through the facade's server access; without it nothing is sent and no callback follows.
    // Returns the queue key, empty when nothing was queued.
    static std::string Queue(Server::Request request, const std::optional<std::string>& groupId,
                             QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                             QueueCallbacks::HandlerCallback cache, std::int64_t cacheTimeout);
    // With the options' group id and cache time-out.
    static std::string Queue(Server::Request request, const BaseOptions& options,
                             QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                             QueueCallbacks::HandlerCallback cache);
};

} // namespace VTServer
