/*
 * Checks the cache data packaged with the game: that it matches its JSON source, stays well within
 * the size bounds, gives a fresh install its settings, and comes with diffs that can be read. The
 * tests load the packaged resources and pass them through CacheFrame and ServerCache, the same
 * types that read and build the frames.
 */
#include "CacheTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "server/cache/CacheFrame.h"
#include "settings/sections/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{

using VTGameSettings::GameSettings;
using VTServer::CacheFrame;
using VTServer::ServerCache;

class InitialCacheTest : public cachetest::CacheTest
{
};

// The shipped file is what the tool builds from its source with the current encoding;
// `cmake --build build --target initial_cache` brings it up to date.
TEST_F(InitialCacheTest, ThePackagedCacheIsBuiltFromItsSource)
{
    std::ifstream in(TAZZAROLL_RESOURCES_DIR "/../tools/cache/initial_cache.json", std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ServerCache built;
    ASSERT_TRUE(built.ReadInJsonCache(source));

    std::optional<std::vector<std::uint8_t>> shipped =
        engine::Resources::LoadBytes(ServerCache::RESOURCE_SERIALIZED);
    ASSERT_TRUE(shipped);
    // Compares the unpacked contents and not the files, since the same content can be compressed
    // into different bytes.
    EXPECT_EQ(CacheFrame::Read(*shipped), CacheFrame::Read(built.BuildCompressedFrame()))
        << "rebuild it with: cmake --build build --target initial_cache";
}

// The bound on what a cache file may hold is set from the packaged cache, with room for a player's
// cache to grow far beyond it.
TEST_F(InitialCacheTest, ThePackagedCacheIsFarBelowTheBoundOfWhatACacheMayHold)
{
    std::optional<std::vector<std::uint8_t>> shipped =
        engine::Resources::LoadBytes(ServerCache::RESOURCE_SERIALIZED);
    ASSERT_TRUE(shipped);
    const std::optional<std::vector<std::uint8_t>> content = CacheFrame::Read(*shipped);
    ASSERT_TRUE(content);
    // The content may take up at most a fiftieth of the bound: with a bound of 5000, 100 bytes
    // would pass and 101 would not.
    EXPECT_LE(content->size() * 50, CacheFrame::MAX_CONTENT_SIZE);
    EXPECT_LE(shipped->size() * 50, CacheFrame::MAX_FILE_SIZE);
}

TEST_F(InitialCacheTest, AFreshInstallStartsWithThePackagedSettings)
{
    cache->CleanAndLoadCache({"base_inventory", "bank"}, {});
    auto entry = cache->GetObject(GameSettings::OBJECT_ID);
    ASSERT_TRUE(entry);
    auto settings = std::dynamic_pointer_cast<GameSettings>(entry->objectData);
    // Each pointer is checked before the next is followed; the first is null if the entry holds an
    // object of another type.
    ASSERT_TRUE(settings && settings->gameplaySettings && settings->gameplaySettings->brewLadder);
    EXPECT_EQ(settings->gameplaySettings->brewLadder->freeBaseCash, 250);
    EXPECT_EQ(settings->gameID, "tazzaroll");
    EXPECT_TRUE(std::filesystem::exists(engine::Application::persistentDataPath() / "orvex_cache.dat.gz1"));
}

TEST_F(InitialCacheTest, EveryListedPackagedDiffDecodes)
{
    std::optional<std::string> list = engine::Resources::LoadText(ServerCache::RESOURCE_DIFF_VERSIONS);
    ASSERT_TRUE(list);
    std::istringstream lines(*list);
    int listed = 0;
    for (std::string version; std::getline(lines, version);)
    {
        if (version.empty()) continue;
        SCOPED_TRACE(version);
        ++listed;
        std::optional<std::string> text =
            engine::Resources::LoadText(std::string(ServerCache::RESOURCE_DIFFS) + version);
        ASSERT_TRUE(text);
        EXPECT_TRUE(cachetest::Json(*text).Contains(ServerCache::KEY_CACHED_OBJECTS));
    }
    // Without this, an empty list would pass, as the loop would have checked nothing.
    EXPECT_GT(listed, 0);
}

} // namespace
