#include "server/player/PlayerServer.h"

#include "engine/core/Log.h"
#include "server/requests/PlayersRequest.h"
#include "server/response/ResponseObjectHandler.h"

namespace VTServer
{

using VTCore::Variant;

namespace
{
std::shared_ptr<Player> FirstHit(ResponseObjectHandler* response)
{
    return response ? response->GetHitFromIndex<Player>(0) : nullptr;
}
} // namespace

PlayerServer::PlayerServer(IDelegate* del)
    : BaseServer(CLASS_NAME), m_delegate(del), m_self(std::make_shared<PlayerServer*>(this))
{
}

PlayerServer::~PlayerServer()
{
    *m_self = nullptr;
}

template <typename... Args> auto PlayerServer::Bound(void (PlayerServer::*operation)(Args...))
{
    return [self = m_self, operation](Args... args)
    {
        if (*self) ((*self)->*operation)(args...);
    };
}

void PlayerServer::CreatePlayer(Server& server, const std::optional<Variant::Table>& clientABGroups)
{
    PlayersRequest::CreateUser(server, m_locale, Bound(&PlayerServer::NewPlayerError),
                               Bound(&PlayerServer::NewPlayerSuccess), nullptr, clientABGroups);
}

void PlayerServer::GetPlayer(Server& server, const std::string& playerId)
{
    PlayersRequest::UsersOptions options({playerId});
    options.requestGroupId = m_requestGroupId;
    PlayersRequest::GetUsers(server, playerId, options, Bound(&PlayerServer::FailedWith),
                             Bound(&PlayerServer::PlayerAnswered), nullptr);
}

void PlayerServer::UpdatePlayer(const std::string& playerId, const std::string& countryCode)
{
    PlayersRequest::UpdateOptions options;
    options.m_countryCode = countryCode;
    options.requestGroupId = m_requestGroupId;
    PlayersRequest::UpdateUser(playerId, options, Bound(&PlayerServer::FailedWith),
                               Bound(&PlayerServer::PlayerAnswered), nullptr);
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& playerId, const std::string& advertisingId)
{
    PlayersRequest::UpdateOptions options;
    options.m_advertisingID = advertisingId;
    options.requestGroupId = m_requestGroupId;
    PlayersRequest::UpdateUser(playerId, options, Bound(&PlayerServer::FailedWith),
                               Bound(&PlayerServer::PlayerAnswered), nullptr);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& playerId, const std::string& vendorId)
{
    PlayersRequest::UpdateOptions options;
    options.m_vendorID = vendorId;
    options.requestGroupId = m_requestGroupId;
    PlayersRequest::UpdateUser(playerId, options, Bound(&PlayerServer::FailedWith),
                               Bound(&PlayerServer::PlayerAnswered), nullptr);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& playerId, const std::string& token)
{
    PlayersRequest::UpdateOptions options;
    options.m_notificationToken = token;
    options.requestGroupId = m_requestGroupId;
    PlayersRequest::UpdateUser(playerId, options, Bound(&PlayerServer::FailedWith),
                               Bound(&PlayerServer::PlayerAnswered), nullptr);
}

void PlayerServer::UpdateAcquisition(const std::string& playerId, const Player::Acquisition& acquisition)
{
    PlayersRequest::UpdatePlayerAcquisitionDataOptions options(playerId, acquisition);
    options.requestGroupId = m_requestGroupId;
    PlayersRequest::UpdatePlayerAcquisitionData(
        options, [](const Variant::Table&) {}, [](ResponseObjectHandler*) {});
}

void PlayerServer::NewPlayerSuccess(ResponseObjectHandler* response)
{
    if (!m_delegate) return;
    const std::shared_ptr<Player> player = FirstHit(response);
    m_delegate->PlayerCreated(player.get());
}

void PlayerServer::NewPlayerError(const Variant::Table& error)
{
    const Variant* code = error.Find("code");
    const Variant* status = error.Find("status");
    const std::string codeText =
        std::to_string(code && code->IsInteger() ? *code->TryGetInteger() : static_cast<std::int64_t>(-2));
    const std::string statusText = status && status->IsString() ? std::string(status->AsString()) : "none";
    engine::Log::Warning("NewPlayerError code: ", codeText, ", status: ", statusText);
    if (m_delegate) m_delegate->Error();
}

void PlayerServer::PlayerAnswered(ResponseObjectHandler* response)
{
    if (!m_delegate) return;
    const std::shared_ptr<Player> player = FirstHit(response);
    m_delegate->HandlePlayer(player.get(), response);
}

void PlayerServer::FailedWith(const Variant::Table&)
{
    Failed();
}

void PlayerServer::Failed()
{
    if (m_delegate) m_delegate->Error();
}

} // namespace VTServer
