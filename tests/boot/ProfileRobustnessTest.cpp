// The player's profile as the game's executable leaves it, met from outside the process: killed
// without warning, with a key file gone, with folders and a huge file where its files belong.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include "core/save/buckets/BucketUseStats.h"
#include "engine/storage/PreferenceStore.h"
#include "server/auth/AuthDetails.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::ReadAll;

// The text under the key in the store file, as another process sees it now; empty when absent.
std::string StoredOnDisk(const fs::path& file, const std::string& key)
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_busy_timeout(db, 200);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &stmt, nullptr) ==
            SQLITE_OK)
        {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                if (const unsigned char* value = sqlite3_column_text(stmt, 0))
                    text = reinterpret_cast<const char*>(value);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
}

// A run on the profile that boots until the main scene is active, then quits.
void RunBriefly(const fs::path& profile, const fs::path& output)
{
    GameProcess run({"--data-dir", profile.string()}, output);
    ASSERT_EQ(run.Wait(60s), 0) << ReadAll(output);
}

struct Identity
{
    std::string installId;
    int unreadable = 0;
};

// The backend identity as the next start reads it, and how many of its values were unreadable.
Identity ReadIdentity(const fs::path& profile)
{
    engine::PreferenceStore store(profile / "prefs.db");
    engine::PreferenceStore::SetCurrent(&store);
    VTServer::AuthDetails details(profile / VTServer::AuthValueCipher::KEY_FILE_NAME);
    details.LoadFromPlayerPreferences();
    Identity identity{details.authInstallId, 0};
    for (const std::string& key : store.Keys())
        identity.unreadable += key.ends_with(VTServer::AuthDetails::UNREADABLE_SUFFIX);
    engine::PreferenceStore::SetCurrent(nullptr);
    return identity;
}

TEST(ProfileRobustnessTest, AProcessKilledInPlayKeepsWhatItPlayedUpToTheLastHalfMinute)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    {
        // A long run on the simulated clock. The café keeps the moment of play (to the second of
        // the device clock) in the store as it plays; the boot stores it once, so a later moment
        // on disk is play saved while playing. Then the process is killed outright.
        // A week of play: it is still playing whenever the test looks.
        GameProcess child({"--data-dir", profile.string(), "--seconds", "604800"}, output);
        const fs::path store = profile / "prefs.db";
        const std::string moment = "LAST_LOGIN_TIME_MANAGER";
        const auto end = std::chrono::steady_clock::now() + 20s;
        std::string first;
        while (child.Running() && std::chrono::steady_clock::now() < end)
        {
            const std::string now = StoredOnDisk(store, moment);
            if (first.empty()) first = now;
            if (!first.empty() && now != first) break;
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_TRUE(child.Running()) << "the run must still be playing: " << ReadAll(output);
        child.Kill();
        ASSERT_FALSE(first.empty()) << "nothing of the play was saved: " << ReadAll(output);
        EXPECT_NE(StoredOnDisk(store, moment), first) << "nothing of the play after the boot was saved";
        EXPECT_FALSE(StoredOnDisk(store, VTCore::BucketUseStats::BUCKET_KEY).empty());
    }
    const std::string killed = ReadAll(output);
    EXPECT_EQ(killed.find("Run over"), std::string::npos) << "no quit sequence ran";

    // The next start reads the killed session's profile as a whole one.
    RunBriefly(profile, output);
    const std::string log = ReadAll(output);
    EXPECT_NE(log.find("Run over: boot 2,"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot be read"), std::string::npos) << log;
    EXPECT_EQ(log.find("unreadable"), std::string::npos) << log;
}

TEST(ProfileRobustnessTest, ADeletedKeyFileIsRestoredFromItsCopyAndTheIdentityStays)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    RunBriefly(profile, output);
    const fs::path key = profile / VTServer::AuthValueCipher::KEY_FILE_NAME;
    const fs::path copy = key.string() + std::string(VTServer::AuthValueCipher::BACKUP_SUFFIX);
    const std::string keyBytes = ReadAll(key);
    ASSERT_EQ(keyBytes.size(), VTServer::AuthValueCipher::KEY_SIZE);
    ASSERT_EQ(ReadAll(copy), keyBytes);
    const Identity first = ReadIdentity(profile);
    ASSERT_FALSE(first.installId.empty());

    fs::remove(key);
    RunBriefly(profile, output);
    const std::string log = ReadAll(output);
    EXPECT_NE(log.find("restored from its copy"), std::string::npos) << log;
    EXPECT_NE(log.find("Run over: boot 2,"), std::string::npos) << log;
    EXPECT_EQ(ReadAll(key), keyBytes);
    EXPECT_EQ(ReadAll(copy), keyBytes) << "the copy is never written over";
    const Identity second = ReadIdentity(profile);
    EXPECT_EQ(second.installId, first.installId);
    EXPECT_EQ(second.unreadable, 0);
}

TEST(ProfileRobustnessTest, TheProfileIsTheUsersAloneWhateverTheUmask)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    for (const mode_t umask : {mode_t{022}, mode_t{0}})
    {
        SCOPED_TRACE("umask " + std::to_string(umask));
        GameProcess run({"--data-dir", profile.string(), "--seconds", "1"}, output, umask);
        ASSERT_EQ(run.Wait(60s), 0) << ReadAll(output);
        struct stat info = {};
        ASSERT_EQ(::stat(profile.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        int files = 0;
        for (const auto& entry : fs::directory_iterator(profile))
        {
            if (!entry.is_regular_file()) continue;
            ++files;
            ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path().filename();
        }
        // The store and its copy, the cache, the device id and the two key files at least.
        EXPECT_GE(files, 6) << ReadAll(output);
    }
}

TEST(ProfileRobustnessTest, FoldersInTheProfilesSlotsAreSetAsideAndEveryFileIsWritten)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    // The slots a first start writes, its temporary ones included.
    const std::vector<std::string> slots = {
        "orvex_cache.dat.gz1.tmp", "orvex_cache.dat.gz1", "prefs.db-journal",
        "prefs.db.bak-new",        "prefs.db.bak",        "device_id.tmp"};
    for (const std::string& slot : slots)
        fs::create_directories(profile / slot / "inside");

    RunBriefly(profile, output);
    RunBriefly(profile, output);
    const std::string log = ReadAll(output);
    EXPECT_NE(log.find("Run over: boot 2,"), std::string::npos) << log;
    for (const std::string& slot : slots)
    {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(fs::is_directory(profile / slot));
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(profile))
            aside += entry.path().filename().string().starts_with(slot + ".corrupt-") &&
                     fs::exists(entry.path() / "inside");
        EXPECT_EQ(aside, 1) << "kept whole";
    }
    for (const char* file : {"orvex_cache.dat.gz1", "prefs.db", "prefs.db.bak", "device_id"})
        EXPECT_TRUE(fs::is_regular_file(profile / file)) << file;
    EXPECT_EQ(ReadIdentity(profile).unreadable, 0);
}

TEST(ProfileRobustnessTest, AHugeCacheCopyIsSetAsideUnreadAndTheRestOfTheProfileStays)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    RunBriefly(profile, output);
    const Identity first = ReadIdentity(profile);
    // A gigabyte that costs no disk: read whole, it would cost its size in memory.
    fs::resize_file(profile / "orvex_cache.dat.gz1", std::uintmax_t{1} << 30);

    RunBriefly(profile, output);
    const std::string log = ReadAll(output);
    EXPECT_NE(log.find("Run over: boot 2,"), std::string::npos) << log;
    EXPECT_NE(log.find("over the"), std::string::npos) << "the huge copy is said: " << log;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(profile))
        aside += entry.path().filename().string().starts_with("orvex_cache.dat.gz1.corrupt-") &&
                 entry.file_size() == std::uintmax_t{1} << 30;
    EXPECT_EQ(aside, 1) << "kept as it was";
    const Identity second = ReadIdentity(profile);
    EXPECT_EQ(second.installId, first.installId);
    EXPECT_EQ(second.unreadable, 0);
}

} // namespace
