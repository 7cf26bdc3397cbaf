/*
 * Moves the install's identity between the fields and the preference store, sealing and opening
 * the six protected values through the cipher. A load that meets values it cannot open tries once
 * more with the cipher's backup key, then keeps the sealed texts aside before a later save can
 * overwrite them. Saving seals each value anew and flushes the store once at the end.
 */
#include "server/auth/AuthDetails.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace VTServer
{

AuthDetails::AuthDetails(std::filesystem::path keyFile) : m_cipher(std::move(keyFile)) {}

namespace
{
// Must match the keys that ReadAllProtected reads: one left out here would not be kept aside, and
// the next save would overwrite its sealed text.
constexpr std::string_view PROTECTED_KEYS[] = {
    AuthDetails::KEY_AUTH_CREATION_KEY,         AuthDetails::KEY_AUTH_PLAYER_ID,
    AuthDetails::KEY_AUTH_INSTALL_ID,           AuthDetails::KEY_AUTH_GAME_EDITION_ID,
    AuthDetails::KEY_AUTH_GAME_EDITION_VERSION, AuthDetails::KEY_SOCIAL_ACCESS_TOKEN,
};
} // namespace

std::string AuthDetails::ReadProtected(std::string_view key, int& unreadable)
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const std::string name(key);
    // A missing entry, or one that is not a string, reads as empty without being counted, so a
    // first launch is not taken for a damaged key.
    if (store.KindOf(name) != engine::PreferenceStore::Kind::String) return {};
    std::optional<std::string> value = m_cipher.Decrypt(key, store.GetString(name));
    if (!value)
    {
        ++unreadable;
        return {};
    }
    return std::move(*value);
}

int AuthDetails::ReadAllProtected()
{
    // Each pass counts from zero and sets all six fields, so a second pass after a key switch
    // leaves nothing of the first.
    int unreadable = 0;
    authCreationKey = ReadProtected(KEY_AUTH_CREATION_KEY, unreadable);
    authPlayerId = ReadProtected(KEY_AUTH_PLAYER_ID, unreadable);
    authInstallId = ReadProtected(KEY_AUTH_INSTALL_ID, unreadable);
    authGameEditionId = ReadProtected(KEY_AUTH_GAME_EDITION_ID, unreadable);
    authGameEditionVersion = ReadProtected(KEY_AUTH_GAME_EDITION_VERSION, unreadable);
    socialAccessToken = ReadProtected(KEY_SOCIAL_ACCESS_TOKEN, unreadable);
    return unreadable;
}

void AuthDetails::WriteProtected(std::string_view key, const std::string& value)
{
    std::optional<std::string> sealed = m_cipher.Encrypt(key, value);
    if (!sealed)
    {
        engine::Log::Error("AuthDetails: ", key, " is not stored, since it cannot be encrypted");
        // An entry already stored under this key stays as it was.
        return;
    }
    engine::PreferenceStore::Current().SetString(std::string(key), std::move(*sealed));
}

void AuthDetails::LoadFromPlayerPreferences()
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    int unreadable = ReadAllProtected();
    // A key file replaced by another valid one: its copy may still hold the key that sealed them.
    if (unreadable > 0 && m_cipher.SwitchToBackupKey()) unreadable = ReadAllProtected();
    identityUnreadable = unreadable > 0;
    if (identityUnreadable)
    {
        // Kept aside before anything new is saved over them; an earlier kept copy stays.
        for (std::string_view key : PROTECTED_KEYS)
        {
            const std::string name(key);
            const std::string aside = name + std::string(UNREADABLE_SUFFIX);
            // Texts that did open are copied too: with 2 of 6 stored values unreadable, all six
            // are kept aside, while the logged count stays 2.
            if (store.KindOf(name) == engine::PreferenceStore::Kind::String && !store.HasKey(aside))
                store.SetString(aside, store.GetString(name));
        }
        store.Save();
        engine::Log::Error(
            "AuthDetails: ", unreadable, " stored identity values cannot be decrypted with the key in ",
            m_cipher.KeyFilePath().string(), " (it was damaged or replaced); they are kept under '",
            UNREADABLE_SUFFIX, "' keys and count as missing");
    }
    authResourceVariant = store.GetString(std::string(KEY_AUTH_RESOURCE_VARIANT));
    // A number other than 1 reads as false.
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
