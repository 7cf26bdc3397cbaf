#pragma once

#include "core/facade/Zirodadu.h"
#include "server/Server.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace VTCore
{

// The backend: requests, authentication details, environment, server time, client A/B groups.
// Most operations require the backend client; while it is missing they log that and answer
// neutrally.
class Zirodadu::ServerAccess
{
public:
    using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    ServerAccess(VTServer::Server* server, VTServer::ClientABTestSystem* clientABTestSystem,
                 VTServer::PlayerHandler* playerHandler)
        : m_server(server), m_clientABTestSystem(clientABTestSystem), m_playerHandler(playerHandler)
    {
    }

    // Forwards to Server::QueueRequest and returns its queue key; empty without a backend client.
    std::string AddRequest(VTServer::Server::Request request, std::string groupId,
                           VTServer::QueueCallbacks::ErrorCallback errorCallback,
                           VTServer::QueueCallbacks::HandlerCallback finishedCallback,
                           VTServer::QueueCallbacks::HandlerCallback cacheCallback, std::int64_t cacheTimeout,
                           float responseTimeout);
    void WriteOutCache();
    bool GetHasAuthPlayer() const;
    std::string GetPlayerID() const;
    std::string GetInstallID() const;
    std::string GetPlatformID() const;
    std::optional<std::string> GetGameSegmentId() const;
    std::optional<std::string> GetPlayerCountryCode() const;
    bool GetIsLiveEnvironment() const;
    int64_t GetServerAdjustedEpochTimeMills() const;
    // 1970-01-01 00:00:00 UTC plus the installed server access's adjusted epoch milliseconds.
    UtcDateTime GetServerAdjustedEpochDateTime() const;
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const;
    bool IsNewVersion() const;
    // False when the client has no base address to send to: backend requests then cannot be
    // answered in this process. False without a backend client too.
    bool HasBackendAddress() const;

private:
    VTServer::Server* m_server;
    VTServer::ClientABTestSystem* m_clientABTestSystem;
    VTServer::PlayerHandler* m_playerHandler;
};

} // namespace VTCore
