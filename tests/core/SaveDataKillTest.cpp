/*
 * Forks a writer process that saves one generation after another into a preference store, kills it
 * with SIGKILL at a random moment, and then reads the store in the parent to check that the values
 * belong to a single generation. The writer reports a finished save through a pipe, which tells
 * the parent the lowest generation that has to be on disk. The rounds share one path, so a later
 * writer goes on from what the previous kill left behind.
 */
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketAds.h"
#include "core/save/buckets/BucketAudio.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/buckets/BucketUseStats.h"
#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

namespace
{

using VTCore::SaveDataManager;

// Keys in four buckets, each carrying the generation of the save that wrote it.
constexpr const char* KEYS[] = {
    VTCore::BucketUseStats::TOTAL_NUMBER_OF_PLAYS, VTCore::BucketAudio::MUSIC_ENABLED,
    VTCore::BucketAds::TOTAL_INT_IMPRESSIONS_WATCHED, VTCore::BucketGameCore::LEVEL_ATTEMPT_COUNT};
constexpr int SUB_KEYS = 200;

std::string Payload(int generation, int subKey)
{
    return "generation " + std::to_string(generation) + " entry " + std::to_string(subKey) +
           std::string(40, 'x');
}

// Never returns, so the forked child cannot run on into the parent's assertions.
[[noreturn]] void WriteForever(const std::string& path, int ackFd)
{
    engine::PreferenceStore store(path);
    engine::PreferenceStore::SetCurrent(&store);
    SaveDataManager save;
    save.Initialise(nullptr);
    // An empty store answers 0, so the first round starts at generation 1 and later rounds one
    // above the generation on disk.
    for (int generation = save.GetInt(KEYS[0], "", 0) + 1;; ++generation)
    {
        for (const char* key : KEYS)
            save.SetInt(key, "", generation);
        for (int i = 0; i < SUB_KEYS; ++i)
            save.SetString(VTCore::BucketGameCore::CURRENT_CLIENT_ID, std::to_string(i),
                           Payload(generation, i));
        save.Save();
        // Sent after Save() has returned, so a number read by the parent stands for a completed
        // save.
        if (::write(ackFd, &generation, sizeof generation) != sizeof generation) ::_exit(2);
    }
}

// A kill at any moment leaves every bucket as it was or as it was saved, never a mix.
TEST(SaveDataKillTest, AKilledSaveLeavesEveryBucketWholeAndConsistent)
{
    testsupport::TempDir dir("save-kill");
    const std::string path = (dir.path() / "prefs.db").string();
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(fds[0]);
            WriteForever(path, fds[1]);
        }
        ::close(fds[1]);
        std::int32_t acknowledged = 0;
        auto readAck = [&]
        { return ::read(fds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged; };
        // Waits for one to three saves depending on the round: round 5 waits for 1 + 5 % 3 = 3.
        for (int acks = 0; acks < 1 + round % 3; ++acks)
            ASSERT_TRUE(readAck()) << "the writer stopped early";
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 20'000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer exited by itself";
        // The writer may have finished more saves during the sleep, so the pipe is drained to get
        // the last number. The loop ends because the child is dead and the parent has closed its
        // own write end, which makes read return 0.
        while (readAck())
        {
        }
        ::close(fds[0]);

        testsupport::LogCapture log;
        engine::PreferenceStore store(path);
        engine::PreferenceStore::SetCurrent(&store);
        SaveDataManager save;
        save.Initialise(nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
        const int generation = save.GetInt(KEYS[0], "", 0);
        // A kill between Save() and the write leaves one save unreported: with 7 acknowledged, the
        // disk may hold 7 or 8.
        EXPECT_TRUE(generation == acknowledged || generation == acknowledged + 1)
            << generation << " on disk, " << acknowledged << " acknowledged";
        for (const char* key : KEYS)
            EXPECT_EQ(save.GetInt(key, "", 0), generation) << key;
        // Payload names generation and index, so an entry from an older save or under the wrong
        // sub-key counts as mixed.
        int mixed = 0;
        for (int i = 0; i < SUB_KEYS; ++i)
            mixed += save.GetString(VTCore::BucketGameCore::CURRENT_CLIENT_ID, std::to_string(i), "") !=
                     Payload(generation, i);
        EXPECT_EQ(mixed, 0);
        engine::PreferenceStore::SetCurrent(nullptr);
    }
}

} // namespace
