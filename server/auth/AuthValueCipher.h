#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VTServer
{

// Protects the backend identity values at rest: AES-256-GCM with a random 96-bit nonce per value
// and the value's preference key as associated data, so a value copied under another key does not
// decrypt. The stored text is Base64 of version byte, nonce, ciphertext and tag.
//
// The 256-bit key is kept in a file of its own, readable only by the user (mode 0600), made on
// first use, with a copy beside it (<file>.bak, same mode). A missing key file is restored from the
// copy; one of the wrong form is set aside as <file>.corrupt-<epoch ms> and restored from the copy.
// Only when the copy is unusable too is a new key made (said as an error: what the old key sealed
// cannot be opened with it); the old copy is then set aside too, never written over. One that cannot
// be read or made leaves the cipher without a key, so nothing is encrypted (and nothing is stored
// in the clear by its users). Neither the key nor a value is ever logged.
// Main thread only.
class AuthValueCipher
{
public:
    static constexpr std::string_view KEY_FILE_NAME = "backend_auth.key";
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::string_view BACKUP_SUFFIX = ".bak";

    // keyFile: where the key lives; empty: KEY_FILE_NAME in the application's data directory at
    // the time of first use.
    explicit AuthValueCipher(std::filesystem::path keyFile = {});
    ~AuthValueCipher();

    AuthValueCipher(const AuthValueCipher&) = delete;
    AuthValueCipher& operator=(const AuthValueCipher&) = delete;

    // No value when there is no key to encrypt with.
    std::optional<std::string> Encrypt(std::string_view name, std::string_view value);
    // No value when the text was not made by Encrypt under this name and key.
    std::optional<std::string> Decrypt(std::string_view name, std::string_view stored);

    // The key file in use (resolved at first use).
    std::filesystem::path KeyFilePath() const;

    // For values that do not open with the key in use (a key file replaced by another valid one):
    // when the copy holds another key, the key file is set aside, restored from the copy and that
    // key used from now on. False when the copy holds no other key.
    bool SwitchToBackupKey();

private:
    enum class KeyFile
    {
        Loaded,
        Missing,
        Malformed,
        Unreadable,
    };

    bool EnsureKey();
    KeyFile ReadKey(const std::filesystem::path& path, std::array<unsigned char, KEY_SIZE>& key);
    bool CreateKey(const std::filesystem::path& path);
    // Writes m_key whole to path: linked in place (never over an existing file) or renamed over it.
    bool WriteKey(const std::filesystem::path& path, bool replace);
    bool RestoreFromBackup(const std::filesystem::path& path);
    // Renames an existing copy out of the way before a new key's copy is written; false when it
    // stays in place.
    static bool KeepBackupAside(const std::filesystem::path& backup);
    static bool SetAside(const std::filesystem::path& path, const char* why);
    void ForgetKey();

    std::filesystem::path m_keyFile;
    std::filesystem::path m_loadedFrom;
    std::array<unsigned char, KEY_SIZE> m_key{};
    bool m_hasKey = false;
};

} // namespace VTServer
