#pragma once

#include "server/QueueCallbacks.h"
#include "server/QueueStatus.h"
#include "server/Server.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VTServer
{

class ServerObjectDocument;

// One queued request and everyone waiting for it.
struct QueueItem
{
    QueueStatus status = QueueStatus::NEW_REQUEST;
    // The address without query until the first send; afterwards the full address last requested.
    std::string uri;
    Server::Request request;
    // A document the answer replaces (not owned); nothing in this client gives one.
    ServerObjectDocument* dependantObject = nullptr;
    // Seconds; a positive value starts a response time-out at each send.
    float responseTimeout = -1.f;
    // The largest age (ms) at which a cached answer counts as fresh.
    std::int64_t cacheTimeout = 0;
    // The queue key, also the key of the answer in the request cache.
    std::string cacheKey;
    // How often the item has been set to REPEAT.
    int numRetries = 0;
    // Sends so far; a response time-out only ends the send that started it.
    int sends = 0;
    // Answers lost on the way (HTTP 0, empty body), or redirects before a player exists, in a row,
    // and the real time (Time::realtimeSinceStartup) before which the item is not sent again.
    int unansweredInARow = 0;
    double notBefore = 0.0;
    std::vector<QueueCallbacks> callbacks;
};

} // namespace VTServer
