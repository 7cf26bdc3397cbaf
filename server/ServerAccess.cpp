#include "server/ServerAccess.h"

namespace VTCore
{

// The backend client, its player handler and the client A/B system do not exist yet.

void Zirodadu::ServerAccess::WriteOutCache()
{
    Missing("ServerAccess::WriteOutCache");
}
bool Zirodadu::ServerAccess::GetHasAuthPlayer() const
{
    return Missing<bool>("ServerAccess::GetHasAuthPlayer");
}
std::string Zirodadu::ServerAccess::GetPlayerID() const
{
    return Missing<std::string>("ServerAccess::GetPlayerID");
}
std::string Zirodadu::ServerAccess::GetInstallID() const
{
    return Missing<std::string>("ServerAccess::GetInstallID");
}
std::string Zirodadu::ServerAccess::GetPlatformID() const
{
    return Missing<std::string>("ServerAccess::GetPlatformID");
}
std::optional<std::string> Zirodadu::ServerAccess::GetGameSegmentId() const
{
    return std::nullopt;
}
std::optional<std::string> Zirodadu::ServerAccess::GetPlayerCountryCode() const
{
    return std::nullopt;
}
bool Zirodadu::ServerAccess::GetIsLiveEnvironment() const
{
    return Missing<bool>("ServerAccess::GetIsLiveEnvironment");
}
int64_t Zirodadu::ServerAccess::GetServerAdjustedEpochTimeMills() const
{
    return Missing<int64_t>("ServerAccess::GetServerAdjustedEpochTimeMills");
}

Zirodadu::ServerAccess::UtcDateTime Zirodadu::ServerAccess::GetServerAdjustedEpochDateTime() const
{
    const ServerAccess* installed = Zirodadu::Server();
    const int64_t millis = (installed ? *installed : *this).GetServerAdjustedEpochTimeMills();
    return UtcDateTime(std::chrono::milliseconds(millis));
}

std::optional<std::string> Zirodadu::ServerAccess::GetClientABGroupIDFromTestID(const std::string&) const
{
    return Missing<std::optional<std::string>>("ServerAccess::GetClientABGroupIDFromTestID");
}
bool Zirodadu::ServerAccess::IsNewVersion() const
{
    return Missing<bool>("ServerAccess::IsNewVersion");
}

} // namespace VTCore
