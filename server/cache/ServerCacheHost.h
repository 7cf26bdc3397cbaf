#pragma once

#include "core/variant/Variant.h"
#include "server/Server.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VTServer
{

// What the backend cache needs of the client that owns it: its clock, its frozen mode, its queue
// and its reporting. Every operation has a neutral answer, so a cache without a client (a build
// tool, a test) works on the local clock with an empty queue. ServerHost answers for a Server.
class ServerCacheHost
{
public:
    virtual ~ServerCacheHost() = default;

    // Local epoch milliseconds plus the last server time offset.
    virtual std::int64_t GetServerAdjustedEpochTimeMills() const;
    // The last server time offset (server time minus local time), milliseconds.
    virtual std::int64_t GetUTCOffset() const { return 0; }
    // Frozen mode: the auth details' freezeRequests.
    virtual bool GetRequestsFrozen() const { return false; }

    // The requests to keep in the cache file, in queue order: every queued request marked
    // retryRequestFromDisk whose item is not CANCELED, ERROR or FINISHED.
    virtual std::vector<Server::Request> GetRequestsToSave() const { return {}; }
    // Queues a request read back from the cache file: retryRequestFromDisk set, no group,
    // ServerCache::CachedRequestFailed / CachedRequestSuccess as error and finished callbacks,
    // no cache callback, cache time-out 0, response time-out -1.
    virtual void QueueSavedRequest(Server::Request /*request*/) {}

    // The "extra_data" table of an answer, once its handler has been built (ServerEvents.ExtraData).
    virtual void SendExtraDataEvent(const VTCore::VariantTable& /*extraData*/) {}

    // For the crash reporter's line on a failed write.
    virtual std::string GetVendorID() const { return {}; }
    virtual std::string GetAuthPlayerID() const { return {}; }
    // Writes logLine to the crash reporter's log and records a non-fatal error named message.
    virtual void RecordNonFatal(const std::string& /*logLine*/, const std::string& /*message*/) {}
};

} // namespace VTServer
