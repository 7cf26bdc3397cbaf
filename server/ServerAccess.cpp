/*
 * Gives game code a narrow way into the backend client, the client-side A/B test system and the
 * player handler. Each call checks the one pointer it depends on, then forwards to that object or
 * reads a value from it; nothing is cached here, so answers follow the current state. The three
 * pointers are borrowed and may be null independently of each other, so those objects must outlive
 * this one.
 */
#include "server/ServerAccess.h"

#include "server/abtests/ClientABTestSystem.h"
#include "server/player/PlayerHandler.h"

namespace VTCore
{

std::string Zirodadu::ServerAccess::AddRequest(VTServer::Server::Request request, std::string groupId,
                                               VTServer::QueueCallbacks::ErrorCallback errorCallback,
                                               VTServer::QueueCallbacks::HandlerCallback finishedCallback,
                                               VTServer::QueueCallbacks::HandlerCallback cacheCallback,
                                               std::int64_t cacheTimeout, float responseTimeout)
{
    // Without a client none of the callbacks is ever called, so a caller waiting for an outcome
    // must not rely on them here.
    if (!m_server) return Missing<std::string>("ServerAccess::AddRequest");
    return m_server->QueueRequest(std::move(request), std::move(groupId), std::move(errorCallback),
                                  std::move(finishedCallback), std::move(cacheCallback), cacheTimeout,
                                  responseTimeout);
}
void Zirodadu::ServerAccess::WriteOutCache()
{
    if (!m_server) return Missing("ServerAccess::WriteOutCache");
    // False asks for the unthreaded write.
    m_server->WriteOutCache(false);
}
bool Zirodadu::ServerAccess::GetHasAuthPlayer() const
{
    if (!m_server) return Missing<bool>("ServerAccess::GetHasAuthPlayer");
    // An empty id means no player yet; until then QueueRequest accepts only requests with
    // forceDoRequest set.
    return !m_server->GetAuthPlayer().authPlayerId.empty();
}
std::string Zirodadu::ServerAccess::GetPlayerID() const
{
    if (!m_server) return Missing<std::string>("ServerAccess::GetPlayerID");
    return m_server->GetAuthPlayer().authPlayerId;
}
std::string Zirodadu::ServerAccess::GetInstallID() const
{
    if (!m_server) return Missing<std::string>("ServerAccess::GetInstallID");
    return m_server->GetAuthPlayer().authInstallId;
}
std::string Zirodadu::ServerAccess::GetPlatformID() const
{
    if (!m_server) return Missing<std::string>("ServerAccess::GetPlatformID");
    // The platform is the game edition id, for example "android" after NewInstall.
    return m_server->GetAuthPlayer().authGameEditionId;
}
std::optional<std::string> Zirodadu::ServerAccess::GetGameSegmentId() const
{
    // Unlike the client checks, a null handler gives an empty optional without a report.
    if (!m_playerHandler) return std::nullopt;
    return m_playerHandler->GetSegmentId();
}
std::optional<std::string> Zirodadu::ServerAccess::GetPlayerCountryCode() const
{
    if (!m_playerHandler) return std::nullopt;
    return m_playerHandler->GetCountryCode();
}
bool Zirodadu::ServerAccess::GetIsLiveEnvironment() const
{
    if (!m_server) return Missing<bool>("ServerAccess::GetIsLiveEnvironment");
    return m_server->IsCurrentEnvironmentLive();
}
bool Zirodadu::ServerAccess::HasBackendAddress() const
{
    // Checked without a report, since a missing client is a valid answer to this question.
    return m_server && !m_server->baseURI().empty();
}

int64_t Zirodadu::ServerAccess::GetServerAdjustedEpochTimeMills() const
{
    if (!m_server) return Missing<int64_t>("ServerAccess::GetServerAdjustedEpochTimeMills");
    return m_server->GetServerAdjustedEpochTimeMills();
}

Zirodadu::ServerAccess::UtcDateTime Zirodadu::ServerAccess::GetServerAdjustedEpochDateTime() const
{
    // The installed access takes precedence over this object, which serves only when none is
    // installed. An adjusted time of 1500 ms becomes 1970-01-01 00:00:01.500 UTC.
    const ServerAccess* installed = Zirodadu::Server();
    const int64_t millis = (installed ? *installed : *this).GetServerAdjustedEpochTimeMills();
    return UtcDateTime(std::chrono::milliseconds(millis));
}

std::optional<std::string>
Zirodadu::ServerAccess::GetClientABGroupIDFromTestID(const std::string& testID) const
{
    // Depends on the A/B system alone, so it can answer without a backend client.
    if (!m_clientABTestSystem)
        return Missing<std::optional<std::string>>("ServerAccess::GetClientABGroupIDFromTestID");
    return m_clientABTestSystem->GetGroupIDFromTestID(testID);
}
bool Zirodadu::ServerAccess::IsNewVersion() const
{
    if (!m_server) return Missing<bool>("ServerAccess::IsNewVersion");
    return m_server->IsNewVersion();
}

} // namespace VTCore
