// Save-store costs of one bucket holding 1,000 mixed values: SaveToDisk (encode, pack, hand to the
// preference store), Save (the same plus the flush to disk) and loading, each beside the bare
// JSON + gzip + Base64 steps that the persisted form needs, so the store's own share shows.
#include "core/crypto/Compression.h"
#include "core/json/JsonSerializer.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketAnalyticsProviderLocalStorage.h"
#include "core/utils/Application.h"
#include "engine/storage/PreferenceStore.h"

#include "bench/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
namespace fs = std::filesystem;
using VTCore::BucketAnalyticsProviderLocalStorage;
using VTCore::Compression;
using VTCore::JsonSerializer;
using VTCore::SaveDataManager;
using VTCore::Variant;
using VTCore::VariantTable;

constexpr int VALUES = 1000;
const std::string KEY = BucketAnalyticsProviderLocalStorage::ITEM_JSON;

// A store over a scratch preference file whose bucket holds 1,000 values of every kind.
struct Fixture
{
    // The manager is given no store, so this one must be made current before Initialise and the
    // first save.
    Fixture() : store(dir.path() / "prefs.db")
    {
        engine::PreferenceStore::SetCurrent(&store);
        save.Initialise(nullptr);
        for (int i = 0; i < VALUES; ++i)
        {
            const std::string sub = std::to_string(i);
            switch (i % 5)
            {
            case 0:
                save.SetInt(KEY, sub, i * 7919);
                break;
            case 1:
                save.SetFloat(KEY, sub, static_cast<float>(i) * 0.37f);
                break;
            case 2:
                save.SetLong(KEY, sub, (std::int64_t(1) << 40) + i);
                break;
            case 3:
                save.SetBool(KEY, sub, i % 2 == 0);
                break;
            default:
                save.SetString(KEY, sub,
                               R"({"event":"level_up", "level":)" + sub + R"(, "note":"caf\u00e9"})");
            }
        }
        save.Save();
        // As after a boot: the table as the reader builds it.
        save.GetBucketForKey(KEY)->LoadFromDisk();
    }
    // Clears the global pointer before the store member it refers to is destroyed.
    ~Fixture() { engine::PreferenceStore::SetCurrent(nullptr); }

    const VariantTable& Table() const { return save.GetBucketForKey(KEY)->GetData(); }

    // Declaration order matters: store opens its file inside dir, and destruction runs in reverse,
    // so save goes first, then store, then the folder.
    bench::ScratchDir dir{"save-bench"};
    engine::PreferenceStore store;
    SaveDataManager save;
};

// What the persisted form needs and nothing else: the table's JSON, gzip + Base64, the wrapper's JSON.
std::string EncodeSteps(const Variant& table)
{
    const std::string inner = *JsonSerializer::JsonEncode(table);
    VariantTable outer;
    outer.Set("version", Variant(VTCore::Application::GetApplicationVersion()));
    outer.Set("compressed", Variant(true));
    // The packed table becomes a single string value, so the second encode handles just three
    // entries, one of them long.
    outer.Set("data", Variant(Compression::CompressStringGZip(inner)));
    return *JsonSerializer::JsonEncode(Variant(std::move(outer)));
}

// Undoes EncodeSteps in reverse: parses the wrapper, unpacks its "data" text and parses the JSON
// inside. The wrapper's other two entries are not consulted.
Variant DecodeSteps(const std::string& text)
{
    bool parsed = false;
    const Variant outer = JsonSerializer::JsonDecode(text, parsed);
    return JsonSerializer::JsonDecode(*Compression::DecompressStringGZip(outer["data"].AsString()), parsed);
}

void BM_EncodeStepsAlone(benchmark::State& state)
{
    Fixture fixture;
    // Prepared before the loop, so only the encoding steps are timed.
    const Variant table(fixture.Table());
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeSteps(table));
}
BENCHMARK(BM_EncodeStepsAlone)->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk(benchmark::State& state)
{
    Fixture fixture;
    // The fixture stores 0 under "0" (0 * 7919), and the pre-increment writes 1, 2, 3 and so on,
    // so every pass really changes the value.
    int i = 0;
    for (auto _ : state)
    {
        fixture.save.SetInt(KEY, "0", ++i); // one change makes the bucket dirty
        fixture.save.SaveToDisk();
    }
    // Taken after the loop, so they cost no measured time. The first is the length of the wrapped,
    // compressed text now in the preference store, the second that of the same table as plain
    // JSON; together they show what compression saves.
    state.counters["persisted_bytes"] =
        static_cast<double>(fixture.store.GetString(BucketAnalyticsProviderLocalStorage::BUCKET_KEY).size());
    state.counters["json_bytes"] =
        static_cast<double>(JsonSerializer::JsonEncode(Variant(fixture.Table()))->size());
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

// Makes the same change per pass as BM_SaveToDisk, so the difference between the two is the cost
// of the flush.
void BM_Save(benchmark::State& state)
{
    Fixture fixture;
    int i = 0;
    for (auto _ : state)
    {
        fixture.save.SetInt(KEY, "0", ++i);
        fixture.save.Save();
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_DecodeStepsAlone(benchmark::State& state)
{
    Fixture fixture;
    // The text that the fixture's own Save produced, fetched once so that the lookup is not timed.
    const std::string text = fixture.store.GetString(BucketAnalyticsProviderLocalStorage::BUCKET_KEY);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeSteps(text));
}
BENCHMARK(BM_DecodeStepsAlone)->Unit(benchmark::kMicrosecond);

void BM_LoadFromDisk(benchmark::State& state)
{
    Fixture fixture;
    VTCore::BucketBase& bucket = *fixture.save.GetBucketForKey(KEY);
    for (auto _ : state)
    {
        bucket.LoadFromDisk();
        benchmark::DoNotOptimize(bucket.GetData().Size());
    }
    // A load that dropped entries would look fast, so the count is checked, once and outside the
    // timed loop.
    if (bucket.GetData().Size() != VALUES) state.SkipWithError("the bucket did not load whole");
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMicrosecond);

// The store and the bare steps timed alternately, sample by sample, so that a busy machine slows both
// alike; the counters give the medians and the store's share over the steps.
template <typename Store, typename Steps>
void Alternate(benchmark::State& state, Store&& store, Steps&& steps)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> storeUs;
    std::vector<double> stepsUs;
    for (auto _ : state)
    {
        // The middle reading ends the first span and starts the second, so nothing falls between
        // them. Storing the samples comes after the last reading and stays out of both spans. The
        // time the library itself reports covers both halves together; the counters hold the
        // separate results.
        auto start = Clock::now();
        store();
        auto middle = Clock::now();
        steps();
        auto end = Clock::now();
        storeUs.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
        stepsUs.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    }
    // Needs at least one sample. It reorders the vector, which is harmless as the samples' order
    // is not used again. For an even count it takes the upper middle value: 4, 1, 3, 2 gives index
    // 2, which is 3. A median keeps a few slow passes from shifting the result as they would a
    // mean.
    auto median = [](std::vector<double>& values)
    {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    const double storeMedian = median(storeUs);
    const double stepsMedian = median(stepsUs);
    state.counters["store_us"] = storeMedian;
    state.counters["steps_us"] = stepsMedian;
    // Relative to the bare steps: 120 µs against 100 µs gives 20. It is negative when the store's
    // median is the lower one.
    state.counters["overhead_pct"] = 100.0 * (storeMedian - stepsMedian) / stepsMedian;
}

void BM_SaveToDiskBesideSteps(benchmark::State& state)
{
    Fixture fixture;
    const Variant table(fixture.Table());
    int i = 0;
    Alternate(
        state,
        [&]
        {
            // The change belongs to the store's timed half, because without it the bucket would
            // not be dirty and there would be nothing to save.
            fixture.save.SetInt(KEY, "0", ++i);
            fixture.save.SaveToDisk();
        },
        [&] { benchmark::DoNotOptimize(EncodeSteps(table)); });
}
BENCHMARK(BM_SaveToDiskBesideSteps)->Unit(benchmark::kMicrosecond);

void BM_LoadFromDiskBesideSteps(benchmark::State& state)
{
    Fixture fixture;
    VTCore::BucketBase& bucket = *fixture.save.GetBucketForKey(KEY);
    // Nothing is saved during the loop, so this stays the same persisted text that the bucket
    // loads, and both halves decode equal input.
    const std::string text = fixture.store.GetString(BucketAnalyticsProviderLocalStorage::BUCKET_KEY);
    Alternate(
        state, [&] { bucket.LoadFromDisk(); }, [&] { benchmark::DoNotOptimize(DecodeSteps(text)); });
}
BENCHMARK(BM_LoadFromDiskBesideSteps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
