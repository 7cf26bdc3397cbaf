#pragma once

#include "core/variant/Variant.h"

#include <functional>
#include <string>

namespace VTServer
{

class ResponseObjectHandler;

// What one caller of Server::QueueRequest wants to hear. Callers that share a queue item keep
// one entry each, in arrival order.
struct QueueCallbacks
{
    // A handler belongs to the backend cache and outlives the call; it is null for the answer to a
    // request that is not a backend request.
    using HandlerCallback = std::function<void(ResponseObjectHandler*)>;
    // The error table {"code", "status"[, "resources"]}.
    using ErrorCallback = std::function<void(const VTCore::Variant::Table&)>;

    // A fresh cached answer or a successful network answer.
    HandlerCallback finished;
    ErrorCallback error;
    // A cached answer that is not fresh, delivered at once while the request goes to the network.
    HandlerCallback cache;
    // Kept for the caller; the queue never reads it.
    std::string group;
};

} // namespace VTServer
