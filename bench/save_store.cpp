// Save-store costs of one bucket holding 1,000 mixed values: SaveToDisk (encode, pack, hand to the
// preference store), Save (the same plus the flush to disk) and loading, each beside the bare
// JSON + gzip + Base64 steps that the persisted form needs, so the store's own share shows.
#include "core/crypto/Compression.h"
#include "core/json/JsonSerializer.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketAnalyticsProviderLocalStorage.h"
#include "core/utils/Application.h"
#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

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

class ScratchDir
{
public:
    ScratchDir()
    {
        std::string pattern = (fs::temp_directory_path() / "save-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch directory");
        m_dir = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path File() const { return m_dir / "prefs.db"; }

private:
    fs::path m_dir;
};

// A store over a scratch preference file whose bucket holds 1,000 values of every kind.
struct Fixture
{
    Fixture() : store(dir.File())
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
    }
    ~Fixture() { engine::PreferenceStore::SetCurrent(nullptr); }

    const VariantTable& Table() const { return save.GetBucketForKey(KEY)->GetData(); }

    ScratchDir dir;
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
    outer.Set("data", Variant(Compression::CompressStringGZip(inner)));
    return *JsonSerializer::JsonEncode(Variant(std::move(outer)));
}

Variant DecodeSteps(const std::string& text)
{
    const Variant outer = JsonSerializer::JsonDecode(text);
    return JsonSerializer::JsonDecode(*Compression::DecompressStringGZip(outer["data"].AsString()));
}

void BM_EncodeStepsAlone(benchmark::State& state)
{
    Fixture fixture;
    const Variant table(fixture.Table());
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeSteps(table));
}
BENCHMARK(BM_EncodeStepsAlone)->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk(benchmark::State& state)
{
    Fixture fixture;
    int i = 0;
    for (auto _ : state)
    {
        fixture.save.SetInt(KEY, "0", ++i); // one change makes the bucket dirty
        fixture.save.SaveToDisk();
    }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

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
    if (bucket.GetData().Size() != VALUES) state.SkipWithError("the bucket did not load whole");
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
