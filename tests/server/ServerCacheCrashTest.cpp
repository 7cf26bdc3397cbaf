#include "CacheTestSupport.h"

#include "engine/core/Application.h"
#include "server/cache/CacheFrame.h"
#include "server/documents/Player.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace
{

namespace fs = std::filesystem;
using VTServer::Bank;
using VTServer::Player;
using VTServer::ServerCache;

class CacheCrashTest : public cachetest::CacheTest
{
protected:
    fs::path Data() const { return engine::Application::persistentDataPath(); }
    fs::path Newest() const { return Data() / "orvex_cache.dat.gz1"; }
    fs::path Previous() const { return Data() / "orvex_cache.dat.gz2"; }
    fs::path Pending() const { return Data() / "orvex_cache.dat.gz1.tmp"; }

    // Enough documents that a write takes a while, so that kills land inside writes.
    static void AddBulk(ServerCache& target, int count)
    {
        std::mt19937 random(7);
        for (int i = 0; i < count; ++i)
        {
            auto player = std::make_shared<Player>();
            player->objectID = "bulk" + std::to_string(i);
            player->country = std::to_string(random());
            player->advertisingID = std::to_string(random()) + std::to_string(random());
            player->SetWriteToDisk();
            target.SetObject(*player->objectID, player);
        }
    }

    // The generation is the marker bank's update time.
    static void SetGeneration(ServerCache& target, std::int64_t generation)
    {
        auto marker = std::make_shared<Bank>();
        marker->objectID = "marker";
        marker->updatedOn = generation;
        marker->SetWriteToDisk();
        target.SetObject("marker", marker);
    }

    static std::int64_t GenerationOf(const ServerCache& loaded)
    {
        auto entry = loaded.GetObject("marker");
        return entry ? entry->objectData->updatedOn : -1;
    }

    std::int64_t LoadGeneration()
    {
        ServerCache loaded(&host);
        loaded.LoadCache();
        return GenerationOf(loaded);
    }
};

// A child process writes the cache over and over and is killed at an arbitrary moment; every
// next start finds the last write it completed, or a later one, even across kills in a row.
TEST_F(CacheCrashTest, KillingTheProcessDuringAWriteKeepsTheLastGoodCopy)
{
    AddBulk(*cache, 8000);
    const auto started = std::chrono::steady_clock::now();
    SetGeneration(*cache, 1);
    cache->WriteOutSerializeCache(false);
    ASSERT_TRUE(host.nonFatals.empty());
    const auto writeTime = std::chrono::steady_clock::now() - started;

    std::mt19937 random(2024);
    std::int64_t lastCompleted = 1;
    for (int round = 0; round < 16; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // The child starts as the app would, from what is on disk, and keeps writing.
            ::close(reports[0]);
            cachetest::RecordingHost writerHost;
            ServerCache writer(&writerHost);
            writer.LoadCache();
            std::int64_t generation = GenerationOf(writer);
            if (generation < 0) ::_exit(3);
            // Loaded: the first write starts now.
            if (::write(reports[1], &generation, sizeof generation) != sizeof generation) ::_exit(5);
            while (true)
            {
                SetGeneration(writer, ++generation);
                writer.WriteOutSerializeCache(false);
                if (!writerHost.nonFatals.empty()) ::_exit(4);
                if (::write(reports[1], &generation, sizeof generation) != sizeof generation) ::_exit(5);
            }
        }
        ::close(reports[1]);
        // Every other round the kill lands in the first write after a start, which follows a
        // kill in the middle of a write.
        std::int64_t reported = 0;
        ASSERT_EQ(::read(reports[0], &reported, sizeof reported), sizeof reported);
        if (round % 2 == 0)
        {
            ASSERT_EQ(::read(reports[0], &reported, sizeof reported), sizeof reported);
            lastCompleted = reported;
        }
        std::uniform_int_distribution<std::int64_t> delay(
            0, std::chrono::duration_cast<std::chrono::microseconds>(writeTime * 3 / 2).count());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed by itself with " << WEXITSTATUS(status);
        while (::read(reports[0], &reported, sizeof reported) == sizeof reported)
            lastCompleted = reported;
        ::close(reports[0]);

        const std::int64_t found = LoadGeneration();
        EXPECT_GE(found, lastCompleted);
        EXPECT_TRUE(fs::exists(Newest()) || fs::exists(Previous()));
        if (found >= 0) lastCompleted = found;
        if (HasFailure()) break;
    }
}

// The moments a write can be cut at, made by hand: the pending copy half written, and the
// newest copy already moved aside with the pending one complete but not yet in its place.
TEST_F(CacheCrashTest, EveryPointAWriteCanStopAtLeavesAReadableCache)
{
    SetGeneration(*cache, 1);
    cache->WriteOutSerializeCache(false);
    SetGeneration(*cache, 2);
    cache->WriteOutSerializeCache(false);
    ASSERT_TRUE(host.nonFatals.empty());
    SetGeneration(*cache, 3);
    const std::vector<std::uint8_t> third = cache->BuildCompressedFrame();

    std::ofstream(Pending(), std::ios::binary)
        .write(reinterpret_cast<const char*>(third.data()), static_cast<std::streamsize>(third.size() / 2));
    EXPECT_EQ(LoadGeneration(), 2) << "cut while writing the pending copy";

    fs::rename(Newest(), Previous());
    std::ofstream(Pending(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(third.data()), static_cast<std::streamsize>(third.size()));
    EXPECT_EQ(LoadGeneration(), 2) << "cut between the two renames";

    // The next start writes again from there, and the copy it read stays the previous one.
    ServerCache restarted(&host);
    restarted.LoadCache();
    SetGeneration(restarted, 4);
    restarted.WriteOutSerializeCache(false);
    ASSERT_TRUE(host.nonFatals.empty());
    EXPECT_EQ(LoadGeneration(), 4);
    fs::remove(Newest());
    EXPECT_EQ(LoadGeneration(), 2);
    EXPECT_FALSE(fs::exists(Pending()));
}

} // namespace
