#pragma once

#include "server/cache/ServerCacheHost.h"

namespace VTServer
{

// The cache's host for a cache owned by a Server: its clock, frozen mode, queue and auth player.
// The extra-data event and the crash reporter are not wired here yet: those answers stay neutral.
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

private:
    Server& m_server;
};

} // namespace VTServer
