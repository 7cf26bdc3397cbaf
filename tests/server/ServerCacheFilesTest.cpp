/*
 * Runs the disk side of the cache on real files: write a generation, damage or replace files,
 * restart, load, and see which copy was used. A generation is a number that Fill puts into the
 * documents; the coins of the loaded bank tell it afterwards. A write puts the new cache into the
 * .gz1 file and keeps the one before it as .gz2, while older file forms, packaged resources and
 * JSON text serve when no such copy can be used. LoadFresh restarts the cache before loading, so
 * what a test then finds comes from files and not from memory. Failures show in the host's
 * non-fatal list, the captured log and files set aside.
 */
#include "CacheTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "server/cache/CacheBinaryFormat.h"
#include "server/cache/CacheFrame.h"
#include "server/documents/Player.h"
#include "settings/sections/GameSettings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace
{

namespace fs = std::filesystem;
using cachetest::Json;
using cachetest::Request;
using VTGameSettings::GameSettings;
using VTServer::Bank;
using VTServer::CacheBinaryFormat;
using VTServer::CacheFrame;
using VTServer::Player;
using VTServer::Server;
using VTServer::ServerCache;

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result and no error.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    // Packaged files go into a "Configs" folder that does not exist yet in the test's own
    // directory.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& path, const std::string& text)
{
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

// Plain text for use as the content of a frame: the frame then opens, but what it holds is no
// cache.
Bytes Content(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// Files and packaged resources of the cache, with the resources in a folder of the test's own.
class CacheFilesTest : public cachetest::CacheTest
{
protected:
    // Sends resource lookups to the test's own folder, so a packaged cache exists only where a
    // test has written one. It reads a member of this class, so the engine may be set up only
    // after the fixture is constructed.
    engine::EngineOptions Options() override
    {
        engine::EngineOptions options = EngineTest::Options();
        options.resourcesDirectory = m_resources.path();
        return options;
    }

    fs::path Data() const { return engine::Application::persistentDataPath(); }
    // This is copy 1 for the FILE_TO_LOAD preference and for FileToLoad; the previous file is copy
    // 2.
    fs::path Newest() const { return Data() / "orvex_cache.dat.gz1"; }
    fs::path Previous() const { return Data() / "orvex_cache.dat.gz2"; }
    fs::path Resource(const std::string& name) const { return m_resources.path() / name; }

    // One generation of the cache: the settings, a bank and a player, each the answer of a
    // request kept on disk, and an object that is not to be written.
    void Fill(ServerCache& target, int generation)
    {
        // One request serves all three answers; only its cache key changes between them, so the
        // mark for the disk set here holds for each.
        VTServer::QueueItem request = Request("settings-request");
        request.request.cacheToDisk = true;
        const std::string n = std::to_string(generation);
        // The generation is also the update time, and only a newer object replaces a cached one.
        // Filling the same cache again therefore needs a higher number, or the bank would keep its
        // old coins. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(target.BuildObjectHandler(
            Json(R"({"settings":{"gameID":"tazzaroll","updated_on":)" + n + R"(,"abGroup":"g)" + n +
                 R"(","links":{"appstoreAndroidURL":"https://store/)" + n + R"("}}})"),
            request));
        request.cacheKey = "bank-request";
        ASSERT_TRUE(target.BuildObjectHandler(
            Json(R"({"object_id":"bank1","bank1":{"object_type":"bank","object_id":"bank1","updated_on":)" +
                 n + R"(,"balances":{"coins":)" + n + "}}}"),
            request));
        request.cacheKey = "player-request";
        ASSERT_TRUE(target.BuildObjectHandler(
            Json(R"({"object_id":"p1","p1":{"object_type":"player","object_id":"p1","updated_on":)" + n +
                 R"(,"country":"NZ","status":"active","last_active":1767225600123}}})"),
            request));
        // Not marked for the disk, so it must be gone after a restart.
        auto loose = std::make_shared<Bank>();
        loose->objectID = "loose";
        target.SetObject("loose", loose);
    }

    // A document larger than any cache the game reads: a write of it fails whole.
    static void AddOversized(ServerCache& target)
    {
        auto player = std::make_shared<Player>();
        player->objectID = "oversized";
        // The country alone reaches the limit, so with the rest of the document the content is
        // certain to exceed it.
        player->country = std::string(CacheFrame::MAX_CONTENT_SIZE, 'x');
        player->SetWriteToDisk();
        target.SetObject("oversized", player);
    }

    void WriteGeneration(int generation)
    {
        // A cache of its own, so the fixture's cache keeps what it holds. Both write to the same
        // files, so a second call turns the first generation into the previous copy.
        ServerCache writer(&host);
        Fill(writer, generation);
        writer.WriteOutSerializeCache(false);
        ASSERT_TRUE(host.nonFatals.empty());
    }

    // The coins of the loaded bank: which generation the cache holds; -1 for none.
    int LoadedGeneration(ServerCache& loaded) const
    {
        auto entry = loaded.GetObject("bank1");
        if (!entry) return -1;
        auto bank = std::dynamic_pointer_cast<Bank>(entry->objectData);
        // A bank without balances or coins counts as none as well, and the check keeps at() from
        // throwing.
        return bank && bank->balances && bank->balances->contains("coins") ? bank->balances->at("coins") : -1;
    }

    // The loaded cache stays in place, so a test can go on to inspect it or write from it.
    int LoadFresh()
    {
        RestartCache();
        cache->LoadCache();
        return LoadedGeneration(*cache);
    }

    // The generation stored in one copy, read with the copy preference.
    int GenerationIn(int copy)
    {
        RestartCache();
        // Set anew for each load, since loading uses the preference up.
        engine::PreferenceStore::Current().SetInt("FILE_TO_LOAD", copy);
        cache->LoadCache();
        return LoadedGeneration(*cache);
    }

    // Files set aside as damaged.
    std::vector<fs::path> Aside() const
    {
        // A directory is listed in no particular order, so callers check that there is just one
        // entry before they use the first.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(Data()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    testsupport::TempDir m_resources{"tazzaroll-resources"};
};

TEST_F(CacheFilesTest, ASlotThatIsNoRegularFileIsSkippedForTheOtherCopy)
{
    // 3 is the temporary slot the next copy is written to.
    for (int slot : {1, 2, 3})
    {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // Starts each round from nothing; otherwise the directory set aside in the round before
        // would be counted again.
        fs::remove_all(Data());
        // Two writes fill both slots: 5 is the newest copy and 4 the previous one.
        WriteGeneration(4);
        WriteGeneration(5);
        const fs::path blocked = slot == 1   ? Newest()
                                 : slot == 2 ? Previous()
                                             : Data() / "orvex_cache.dat.gz1.tmp";
        // The temporary slot normally does not exist after a write, and removing nothing is no
        // error.
        fs::remove(blocked);
        // A directory with something in it cannot be deleted by a plain remove or replaced by
        // renaming a file onto it, so the slot has to be moved aside. The inner folder shows later
        // that it was moved with its contents.
        fs::create_directories(blocked / "inside");
        testsupport::LogCapture log;
        // Only a blocked newest slot costs a generation; with the previous or the temporary slot
        // blocked, 5 is still readable.
        EXPECT_EQ(LoadFresh(), slot == 1 ? 4 : 5);
        // Writes work again, into both slots.
        Fill(*cache, 6);
        // Two writes, so that each slot has to receive a regular file again.
        cache->WriteOutSerializeCache(false);
        Fill(*cache, 7);
        cache->WriteOutSerializeCache(false);
        EXPECT_TRUE(log.Contains("is not a regular file", engine::LogLevel::Warning));
        ASSERT_EQ(Aside().size(), 1u);
        EXPECT_TRUE(fs::exists(Aside()[0] / "inside")) << "set aside whole";
        EXPECT_TRUE(fs::is_regular_file(Newest()) && fs::is_regular_file(Previous()));
        EXPECT_EQ(LoadFresh(), 7);
    }
}

TEST_F(CacheFilesTest, AFrameClaimingMoreThanItsBytesCanHoldIsRefused)
{
    // A few dozen bytes of compressed zeros honestly hold some 100 KB at most; this one claims
    // 2 MB, and one claiming more than any cache the game can read is refused outright.
    Bytes frame = CacheFrame::Build(Bytes(1024, 0));
    // Guards the premise of the test: if the frame were larger, the 2 MB claim might be possible
    // and the second check would prove nothing.
    ASSERT_LT(frame.size(), 64u);
    std::string reason;
    // The two claims meet different checks. 200 MB is over the fixed limit; 2 MB is within it and
    // can only be refused by comparing it with the size of the frame.
    for (const auto& [claim, why] : {std::pair<std::uint32_t, const char*>{200u << 20, "count out of range"},
                                     {2u << 20, "count beyond what the frame can hold"}})
    {
        // The count sits in the first four bytes, lowest byte first: 2 MB is 0x00200000 and is
        // stored as 00 00 20 00.
        for (int i = 0; i < 4; ++i)
            frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(claim >> (8 * i));
        EXPECT_FALSE(CacheFrame::Read(frame, &reason));
        EXPECT_EQ(reason, why);
    }

    WriteGeneration(2);
    WriteGeneration(3);
    // The loop changed the frame in place, so it still carries the 2 MB claim.
    WriteBytes(Newest(), frame);
    testsupport::LogCapture log;
    EXPECT_EQ(LoadFresh(), 2) << "the previous copy";
    EXPECT_TRUE(log.Contains("count beyond what the frame can hold", engine::LogLevel::Warning));
}

TEST_F(CacheFilesTest, ACopyLargerThanAnyCacheIsSetAsideUnreadAndThePreviousOneRead)
{
    WriteGeneration(2);
    WriteGeneration(3);
    // A gigabyte on disk that costs nothing to make: a sparse file.
    fs::resize_file(Newest(), std::uintmax_t{1} << 30);
    testsupport::LogCapture log;
    EXPECT_EQ(LoadFresh(), 2);
    EXPECT_TRUE(log.Contains("over the", engine::LogLevel::Warning));
    ASSERT_EQ(Aside().size(), 1u);
    EXPECT_EQ(fs::file_size(Aside()[0]), std::uintmax_t{1} << 30) << "kept as it was";
    // The next write fills the slot again and keeps the good copy beside it.
    Fill(*cache, 4);
    // Slot 1 is empty once the huge file has been moved, so this write has nothing to push into
    // slot 2, and generation 2 stays there.
    cache->WriteOutSerializeCache(false);
    EXPECT_EQ(LoadFresh(), 4);
    EXPECT_EQ(GenerationIn(2), 2);
}

TEST_F(CacheFilesTest, TheCacheComesBackAfterARestart)
{
    // The two requests differ in shape: this one has an endpoint and a table of arguments, the
    // second a full address and its arguments as text.
    Server::Request pending;
    pending.method = "POST";
    pending.endpoint = "mutation-log";
    pending.requestHash = "hash";
    pending.utcOffset = -250;
    // One value of each kind, among them 12345678901, which does not fit into 32 bits, and a null.
    pending.requestData.args =
        Json(R"({"types":["bank"],"n":3,"big":12345678901,"f":1.5,"ok":true,"none":null})");
    pending.requestData.time = 1767225600999;
    pending.requestData.uri = "https://backend/mutation-log";
    pending.forceDoRequest = true;
    Server::Request second;
    second.urlOverride = "https://upload";
    second.requestData.argsString = "[1,2]";
    second.saveRequestOnExit = true;
    host.toSave = {pending, second};

    Fill(*cache, 7);
    // Recorded before the write, so that the restored document can be compared field by field with
    // what was stored.
    const VTCore::VariantTable settingsTable =
        cache->GetObject("settings")->objectData->GenerateHashTable(false);
    cache->WriteOutSerializeCache(false);
    EXPECT_TRUE(fs::exists(Newest()));
    // The first write has no earlier copy to keep.
    EXPECT_FALSE(fs::exists(Previous()));

    // Emptied so that the requests queued after the load can only have come from the file.
    host.toSave.clear();
    RestartCache();
    cache->LoadCache();
    EXPECT_EQ(LoadedGeneration(*cache), 7);
    ASSERT_EQ(host.queued.size(), 2u);
    cachetest::ExpectSameSavedRequest(host.queued[0], pending);
    cachetest::ExpectSameSavedRequest(host.queued[1], second);
    EXPECT_FALSE(cache->GetObject("loose")) << "objects not marked for the disk stay in memory";

    auto settings = cache->GetRequest("settings-request");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->ShouldWriteToDisk());
    auto document = settings->GetHelperObject<GameSettings>("settings");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GenerateHashTable(false), settingsTable);
    ASSERT_TRUE(document->links);
    EXPECT_EQ(document->links->appstoreAndroidURL, "https://store/7");
    EXPECT_FALSE(document->gameplaySettings) << "an absent section stays absent";
    EXPECT_TRUE(cache->GetObject("settings")->isImportant);

    auto player = cache->GetRequest("player-request")->GetHit<Player>("p1");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->country, "NZ");
    EXPECT_EQ(player->lastActive, 1767225600123);
    EXPECT_EQ(cache->GetRequest("player-request")->GetObjectId(), "p1");
}

TEST_F(CacheFilesTest, EachWriteKeepsThePreviousCopy)
{
    WriteGeneration(1);
    WriteGeneration(2);
    // The second write moved generation 1 into slot 2 and did not overwrite it.
    EXPECT_EQ(GenerationIn(1), 2);
    EXPECT_EQ(GenerationIn(2), 1);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("FILE_TO_LOAD"), -1) << "the preference is used once";
    // The new copy is written under this name first, so it must be gone once the write is
    // complete.
    EXPECT_FALSE(fs::exists(Data() / "orvex_cache.dat.gz1.tmp"));
}

// A newest copy that cannot be opened gives way to the previous one, and the next write does not
// push it over that previous copy.
TEST_F(CacheFilesTest, AnUnreadableNewestCopyFallsBackToThePrevious)
{
    struct Damage
    {
        const char* name;
        std::function<Bytes(const Bytes&)> apply;
    };
    // These all spoil the frame itself, so the copy cannot be opened at all. A frame that opens
    // but holds no cache is treated differently, as the next test shows.
    const Damage damages[] = {
        {"truncated", [](const Bytes& good) { return Bytes(good.begin(), good.begin() + good.size() / 2); }},
        {"garbage", [](const Bytes& good) { return Bytes(good.size(), 0xA5); }},
        {"zero length", [](const Bytes&) { return Bytes(); }},
        {"flipped byte",
         [](const Bytes& good)
         {
             Bytes bad = good;
             // Inverting all eight bits changes the byte whatever its value was.
             bad[bad.size() / 2] ^= 0xFF;
             return bad;
         }},
    };
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        // Removes the files of the damage before, so that each case begins with two good copies.
        cache->NukeLocalCache();
        WriteGeneration(1);
        WriteGeneration(2);
        WriteBytes(Newest(), damage.apply(ReadBytes(Newest())));

        EXPECT_EQ(LoadFresh(), 1);
        // Names the copy that was read. The write below depends on it: moving slot 1 to slot 2 as
        // usual would replace the only good copy with the damaged one.
        EXPECT_EQ(cache->FileToLoad(), 2);
        EXPECT_TRUE(fs::exists(Newest())) << "a copy that cannot be opened stays until the next write";

        Fill(*cache, 3);
        cache->WriteOutSerializeCache(false);
        EXPECT_EQ(GenerationIn(1), 3);
        EXPECT_EQ(GenerationIn(2), 1) << "the good previous copy survived the write";
    }
}

TEST_F(CacheFilesTest, ACopyThatDoesNotDeserialiseIsSetAsideAloneAndLogged)
{
    WriteGeneration(1);
    WriteGeneration(2);
    // A valid frame around text that is no cache, so opening succeeds and only deserialising
    // fails.
    const Bytes broken = CacheFrame::Build(Content("no cache in here"));
    WriteBytes(Newest(), broken);
    testsupport::LogCapture log;
    EXPECT_EQ(LoadFresh(), 1);
    EXPECT_TRUE(log.Contains("orvex_cache.dat.gz1 does not deserialise", engine::LogLevel::Error));
    // Unlike a copy that cannot be opened, this one leaves its slot during the load and does not
    // wait for the next write.
    EXPECT_FALSE(fs::exists(Newest()));
    EXPECT_TRUE(fs::exists(Previous())) << "the intact copy is kept";
    const std::vector<fs::path> aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), broken) << "kept for inspection, not deleted";

    // A cut inside the content (a frame that is complete but whose cache is not).
    WriteGeneration(3);
    // The slot was empty when generation 3 was written, so generation 1 is still the previous
    // copy.
    Bytes content = *CacheFrame::Read(ReadBytes(Newest()));
    // The frame is built again after the cut, so its own checks pass and the damage is found only
    // when the cache is read.
    content.resize(content.size() - 10);
    WriteBytes(Newest(), CacheFrame::Build(content));
    EXPECT_EQ(LoadFresh(), 1);
}

TEST_F(CacheFilesTest, BothCopiesBrokenFallToThePackagedCache)
{
    // Serves only to produce the bytes of a shipped cache.
    ServerCache packaged;
    auto settings = std::make_shared<GameSettings>();
    settings->objectID = "settings";
    settings->gameID = "tazzaroll";
    settings->abGroup = "shipped";
    // Without this mark the document would be left out of the frame.
    settings->SetWriteToDisk();
    packaged.SetObject("settings", settings);
    WriteBytes(Resource("Configs/orvex_cache_serialized.bytes"), packaged.BuildCompressedFrame());

    // The copies fail in different ways, one with junk inside a proper frame and one with bytes
    // that are no frame, and neither may stop the search for a usable cache.
    WriteBytes(Newest(), CacheFrame::Build(Content("bad")));
    WriteBytes(Previous(), Bytes{1, 2, 3});
    RestartCache();
    cache->LoadCache();
    ASSERT_TRUE(cache->GetObject("settings"));
    EXPECT_EQ(std::dynamic_pointer_cast<GameSettings>(cache->GetObject("settings")->objectData)->abGroup,
              "shipped");
}

TEST_F(CacheFilesTest, AFrameLongerThanItsCacheReadsBack)
{
    Fill(*cache, 4);
    Bytes content = *CacheFrame::Read(cache->BuildCompressedFrame());
    // Zeros behind the end of the cache have to be ignored, not taken for damage.
    content.resize(content.size() + 4096, 0);
    WriteBytes(Newest(), CacheFrame::Build(content));
    EXPECT_EQ(LoadFresh(), 4);
}

// Every cut of a cache fails to read, and damaged bytes never take the reader out of bounds.
TEST_F(CacheFilesTest, DamagedContentIsRefusedWithoutHarm)
{
    // One saved request, so that the cuts and flips below reach that part of the format too.
    host.toSave = {Server::Request{}};
    Fill(*cache, 8);
    const Bytes content = *CacheFrame::Read(cache->BuildCompressedFrame());
    // The step grows with the length: the lengths 0 to 16 are all tried, from 16 on the step is 2,
    // and at 1600 it is 101. This covers the start closely without trying thousands of cuts.
    for (std::size_t length = 0; length < content.size(); length += 1 + length / 16)
    {
        const Bytes cut(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(CacheBinaryFormat::Deserialize(cut, *cache)) << "cut at " << length;
    }
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(11);
    // The result is ignored on purpose, since a flipped bit in a name or a number can still give a
    // readable cache. What matters is that reading ends without going out of bounds.
    for (int round = 0; round < 300; ++round)
    {
        Bytes damaged = content;
        for (int flips = 0; flips < 4; ++flips)
            damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        (void)CacheBinaryFormat::Deserialize(damaged, *cache);
    }
    // The same cache object has taken all the failed reads above and must still accept the whole
    // content.
    EXPECT_TRUE(CacheBinaryFormat::Deserialize(content, *cache));
}

TEST_F(CacheFilesTest, OlderFileFormsAreStillRead)
{
    Fill(*cache, 5);
    // The two older files hold the same cache, one inside its frame and one as bare content.
    const Bytes frame = cache->BuildCompressedFrame();
    const Bytes content = *CacheFrame::Read(frame);
    struct Form
    {
        const char* file;
        Bytes bytes;
    };
    for (const Form& form : {Form{"orvex_cache.dat.bz", frame}, Form{"orvex_cache.dat", content}})
    {
        SCOPED_TRACE(form.file);
        // The newer copies have to go first, or the load would take one of them.
        cache->NukeLocalCache();
        WriteBytes(Data() / form.file, form.bytes);
        EXPECT_EQ(LoadFresh(), 5);
        EXPECT_TRUE(cache->GetRequest("bank-request"));
    }

    // A broken older form gives way to the next one.
    cache->NukeLocalCache();
    // With both older files present, the framed one is tried first. Its content is junk, so it
    // leaves its place and the bare file is read.
    WriteBytes(Data() / "orvex_cache.dat.bz", CacheFrame::Build(Content("junk")));
    WriteBytes(Data() / "orvex_cache.dat", content);
    EXPECT_EQ(LoadFresh(), 5);
    EXPECT_FALSE(fs::exists(Data() / "orvex_cache.dat.bz"));
}

TEST_F(CacheFilesTest, TheJsonFormIsReadWhenNoBinaryCacheExists)
{
    // Mixes in entries that must be passed over without failing the load: an unknown object type,
    // a text in place of an object, and a number where the action should be text.
    const std::string json = R"({
        "cached_objects": {
            "bank1": {"object_type":"bank","object_id":"bank1","balances":{"coins":9}},
            "odd": {"object_type":"no_such_type"},
            "text": "not an object"},
        "cached_queue": {
            "q": {"method":"PUT","endpoint":"users","uri_object":"p1","action":7,"request_hash":"h",
                  "request_data":{"args":{"a":1},"time":1767225600001,"uri":"https://x/users/p1"}}},
        "cached_requests": {
            "bank-request": {"creation_time":1767225500000,"creation_key":null,"order":["bank1"],
                             "hit_ids":["bank1"],"helper_object_ids":[]}}})";
    // The queued request in the text states no offset, so it takes this one from the host.
    host.offset = 321;
    for (const bool asResource : {false, true})
    {
        SCOPED_TRACE(asResource ? "packaged text" : "data file");
        // The first round already queued a request; without this the second would count two.
        host.queued.clear();
        WriteText(asResource ? Resource("Configs/orvex_cache.json") : Data() / "orvex_cache.txt", json);
        EXPECT_EQ(LoadFresh(), 9);
        EXPECT_FALSE(cache->GetObject("odd"));
        EXPECT_FALSE(cache->GetObject("text"));
        ASSERT_EQ(host.queued.size(), 1u);
        const Server::Request& queued = host.queued[0];
        EXPECT_EQ(queued.method, "PUT");
        EXPECT_EQ(queued.uriObject, "p1");
        EXPECT_EQ(queued.action, "") << "a value that is not text reads as none";
        EXPECT_EQ(queued.utcOffset, 321);
        EXPECT_EQ(queued.requestData.args, Json(R"({"a":1})"));
        EXPECT_EQ(queued.requestData.time, 1767225600001);
        auto handler = cache->GetRequest("bank-request");
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->GetCreationTime(), 1767225500000);
        EXPECT_TRUE(handler->GetHit<Bank>("bank1"));
        // An answer read from the text is marked for the disk, although the text says nothing
        // about it.
        EXPECT_TRUE(handler->ShouldWriteToDisk());
        // Without the data file, the second round can only get its cache from the packaged text.
        fs::remove(Data() / "orvex_cache.txt");
    }

    // Valid JSON of the wrong kind: it is refused as a whole and the cache stays empty.
    WriteText(Resource("Configs/orvex_cache.json"), "[\"not an object\"]");
    EXPECT_EQ(LoadFresh(), -1);
    EXPECT_EQ(cache->CachedObjects().Size(), 0u);
}

TEST_F(CacheFilesTest, AFailedWriteKeepsTheCopiesAndIsReported)
{
    WriteGeneration(1);
    testsupport::LogCapture log;
    Fill(*cache, 2);
    // From here on the memory holds generation 2, but a write of it exceeds the size limit.
    AddOversized(*cache);
    cache->WriteOutSerializeCache(false);
    EXPECT_TRUE(log.Contains("Failed to serialize. Reason: ", engine::LogLevel::Error));
    ASSERT_EQ(host.nonFatals.size(), 1u);
    // Of the player id only the last four characters may appear; the ones before them become
    // stars.
    EXPECT_EQ(host.nonFatals[0].first,
              "WriteOutSerializeCache failed, vendorID: vendor-7, playerID: ****er-9");
    EXPECT_EQ(host.nonFatals[0].second, "WriteOutSerializeCache");
    EXPECT_EQ(LoadedGeneration(*cache), 2) << "the memory cache is unchanged";
    // The failed write must not have moved or replaced generation 1 on disk.
    EXPECT_EQ(LoadFresh(), 1);
}

TEST_F(CacheFilesTest, TheBackendClientsFailedWriteLogsThePlayerIdMasked)
{
    struct Case
    {
        std::string playerId;
        std::string shown;
    };
    // The id of 20 characters shows 16 stars and its last four. One of just four characters is
    // hidden altogether, since showing the last four would reveal all of it, and an empty id stays
    // empty.
    const std::vector<Case> cases = {
        {"5f3a9c2e-player-0042", "****************0042"},
        {"abcd", "****"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        Server server;
        server.Initialise(nullptr);
        if (!c.playerId.empty()) server.GetAuthPlayer().SaveAuth(c.playerId, "creation-key");
        // Makes the write below fail, which is what brings the player id into the log.
        AddOversized(*server.GetOwnedServerCache());
        testsupport::LogCapture log;
        server.WriteOutCache(false);
        EXPECT_TRUE(log.Contains("WriteOutSerializeCache failed, vendorID: ", engine::LogLevel::Error))
            << c.playerId;
        EXPECT_TRUE(log.Contains("playerID: " + c.shown, engine::LogLevel::Error)) << c.playerId;
        // An empty id would be found in any log text, so the check makes sense only for ids that
        // have a hidden part.
        if (c.playerId.size() > 4)
        {
            EXPECT_FALSE(log.Contains(c.playerId)) << c.playerId;
        }
        // Clears what a failed write may have left, so that the next case does not start with it.
        fs::remove_all(Data() / "orvex_cache.dat.gz1.tmp");
    }
}

TEST_F(CacheFilesTest, AThreadedWriteLandsOnceItsTaskHasRun)
{
    Fill(*cache, 6);
    cache->WriteOutSerializeCache(true);
    // A write that never lands then fails the test after 20 seconds and does not hang it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(Newest()) && std::chrono::steady_clock::now() < deadline)
    {
        // The routine advances only with the engine's steps, so waiting alone would not be enough.
        Step();
        std::this_thread::yield();
    }
    Step(2); // the routine resumes after the task has ended
    EXPECT_EQ(LoadFresh(), 6);
}

// A new version discards everything but the kept types and takes what the app ships.
TEST_F(CacheFilesTest, AVersionChangeKeepsOnlyTheKeptTypes)
{
    ServerCache packaged;
    auto shipped = std::make_shared<GameSettings>();
    shipped->objectID = "settings";
    shipped->gameID = "tazzaroll";
    shipped->SetWriteToDisk();
    packaged.SetObject("settings", shipped);
    WriteBytes(Resource("Configs/orvex_cache_serialized.bytes"), packaged.BuildCompressedFrame());

    WriteGeneration(1);
    RestartCache();
    // "settings" is not among the kept types, so the written settings go and the packaged ones
    // take their place. The bank is kept, and the player is dropped because the package has none.
    cache->CleanAndLoadCache({"base_inventory", "bank"}, {});
    std::vector<std::string> ids;
    for (const auto& [id, entry] : cache->CachedObjects())
        ids.push_back(id);
    // The order counts as well: the shipped object comes ahead of the kept one.
    EXPECT_EQ(ids, (std::vector<std::string>{"settings", "bank1"}));
    EXPECT_EQ(LoadedGeneration(*cache), 1);
    EXPECT_EQ(cache->RequestCache().Size(), 0u) << "the old answers are gone";
    EXPECT_TRUE(fs::exists(Newest()));

    EXPECT_EQ(LoadFresh(), 1) << "the result was written at once";
    EXPECT_TRUE(cache->GetObject("settings"));
    EXPECT_FALSE(cache->GetObject("p1"));
}

TEST_F(CacheFilesTest, AFreshInstallWritesThePackagedCacheAtOnce)
{
    ServerCache packaged;
    auto shipped = std::make_shared<Bank>();
    shipped->objectID = "starter";
    shipped->objectType = "bank";
    shipped->SetWriteToDisk();
    packaged.SetObject("starter", shipped);
    WriteBytes(Resource("Configs/orvex_cache_serialized.bytes"), packaged.BuildCompressedFrame());

    // There is no file on disk yet, so everything has to come from the package and the kept types
    // have nothing to act on.
    cache->CleanAndLoadCache({"base_inventory", "bank"}, {});
    EXPECT_TRUE(cache->GetObject("starter"));
    EXPECT_TRUE(fs::exists(Newest()));
    // The packaged cache itself is not a copy to keep, so just one slot is filled.
    EXPECT_FALSE(fs::exists(Previous()));
}

TEST_F(CacheFilesTest, AVersionChangeReadsTheIntactCopyWhenTheNewestDoesNotDeserialise)
{
    WriteGeneration(1);
    WriteGeneration(2);
    // The frame opens but its content does not deserialise, so the version change has to fall back
    // the same way as a normal load.
    WriteBytes(Newest(), CacheFrame::Build(Content("broken")));
    RestartCache();
    cache->CleanAndLoadCache({"bank"}, {});
    // The bank is of a kept type and comes from the previous copy; were that not read, there would
    // be no bank and the result would be -1.
    EXPECT_EQ(LoadedGeneration(*cache), 1);
}

TEST_F(CacheFilesTest, FrozenModePatchesTheCacheWithThePackagedDiffs)
{
    // The entry for "p1" names a single field and changes an existing object, while "new1" creates
    // one. The unknown type and the empty id must not stop the others from being applied.
    WriteText(Resource("Configs/Diffs/1.0.1.0.json"), R"({"cached_objects":{
        "p1":{"country":"FR"},
        "new1":{"object_type":"bank","object_id":"new1"},
        "odd":{"object_type":"no_such_type"},
        "":{"object_type":"bank"}}})");
    WriteText(Resource("Configs/Diffs/1.0.2.json"),
              R"({"cached_objects":{"bank1":{"balances":{"gems":5}}}})");

    // The last name has no file in the package and has to be passed over.
    const std::vector<std::string> diffs = {"1.0.1.0", "1.0.2", "1.0.1.5"};
    WriteGeneration(1);
    host.frozen = true;
    RestartCache();
    // Only "bank" is listed as kept, yet the player and its answer survive, since the list has no
    // effect in frozen mode.
    cache->CleanAndLoadCache({"bank"}, diffs);
    auto player = std::dynamic_pointer_cast<Player>(cache->GetObject("p1")->objectData);
    EXPECT_EQ(player->country, "FR");
    EXPECT_EQ(player->status, "active") << "fields the diff does not name are kept";
    EXPECT_TRUE(cache->GetObject("new1"));
    EXPECT_FALSE(cache->GetObject("odd"));
    auto bank = std::dynamic_pointer_cast<Bank>(cache->GetObject("bank1")->objectData);
    // The nested table is merged, not replaced: the coin from the file stays and the gems from the
    // diff are added.
    EXPECT_EQ(bank->balances, (std::map<std::string, std::int32_t, std::less<>>{{"coins", 1}, {"gems", 5}}));
    EXPECT_TRUE(cache->GetRequest("player-request")) << "frozen mode discards nothing";

    // A plain load outside frozen mode gets no diffs, so "new1" can only come from the file
    // written above.
    host.frozen = false;
    RestartCache();
    cache->LoadCache();
    EXPECT_TRUE(cache->GetObject("new1")) << "the patched cache was written";
}

} // namespace
