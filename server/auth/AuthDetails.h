#pragma once

#include "server/auth/AuthValueCipher.h"

#include <string>
#include <string_view>

namespace VTServer
{

// The install's identity towards the backend and its signing key, kept across launches in the
// preference store, each value under its own key. The six values the client writes are stored
// encrypted (AuthValueCipher) under those same keys; a protected value that is missing or cannot
// be decrypted reads as empty. "authResourceVariant" is only ever read, as plain text, and
// "freezeRequests" stays a plain int (1 true, 0 false). None of the values is ever logged.
// Main thread only.
class AuthDetails
{
public:
    static constexpr std::string_view KEY_AUTH_CREATION_KEY = "authCreationKey";
    static constexpr std::string_view KEY_AUTH_PLAYER_ID = "authPlayerId";
    static constexpr std::string_view KEY_AUTH_INSTALL_ID = "authInstallId";
    static constexpr std::string_view KEY_AUTH_GAME_EDITION_ID = "authGameEditionId";
    static constexpr std::string_view KEY_AUTH_GAME_EDITION_VERSION = "authGameEditionVersion";
    static constexpr std::string_view KEY_SOCIAL_ACCESS_TOKEN = "socialAccessToken";
    static constexpr std::string_view KEY_AUTH_RESOURCE_VARIANT = "authResourceVariant";
    static constexpr std::string_view KEY_FREEZE_REQUESTS = "freezeRequests";

    // keyFile: where the cipher keeps its key; empty for the data directory's.
    explicit AuthDetails(std::filesystem::path keyFile = {});

    // Reads all eight values.
    void LoadFromPlayerPreferences();
    // Writes the six protected values and the flag, then flushes the store. A value that cannot
    // be encrypted is not written at all: it lives in memory for this run only.
    void SaveToPlayerPreferences();
    // The new player's id and creation key from the answer to the player creation; the resource
    // variant is read again from the store, then everything is saved.
    void SaveAuth(std::string playerId, std::string creationKey);

    // The signing key the backend issued with the player; empty until then.
    std::string authCreationKey;
    std::string authPlayerId;
    std::string authInstallId;
    std::string authGameEditionId;
    // The app version whose cache is on disk.
    std::string authGameEditionVersion;
    std::string socialAccessToken;
    std::string authResourceVariant;
    bool freezeRequests = false;
    // The last load found protected values that do not open with the key (nor its copy's): the
    // key file was damaged or replaced. Those values read as empty; the sealed texts are kept in
    // the store under their key + UNREADABLE_SUFFIX, so that saving new values loses nothing.
    bool identityUnreadable = false;
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";

private:
    // Reads the six protected values; answers how many are stored but do not open.
    int ReadAllProtected();
    std::string ReadProtected(std::string_view key, int& unreadable);
    void WriteProtected(std::string_view key, const std::string& value);

    AuthValueCipher m_cipher;
};

} // namespace VTServer
