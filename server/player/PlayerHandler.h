#pragma once

#include "core/variant/Variant.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "server/documents/Player.h"
#include "server/player/PlayerServer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTCore
{
class DeviceSettingsManager;
}

namespace VTServer
{

class ClientABTestSystem;
class Server;

// The client's view of its backend player record: creates the player on a fresh install or
// fetches it, keeps it current with the hashed advertising id and the push token, stores the
// segment ids the backend hands out, passes the consent record on and announces the player on
// ServerEvents. One per run; main thread only.
class PlayerHandler : public PlayerServer::IDelegate
{
public:
    static constexpr const char* KEY_SEGMENT_IDS = "segment_ids";

    PlayerHandler();
    ~PlayerHandler() override;
    PlayerHandler(const PlayerHandler&) = delete;
    PlayerHandler& operator=(const PlayerHandler&) = delete;

    // Subscribes to the push token, the advertising-tracking answer, the extra data and the splash,
    // then creates or fetches the player.
    void Initialise(Server* server, VTCore::DeviceSettingsManager* deviceSettingsManager,
                    ClientABTestSystem* abTestSystem);
    void CreateOrGetPlayer(ClientABTestSystem* abTestSystem);
    void CreatePlayer(ClientABTestSystem* abTestSystem);

    // The player's country; none before the first record.
    std::optional<std::string> GetCountryCode() const;
    // The stored "game_segment_id", else the segment ids of this run joined with ",".
    std::string GetSegmentId() const;
    const Player* GetPlayer() const { return m_player.get(); }
    const std::optional<std::vector<std::string>>& GetSegmentIDs() const { return m_segmentIDs; }

    void HandlePlayer(const Player* player, ResponseObjectHandler* response) override;
    void PlayerCreated(const Player* player) override;
    void Error() override {}

    void HandleIDFAReceived(bool trackingAllowed);
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingAllowed);
    void GotNotificationToken(const std::string& token);
    // Keeps "segment_ids" when it is a list of strings; anything else is ignored with a warning.
    void UpdatePlayerSegments(const VTCore::Variant::Table& extraData);
    void OnSplashScreenCompleted(bool comingFromSplash);

private:
    void SetPlayer(const Player* player);
    void RequestAdvertisingId();
    void SendPlayerCreatedEvent() const;
    void SendADIDEvent(const std::string& hash) const;
    // Runs action now when the splash has completed, else once it has.
    void AfterSplash(std::function<void()> action);
    std::string AuthPlayerId() const;

    std::unique_ptr<PlayerServer> m_playerServer;
    std::shared_ptr<Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    Server* m_server = nullptr;
    engine::Ref<VTCore::DeviceSettingsManager> m_deviceSettingsManager;
    std::optional<std::vector<std::string>> m_segmentIDs;
    std::string m_segmentId;
    bool m_splashCompleted = false;
    bool m_onPlayerCreated = false;
    // Read by the handlers this object subscribed: null once it is destroyed.
    std::shared_ptr<PlayerHandler*> m_self;
};

} // namespace VTServer
