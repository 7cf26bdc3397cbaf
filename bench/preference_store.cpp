/*
 * Times the two disk paths of the preference store: saving 1,000 changed keys, and opening a file
 * that holds them. Both benchmarks fill the store through one helper, whose generation number
 * alters every value but no key name. Each scratch folder is declared before the stores in it, so
 * a store is destroyed before its folder.
 */
#include "engine/storage/PreferenceStore.h"

#include "bench/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
namespace fs = std::filesystem;
constexpr int kKeys = 1000;

// Player state as the game keeps it: a mix of counters, amounts and JSON-ish text.
void Fill(engine::PreferenceStore& store, int generation)
{
    for (int i = 0; i < kKeys; ++i)
    {
        const std::string key = "Station Level" + std::to_string(i) + " Level 3";
        // 334 integers, 333 floats and 333 strings.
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
    bench::ScratchDir dir{"prefs-bench"};
    engine::PreferenceStore store(dir.path() / "prefs.db");
    // Generation 0 is saved untimed, so the timed saves, from generation 1 on, change existing
    // keys and add none.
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
    // The block destroys the writing store before the timed loop opens the file.
    bench::ScratchDir dir{"prefs-bench"};
    {
        engine::PreferenceStore store(dir.path() / "prefs.db");
        Fill(store, 0);
        store.Save();
    }
    for (auto _ : state)
    {
        engine::PreferenceStore store(dir.path() / "prefs.db");
        benchmark::DoNotOptimize(store.GetInt("Station Level0 Level 3"));
        // 999 is the last key Fill writes.
        if (!store.HasKey("Station Level999 Level 3")) state.SkipWithError("file did not load whole");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Load1000KeyFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
