/*
 * Models the player record: identity, activity, how the player was acquired and a set of flags.
 * The acquisition entries are nested objects inside the record and have no object type of their
 * own, so only the player itself is registered with the factory. Most texts are optional, which
 * keeps an absent value apart from an empty one.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// The backend's record of this install's player. The client only receives the player type.
class Player : public ServerObject<Player, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "player";

    // These strings have the form of player types. Compare them with playerType by content: an
    // optional string equals one of them only when it is set and the characters match, so an unset
    // type matches none.
    static constexpr const char* VANTORO_PLAYER = "vantoro_player";
    static constexpr const char* REGULAR_PLAYER = "regular_player";
    static constexpr const char* GUEST_PLAYER = "guest_player";
    static constexpr const char* GHOST_PLAYER = "ghost_player";

    // Where the player came from.
    class Acquisition : public ServerObject<Acquisition>
    {
    public:
        std::optional<std::string> status;
        std::optional<std::string> source;
        std::optional<std::string> sourceHash;
        std::optional<std::string> campaign;
        std::optional<std::string> campaignHash;

        // There is no Include here, unlike in Player, because Acquisition derives from plain
        // ServerObject and not from a document.
        static void AddMappings(Mapper& m)
        {
            m.Map("status", &Acquisition::status);
            m.Map("source", &Acquisition::source);
            m.Map("source_hash", &Acquisition::sourceHash);
            m.Map("campaign", &Acquisition::campaign);
            m.Map("campaign_hash", &Acquisition::campaignHash);
        }
    };

    std::optional<std::string> country;
    std::optional<std::string> pushNotificationToken;
    std::optional<std::string> status;
    std::int64_t lastActive = 0;
    std::optional<std::string> playerType;
    // A list, so one player can carry several entries; unset and empty are different states.
    std::optional<std::vector<Acquisition>> acquisition;
    bool recordAnalytics = false;
    // The hashed advertising identifier.
    std::optional<std::string> advertisingID;
    std::optional<std::string> vendorID;
    bool pristinePlayer = false;
    std::optional<std::string> socialBusinessToken;
    std::optional<std::string> attributionID;
    bool reinstall = false;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("country", &Player::country);
        m.Map("push_notification_token", &Player::pushNotificationToken);
        m.Map("status", &Player::status);
        m.Map("last_active", &Player::lastActive);
        m.Map("player_type", &Player::playerType);
        m.Map("acquisition", &Player::acquisition);
        m.Map("record_analytics", &Player::recordAnalytics);
        m.Map("advertising_id", &Player::advertisingID);
        m.Map("vendor_id", &Player::vendorID);
        m.Map("pristine_player", &Player::pristinePlayer);
        m.Map("social_business_token", &Player::socialBusinessToken);
        m.Map("attribution_id", &Player::attributionID);
        // The key has an is_ prefix that the member lacks.
        m.Map("is_reinstall", &Player::reinstall);
    }
};

} // namespace VTServer
