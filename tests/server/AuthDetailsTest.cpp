/*
 * Checks how authentication values are sealed, where their key lives and what reaches the
 * preference store. AuthValueCipher seals a value under its name with the key at a file path and
 * reports failure as an empty optional. AuthDetails holds the values in plain fields and seals
 * them when it saves to PreferenceStore. Objects built on the same path share the key through the
 * file, which lets a second object play the part of a later run.
 */
#include "server/auth/AuthDetails.h"
#include "core/crypto/Base64.h"
#include "engine/core/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "server/auth/AuthValueCipher.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace
{

using VTServer::AuthDetails;
using VTServer::AuthValueCipher;

class AuthDetailsTest : public testsupport::EngineTest
{
protected:
    // The tests never create the keys directory, so the cipher has to make it along with the key.
    std::filesystem::path KeyFile() const { return DataDir() / "keys" / "auth.key"; }

    static unsigned Mode(const std::filesystem::path& path)
    {
        struct stat info
        {
        };
        // EXPECT is used because a fatal assertion needs a void function. If stat fails, the
        // zeroed struct gives mode 0, which cannot pass for 0600.
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }
};

TEST_F(AuthDetailsTest, SealedValuesOpenOnlyUnderTheirNameAndKey)
{
    AuthValueCipher cipher(KeyFile());
    const std::string sealed = cipher.Encrypt("authPlayerId", "player-123").value();
    EXPECT_EQ(sealed.find("player-123"), std::string::npos);
    EXPECT_EQ(cipher.Decrypt("authPlayerId", sealed), "player-123");
    EXPECT_NE(cipher.Encrypt("authPlayerId", "player-123"), sealed) << "a fresh nonce every time";
    // An empty value opens as an empty string, which is distinct from the empty optional of a
    // failed Decrypt.
    EXPECT_EQ(cipher.Decrypt("authPlayerId", cipher.Encrypt("authPlayerId", "").value()), "");

    std::string bytes = VTCore::Base64::Decode(sealed).value();
    std::string flipped = bytes;
    // The changes are made to decoded bytes and encoded again, so these rows get past Base64
    // decoding and test the checks behind it. Byte 0 carries the format version.
    flipped[flipped.size() / 2] ^= 0x01;
    std::string version = bytes;
    version[0] = 2;
    struct Case
    {
        const char* what;
        std::string name;
        std::string stored;
    };
    // The first row is intact and fails because its name differs. In the Base64 row, player-123
    // has ten characters and a hyphen, so it is not padded standard Base64.
    const std::vector<Case> cases = {
        {"another name", "authInstallId", sealed},
        {"a flipped bit", "authPlayerId", VTCore::Base64::Encode(flipped)},
        {"cut short", "authPlayerId", VTCore::Base64::Encode(bytes.substr(0, bytes.size() - 1))},
        {"too short for a tag", "authPlayerId", VTCore::Base64::Encode(bytes.substr(0, 20))},
        {"another format", "authPlayerId", VTCore::Base64::Encode(version)},
        {"no Base64", "authPlayerId", "player-123"},
        {"empty", "authPlayerId", ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(cipher.Decrypt(c.name, c.stored).has_value()) << c.what;

    AuthValueCipher otherKey(DataDir() / "other.key");
    EXPECT_FALSE(otherKey.Decrypt("authPlayerId", sealed).has_value());
}

TEST_F(AuthDetailsTest, TheKeyFileIsPrivateAndKept)
{
    // The cipher is a temporary, gone at the end of the statement, so the ciphers below must take
    // the key from disk.
    const std::string sealed = AuthValueCipher(KeyFile()).Encrypt("k", "v").value();
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), AuthValueCipher::KEY_SIZE);

    std::filesystem::permissions(KeyFile(), std::filesystem::perms(0644));
    EXPECT_EQ(AuthValueCipher(KeyFile()).Decrypt("k", sealed), "v");
    EXPECT_EQ(Mode(KeyFile()), 0600u) << "a widened key file is restricted again";

    // By default the key lives in the data directory.
    AuthValueCipher standard;
    ASSERT_TRUE(standard.Encrypt("k", "v").has_value());
    EXPECT_EQ(standard.KeyFilePath(),
              engine::Application::persistentDataPath() / AuthValueCipher::KEY_FILE_NAME);
    EXPECT_EQ(Mode(standard.KeyFilePath()), 0600u);
}

TEST_F(AuthDetailsTest, AMissingKeyComesBackFromItsCopyAndANewKeyNeverWritesOverACopy)
{
    // The copy sits beside the key file and must already exist after the first Encrypt, because
    // the step after that deletes the key file alone.
    const std::filesystem::path copy = KeyFile().string() + std::string(AuthValueCipher::BACKUP_SUFFIX);
    const std::string sealed = AuthValueCipher(KeyFile()).Encrypt("k", "v").value();
    std::filesystem::remove(KeyFile());
    EXPECT_EQ(AuthValueCipher(KeyFile()).Decrypt("k", sealed), "v");
    EXPECT_EQ(Mode(KeyFile()), 0600u);

    // Key gone and the copy unusable: a new key is made, and the old copy is kept beside it.
    std::filesystem::remove(KeyFile());
    // The temporary stream closes at the end of the statement, so the bad content is on disk
    // before the next cipher looks for a key.
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << "not a key";
    AuthValueCipher fresh(KeyFile());
    EXPECT_FALSE(fresh.Decrypt("k", sealed).has_value());
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KeyFile().parent_path()))
    {
        if (!entry.path().filename().string().starts_with("auth.key.bak.corrupt-")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The comparison adds 0 or 1, so an entry counts when both its name and its bytes match. A
        // total of 1 shows that the old copy was set aside once and unchanged.
        kept += std::string(std::istreambuf_iterator<char>(in), {}) == "not a key";
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(std::filesystem::file_size(copy), AuthValueCipher::KEY_SIZE) << "the new key's own copy";
}

TEST_F(AuthDetailsTest, WithoutAKeyNothingIsStoredInTheClear)
{
    // A path below a regular file cannot be created whatever rights the process has, so making the
    // key fails here even for root.
    const std::filesystem::path blocker = DataDir() / "not-a-directory";
    std::ofstream(blocker) << "x";
    testsupport::LogCapture capture;
    AuthDetails details(blocker / "auth.key");
    details.authInstallId = "install-1";
    details.authPlayerId = "player-1";
    details.authCreationKey = "signing-key";
    details.freezeRequests = true;
    details.SaveToPlayerPreferences();

    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    for (const char* key : {"authCreationKey", "authPlayerId", "authInstallId", "authGameEditionId",
                            "authGameEditionVersion", "socialAccessToken"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    // The flag is not a sealed value, so it is stored as the integer 1 even when there is no key.
    EXPECT_EQ(store.GetInt("freezeRequests"), 1);
    EXPECT_TRUE(capture.Contains("cannot be encrypted", engine::LogLevel::Error));
    EXPECT_EQ(details.authPlayerId, "player-1") << "kept for this run";
}

TEST_F(AuthDetailsTest, ValuesReadBackAsWritten)
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // Written straight to the store as plain text. AuthDetails reads this value but does not save
    // it, so the different text assigned below must not replace it.
    store.SetString("authResourceVariant", "variant-b");
    {
        AuthDetails details(KeyFile());
        details.authCreationKey = "key";
        details.authPlayerId = "player";
        details.authInstallId = "install";
        details.authGameEditionId = "android";
        details.authGameEditionVersion = "1.2.3.4";
        details.socialAccessToken = "token";
        details.authResourceVariant = "never written";
        details.freezeRequests = true;
        details.SaveToPlayerPreferences();
    }
    EXPECT_EQ(store.GetString("authResourceVariant"), "variant-b");
    EXPECT_EQ(store.GetInt("freezeRequests"), 1);

    AuthDetails read(KeyFile());
    read.LoadFromPlayerPreferences();
    EXPECT_EQ(read.authCreationKey, "key");
    EXPECT_EQ(read.authPlayerId, "player");
    EXPECT_EQ(read.authInstallId, "install");
    EXPECT_EQ(read.authGameEditionId, "android");
    EXPECT_EQ(read.authGameEditionVersion, "1.2.3.4");
    EXPECT_EQ(read.socialAccessToken, "token");
    EXPECT_EQ(read.authResourceVariant, "variant-b");
    EXPECT_TRUE(read.freezeRequests);

    // Missing values read as empty and false.
    store.DeleteAll();
    AuthDetails empty(KeyFile());
    empty.LoadFromPlayerPreferences();
    EXPECT_TRUE(empty.authInstallId.empty());
    EXPECT_TRUE(empty.authResourceVariant.empty());
    EXPECT_FALSE(empty.freezeRequests);

    // The new player's values replace the old ones; the resource variant is read again.
    store.SetString("authResourceVariant", "variant-c");
    // The player ID comes first and the key second; both are strings, so swapped arguments would
    // still compile. A separate object then confirms that the pair reached the store.
    empty.SaveAuth("new-player", "new-key");
    AuthDetails saved(KeyFile());
    saved.LoadFromPlayerPreferences();
    EXPECT_EQ(saved.authPlayerId, "new-player");
    EXPECT_EQ(saved.authCreationKey, "new-key");
    EXPECT_EQ(empty.authResourceVariant, "variant-c");
}

} // namespace
