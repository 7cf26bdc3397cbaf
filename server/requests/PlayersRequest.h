#pragma once

#include "core/variant/Variant.h"
#include "server/QueueCallbacks.h"
#include "server/documents/Player.h"
#include "server/requests/BaseOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

class Server;

// The request builders of the "users" endpoints.
class PlayersRequest
{
public:
    static constexpr const char* ENDPOINT = "users";
    static constexpr const char* ACTION_SOCIAL_AUTHENTICATE = "social-authenticate";
    static constexpr const char* KEY_LOCALE = "locale";
    static constexpr const char* KEY_CLIENT_AB_GROUPS = "client_ab_groups";
    static constexpr const char* KEY_VENDOR_ID = "vendor_id";

    class UsersOptions : public BaseOptions
    {
    public:
        static constexpr const char* KEY_PLAYER_IDS = "player_ids";
        explicit UsersOptions(std::vector<std::string> playerIDs = {}) : m_playerIDs(std::move(playerIDs)) {}
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        std::vector<std::string> m_playerIDs;
    };

    // Only the fields that are neither null nor empty are sent.
    class UpdateOptions : public BaseOptions
    {
    public:
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        std::optional<std::string> m_countryCode;
        std::optional<std::string> m_socialBusinessToken;
        std::optional<std::string> m_name;
        std::optional<std::string> m_notificationToken;
        std::optional<std::string> m_socialID;
        std::optional<std::string> m_socialAuthCode;
        std::optional<std::string> m_advertisingID;
        std::optional<std::string> m_vendorID;
        std::optional<std::string> m_attributionID;
    };

    class UpdatePlayerAcquisitionDataOptions : public BaseOptions
    {
    public:
        static constexpr const char* KEY_ACQUISITION = "acquisition";
        UpdatePlayerAcquisitionDataOptions(std::string playerID, Player::Acquisition acquisition)
            : m_playerID(std::move(playerID)), m_acquisition(std::move(acquisition))
        {
        }
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        const std::string& GetPlayerID() const { return m_playerID; }
        std::string m_playerID;
        Player::Acquisition m_acquisition;
    };

    class SocialAuthOptions : public BaseOptions
    {
    public:
        // The unauthenticated payload of the social authentication.
        VTCore::Variant::Table GeneratePayload() const;
        std::string m_authPlayer;
        std::string m_socialID;
        std::string m_businessToken;
        std::string m_authToken;
        std::string m_installID;
        std::string m_locale;
        std::string m_gameID;
        std::string m_gameEditionID;
        std::string m_gameEditionVersion;
    };

    // Wraps the caller's finished callback of the player creation: the new-user hook sees the
    // answer first.
    class NewUserCreatedInterupt
    {
    public:
        explicit NewUserCreatedInterupt(QueueCallbacks::HandlerCallback successCallback)
            : m_successCallback(std::move(successCallback))
        {
        }
        void InteruptSuccessCallback(ResponseObjectHandler* response) const;
        // The hook alone.
        static void DoInteruptTask(ResponseObjectHandler* response);
        QueueCallbacks::HandlerCallback m_successCallback;
    };

    // The hook run on the player creation's answer before the caller's own callback; the server
    // core installs it (it saves the new player id and creation key).
    static void SetNewUserCreatedServerCallback(QueueCallbacks::HandlerCallback callback);

    // POST "users", forced, with "locale", "client_ab_groups" (only when given) and "vendor_id" as
    // unauthenticated entries; queued straight on server, no group, cache time-out 0.
    static std::string CreateUser(Server& server, const std::string& locale,
                                  QueueCallbacks::ErrorCallback error,
                                  QueueCallbacks::HandlerCallback finished,
                                  QueueCallbacks::HandlerCallback cache,
                                  const std::optional<VTCore::Variant::Table>& abGroups);
    // GET "users"/playerId, answered even in frozen mode, not kept on disk; queued straight on server.
    static std::string GetUsers(Server& server, const std::string& playerId, const UsersOptions& options,
                                QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                                QueueCallbacks::HandlerCallback cache);
    // PUT "users"/playerId with the non-empty update fields.
    static std::string UpdateUser(const std::string& playerId, const UpdateOptions& options,
                                  QueueCallbacks::ErrorCallback error,
                                  QueueCallbacks::HandlerCallback finished,
                                  QueueCallbacks::HandlerCallback cache);
    // PUT "users"/the options' player id with the full acquisition record; cache time-out 0.
    static std::string UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options,
                                                   QueueCallbacks::ErrorCallback error,
                                                   QueueCallbacks::HandlerCallback finished);
    // POST "users"/"social-authenticate" with the options' payload as unauthenticated entries.
    static std::string SocialAuthenticate(const SocialAuthOptions& options,
                                          QueueCallbacks::ErrorCallback error,
                                          QueueCallbacks::HandlerCallback finished,
                                          QueueCallbacks::HandlerCallback cache);

    // Every new engine starts without a hook.
    static void ResetStaticState();

private:
    static QueueCallbacks::HandlerCallback s_newUserCreatedServerCallback;
};

} // namespace VTServer
