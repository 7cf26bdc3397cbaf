/*
 * Answers the cache's calls from the Server held by reference, which must outlive this object.
 * Pending requests leave as copies through GetRequestsToSave and come back through
 * QueueSavedRequest, which marks them so that a later save can pick them up again.
 */
#include "server/cache/ServerHost.h"

#include "core/utils/VendorID.h"
#include "engine/core/Log.h"
#include "server/QueueItem.h"
#include "server/ServerEvents.h"
#include "server/cache/ServerCache.h"

namespace VTServer
{

std::int64_t ServerHost::GetServerAdjustedEpochTimeMills() const
{
    return m_server.GetServerAdjustedEpochTimeMills();
}

std::int64_t ServerHost::GetUTCOffset() const
{
    return m_server.GetUTCOffset();
}

bool ServerHost::GetRequestsFrozen() const
{
    return m_server.GetRequestsFrozen();
}

std::vector<Server::Request> ServerHost::GetRequestsToSave() const
{
    std::vector<Server::Request> saved;
    for (const auto& [key, item] : m_server.GetRequestQueue())
    {
        // The null test must come first, because the flag is read through item.
        if (!item || !item->request.retryRequestFromDisk) continue;
        // Any other status is kept, so a request still awaiting its answer survives a restart.
        if (item->status == QueueStatus::CANCELED || item->status == QueueStatus::ERROR ||
            item->status == QueueStatus::FINISHED)
            continue;
        saved.push_back(item->request);
    }
    return saved;
}

void ServerHost::QueueSavedRequest(Server::Request request)
{
    // Set before the move below, which hands the request's contents to the queue.
    request.retryRequestFromDisk = true;
    m_server.QueueRequest(std::move(request), std::string(), &ServerCache::CachedRequestFailed,
                          &ServerCache::CachedRequestSuccess, nullptr, 0, -1.f);
}

std::string ServerHost::GetVendorID() const
{
    return VTCore::VendorID::get();
}

std::string ServerHost::GetAuthPlayerID() const
{
    return m_server.GetAuthPlayer().authPlayerId;
}

void ServerHost::SendExtraDataEvent(const VTCore::VariantTable& extraData)
{
    ServerEvents::SendExtraDataEvent(extraData);
}

void ServerHost::RecordNonFatal(const std::string& logLine, const std::string& message)
{
    // The message leads the line, the reverse of the parameter order.
    engine::Log::Error(message, ": ", logLine);
}

} // namespace VTServer
