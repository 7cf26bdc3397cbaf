#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
constexpr int kKeys = 1000;

// A scratch directory on the same disk as the data directory would be, removed afterwards.
class ScratchDir
{
public:
    ScratchDir()
    {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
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

// Player state as the game keeps it: a mix of counters, amounts and JSON-ish text.
void Fill(engine::PreferenceStore& store, int generation)
{
    for (int i = 0; i < kKeys; ++i)
    {
        const std::string key = "Station Level" + std::to_string(i) + " Level 3";
        switch (i % 3)
        {
        case 0:
            store.SetInt(key, generation + i);
            break;
        case 1:
            store.SetFloat(key, static_cast<float>(generation) * 1.5f + static_cast<float>(i));
            break;
        default:
            store.SetString(key, "{\"v\":" + std::to_string(generation) + ", \"n\":\"entry " +
                                     std::to_string(i) + "\"}");
        }
    }
}

void BM_Save1000ChangedKeys(benchmark::State& state)
{
    ScratchDir dir;
    engine::PreferenceStore store(dir.File());
    Fill(store, 0);
    store.Save();
    int generation = 1;
    for (auto _ : state)
    {
        state.PauseTiming();
        Fill(store, generation++);
        state.ResumeTiming();
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Save1000ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_Load1000KeyFile(benchmark::State& state)
{
    ScratchDir dir;
    {
        engine::PreferenceStore store(dir.File());
        Fill(store, 0);
        store.Save();
    }
    for (auto _ : state)
    {
        engine::PreferenceStore store(dir.File());
        benchmark::DoNotOptimize(store.GetInt("Station Level0 Level 3"));
        if (!store.HasKey("Station Level999 Level 3")) state.SkipWithError("file did not load whole");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Load1000KeyFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
