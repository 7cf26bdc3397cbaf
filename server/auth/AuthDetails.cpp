#include "server/auth/AuthDetails.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace VTServer
{

AuthDetails::AuthDetails(std::filesystem::path keyFile) : m_cipher(std::move(keyFile)) {}

std::string AuthDetails::ReadProtected(std::string_view key)
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const std::string name(key);
    if (store.KindOf(name) != engine::PreferenceStore::Kind::String) return {};
    std::optional<std::string> value = m_cipher.Decrypt(key, store.GetString(name));
    if (!value)
    {
        engine::Log::Warning("AuthDetails: the stored ", key, " cannot be decrypted and counts as missing");
        return {};
    }
    return std::move(*value);
}

void AuthDetails::WriteProtected(std::string_view key, const std::string& value)
{
    std::optional<std::string> sealed = m_cipher.Encrypt(key, value);
    if (!sealed)
    {
        engine::Log::Error("AuthDetails: ", key, " is not stored, since it cannot be encrypted");
        return;
    }
    engine::PreferenceStore::Current().SetString(std::string(key), std::move(*sealed));
}

void AuthDetails::LoadFromPlayerPreferences()
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    authCreationKey = ReadProtected(KEY_AUTH_CREATION_KEY);
    authPlayerId = ReadProtected(KEY_AUTH_PLAYER_ID);
    authInstallId = ReadProtected(KEY_AUTH_INSTALL_ID);
    authGameEditionId = ReadProtected(KEY_AUTH_GAME_EDITION_ID);
    authGameEditionVersion = ReadProtected(KEY_AUTH_GAME_EDITION_VERSION);
    socialAccessToken = ReadProtected(KEY_SOCIAL_ACCESS_TOKEN);
    authResourceVariant = store.GetString(std::string(KEY_AUTH_RESOURCE_VARIANT));
    freezeRequests = store.GetInt(std::string(KEY_FREEZE_REQUESTS)) == 1;
}

void AuthDetails::SaveToPlayerPreferences()
{
    WriteProtected(KEY_AUTH_CREATION_KEY, authCreationKey);
    WriteProtected(KEY_AUTH_PLAYER_ID, authPlayerId);
    WriteProtected(KEY_AUTH_INSTALL_ID, authInstallId);
    WriteProtected(KEY_AUTH_GAME_EDITION_ID, authGameEditionId);
    WriteProtected(KEY_AUTH_GAME_EDITION_VERSION, authGameEditionVersion);
    WriteProtected(KEY_SOCIAL_ACCESS_TOKEN, socialAccessToken);
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    store.SetInt(std::string(KEY_FREEZE_REQUESTS), freezeRequests ? 1 : 0);
    store.Save();
}

void AuthDetails::SaveAuth(std::string playerId, std::string creationKey)
{
    authPlayerId = std::move(playerId);
    authCreationKey = std::move(creationKey);
    authResourceVariant =
        engine::PreferenceStore::Current().GetString(std::string(KEY_AUTH_RESOURCE_VARIANT));
    SaveToPlayerPreferences();
}

} // namespace VTServer
