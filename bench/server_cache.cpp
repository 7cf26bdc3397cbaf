// The backend cache files: writing and reading a cache that holds a ~1 MB settings document and
// 1,000 small inventory documents, beside plain zlib (gzip) compression and decompression of the
// same serialised bytes. Bytes per second count the serialised cache, so the MB/s of a cache
// operation and of zlib alone compare directly; their ratio is the cache's own overhead. A write
// also flushes the new copy and its folder to the disk, which the in-memory frame leaves out.
#include "core/json/JsonSerializer.h"
#include "engine/core/Engine.h"
#include "server/QueueItem.h"
#include "server/cache/CacheFrame.h"
#include "server/cache/ServerCache.h"
#include "server/documents/FrameworkObjectTypes.h"
#include "server/json/JSON.h"

#include "bench/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;
using VTCore::Variant;
using VTCore::VariantTable;
using VTServer::CacheFrame;
using VTServer::ServerCache;

constexpr std::size_t SETTINGS_BYTES = 1024 * 1024;
constexpr int SMALL_DOCUMENTS = 1000;

// Every text inside value gets the suffix, so that copies do not compress to nothing.
void Vary(Variant& value, const std::string& suffix)
{
    if (std::string* text = value.TryGetString()) *text += suffix;
    if (Variant::List* list = value.TryGetList())
        for (Variant& element : *list)
            Vary(element, suffix);
    if (VariantTable* table = value.TryGetTable())
        for (const auto& [key, element] : *table)
            Vary(*table->Find(key), suffix);
}

// The test settings document (~100 KB), its largest lists grown until its JSON text is 1 MB.
VariantTable SettingsDocument()
{
    std::ifstream file(TAZZAROLL_TEST_DATA_DIR "/game_settings.json", std::ios::binary);
    if (!file) throw std::runtime_error("game_settings.json not found");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    VariantTable document = VTCore::JsonSerializer::JsonDecode(text).AsTable();
    document.Set("object_type", Variant("game"));
    document.Set("object_id", Variant("settings"));
    document.Set("gameID", Variant("tazzaroll"));

    Variant::List* lists[] = {
        document.Find("analyticsSampling")->Find("samplingLists")->TryGetList(),
        document.Find("adSettings")->Find("interstitialLocationSettings")->TryGetList(),
    };
    const Variant::List originals[] = {*lists[0], *lists[1]};
    for (int copy = 1; VTServer::JSON::JsonEncode(Variant(document))->size() < SETTINGS_BYTES; ++copy)
        for (int i = 0; i < 2; ++i)
            for (Variant element : originals[i])
            {
                Vary(element, "_" + std::to_string(copy));
                lists[i]->push_back(std::move(element));
            }
    return document;
}

VariantTable SmallDocuments()
{
    VariantTable hits;
    Variant::List order;
    for (int i = 0; i < SMALL_DOCUMENTS; ++i)
    {
        const std::string id = "item" + std::to_string(i);
        hits.Set(id, Variant(VariantTable{
                         {"object_type", "inventory_item"},
                         {"object_id", Variant(id)},
                         {"updated_on", Variant(std::int64_t{1767225600000} + i)},
                         {"name", Variant("Cup sleeve " + std::to_string(i))},
                         {"description", Variant("A sleeve for hot cups, pattern " + std::to_string(i % 37))},
                         {"consumable", Variant(i % 2 == 0)},
                         {"client_id", Variant("sleeve_" + std::to_string(i))},
                         {"max_quantity", Variant(i % 50)}}));
        order.emplace_back(id);
    }
    return VariantTable{{"hits", Variant(std::move(hits))}, {"order", Variant(std::move(order))}};
}

// One engine on a scratch data folder, and the cache with its serialised form written once.
struct Fixture
{
    Fixture()
    {
        engine::EngineOptions options;
        options.dataDirectory = data.path() / "data";
        options.resourcesDirectory = data.path() / "no-resources";
        engine = std::make_unique<engine::Engine>(options);
        VTServer::FrameworkObjectTypes::Register();

        cache = std::make_unique<ServerCache>();
        VTServer::QueueItem request;
        request.request.cacheToDisk = true;
        request.cacheKey = "settings";
        if (!cache->BuildObjectHandler(VariantTable{{"settings", Variant(SettingsDocument())}}, request))
            throw std::runtime_error("settings answer refused");
        request.cacheKey = "items";
        if (!cache->BuildObjectHandler(SmallDocuments(), request))
            throw std::runtime_error("items answer refused");
        cache->WriteOutSerializeCache(false);
        if (!fs::exists(options.dataDirectory / "orvex_cache.dat.gz1"))
            throw std::runtime_error("cache write failed");

        frame = cache->BuildCompressedFrame();
        serialized = *CacheFrame::Read(frame);
        compressed = CacheFrame::Compress(serialized);
    }

    bench::ScratchDir data{"cache-bench"};
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ServerCache> cache;
    std::vector<std::uint8_t> frame;
    std::vector<std::uint8_t> serialized;
    std::vector<std::uint8_t> compressed;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void Report(benchmark::State& state, const Fixture& fixture)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.serialized.size()));
    state.counters["serialised_MB"] = static_cast<double>(fixture.serialized.size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = static_cast<double>(fixture.frame.size()) / (1024.0 * 1024.0);
}

// The whole write: serialising every document, compressing, writing the new copy to disk,
// flushing it and rotating the copies.
void BM_CacheWrite(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        fixture.cache->WriteOutSerializeCache(false);
    Report(state, fixture);
}

// The same without the disk: serialising every document and compressing, in memory.
void BM_CacheFrame(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.cache->BuildCompressedFrame());
    Report(state, fixture);
}

void BM_ZlibCompress(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(CacheFrame::Compress(fixture.serialized));
    Report(state, fixture);
}

// The read at startup: the file, decompression, and every document parsed back into its class.
void BM_CacheRead(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
    {
        ServerCache loaded;
        loaded.LoadCache();
        if (loaded.CachedObjects().Size() != SMALL_DOCUMENTS + 1) state.SkipWithError("cache not read back");
    }
    Report(state, fixture);
}

void BM_ZlibDecompress(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(CacheFrame::Read(fixture.frame));
    Report(state, fixture);
}

BENCHMARK(BM_CacheWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CacheFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CacheRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibDecompress)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
