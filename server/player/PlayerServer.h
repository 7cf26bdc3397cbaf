#pragma once

#include "core/variant/Variant.h"
#include "server/documents/Player.h"
#include "server/requests/BaseServer.h"

#include <memory>
#include <optional>
#include <string>

namespace VTServer
{

class ResponseObjectHandler;
class Server;

// The player operations over the "users" endpoints; their answers go to the delegate.
class PlayerServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.PlayerServer";

    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // An existing player was fetched or updated (player null when the answer carries none).
        virtual void HandlePlayer(const Player* player, ResponseObjectHandler* response) = 0;
        // A new player was created.
        virtual void PlayerCreated(const Player* player) = 0;
        // A player request failed.
        virtual void Error() = 0;
    };

    explicit PlayerServer(IDelegate* del);
    // Answers still on their way afterwards reach nobody.
    ~PlayerServer() override;
    PlayerServer(const PlayerServer&) = delete;
    PlayerServer& operator=(const PlayerServer&) = delete;

    // POST "users" with the device language and the given A/B groups, straight on server.
    void CreatePlayer(Server& server, const std::optional<VTCore::Variant::Table>& clientABGroups);
    // GET "users"/playerId, straight on server.
    void GetPlayer(Server& server, const std::string& playerId);
    void UpdatePlayer(const std::string& playerId, const std::string& countryCode);
    void UpdatePlayerAdvertisingID(const std::string& playerId, const std::string& advertisingId);
    void UpdatePlayerVendorID(const std::string& playerId, const std::string& vendorId);
    void UpdatePlayerNotificationToken(const std::string& playerId, const std::string& token);
    // The answer is ignored.
    void UpdateAcquisition(const std::string& playerId, const Player::Acquisition& acquisition);

    // The locale sent with the player creation; the device language when unset.
    void SetLocale(std::string locale) { m_locale = std::move(locale); }

private:
    void NewPlayerSuccess(ResponseObjectHandler* response);
    void NewPlayerError(const VTCore::Variant::Table& error);
    void PlayerAnswered(ResponseObjectHandler* response);
    void FailedWith(const VTCore::Variant::Table& error);
    void Failed();

    // The callbacks given to the queue call back through this.
    template <typename... Args> auto Bound(void (PlayerServer::*operation)(Args...));

    IDelegate* m_delegate;
    std::string m_locale;
    std::shared_ptr<PlayerServer*> m_self;
};

} // namespace VTServer
