#pragma once

#include "server/cache/ServerCacheHost.h"

namespace VTServer
{

// The cache's host for a cache owned by a Server: its clock, frozen mode, queue, auth player and
// the extra-data event. The crash reporter has no glue yet: a failed write is logged.
class ServerHost : public ServerCacheHost
{
public:
    explicit ServerHost(Server& server) : m_server(server) {}

    std::int64_t GetServerAdjustedEpochTimeMills() const override;
    std::int64_t GetUTCOffset() const override;
    bool GetRequestsFrozen() const override;
    std::vector<Server::Request> GetRequestsToSave() const override;
    void QueueSavedRequest(Server::Request request) override;
    std::string GetVendorID() const override;
    std::string GetAuthPlayerID() const override;
    void SendExtraDataEvent(const VTCore::VariantTable& extraData) override;
    void RecordNonFatal(const std::string& logLine, const std::string& message) override;

private:
    Server& m_server;
};

} // namespace VTServer
