#include "bench/ScratchDir.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "market/MutationHistoryManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

using VTMarket::Market::MutationHistoryManager;
using ObjectType = MutationHistoryManager::ObjectType;
constexpr int kEntriesPerFrame = 100;

// An engine on a scratch profile and a started log; no backend client, so sends go nowhere.
struct Fixture
{
    bench::ScratchDir dir{"mutation-log-bench"};
    std::unique_ptr<engine::Engine> engine;
    MutationHistoryManager log;

    Fixture()
    {
        engine::EngineOptions options;
        options.dataDirectory = dir.path();
        engine = std::make_unique<engine::Engine>(options);
        log.Initialise();
    }
    // Acknowledges everything so that the log stays the size a player's log has.
    void Acknowledge() { log.ClearQueue(log.GetCurrentMutationIndex() - 1); }
};

// A new entry each time: an inventory grant, which never merges.
void BM_AddMutationNewEntry(benchmark::State& state)
{
    Fixture fixture;
    int added = 0;
    for (auto _ : state)
    {
        fixture.log.AddMutation(ObjectType::INVENTORY, MutationHistoryManager::TYPE_TRANSACTION, "hat", 1,
                                std::nullopt);
        if (++added % kEntriesPerFrame == 0)
        {
            state.PauseTiming();
            fixture.Acknowledge();
            fixture.engine->Tick(1.f / 60.f);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddMutationNewEntry)->Unit(benchmark::kMicrosecond);

// Coin grants merged into one entry, rewritten each time; every 100 a spend ends the entry, as a
// send decision does in play, so its description stays the length a player's has.
void BM_AddMutationMerged(benchmark::State& state)
{
    Fixture fixture;
    // Past the first entry's send decision, the next grants merge.
    fixture.log.AddMutation(ObjectType::BANK, MutationHistoryManager::TYPE_TRANSACTION, "coin", 1,
                            std::nullopt);
    fixture.log.AddMutation(ObjectType::BANK, MutationHistoryManager::TYPE_TRANSACTION, "coin", 1,
                            std::nullopt);
    int added = 0;
    for (auto _ : state)
    {
        fixture.log.AddMutation(ObjectType::BANK, MutationHistoryManager::TYPE_TRANSACTION, "coin", 1,
                                std::nullopt);
        if (++added % kEntriesPerFrame == 0)
        {
            state.PauseTiming();
            fixture.log.AddMutation(ObjectType::BANK, MutationHistoryManager::TYPE_TRANSACTION, "coin", -1,
                                    std::nullopt);
            fixture.Acknowledge();
            fixture.log.AddMutation(ObjectType::BANK, MutationHistoryManager::TYPE_TRANSACTION, "coin", 1,
                                    std::nullopt);
            fixture.engine->Tick(1.f / 60.f);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddMutationMerged)->Unit(benchmark::kMicrosecond);

// The end-of-frame save of a frame that made 100 new entries.
void BM_FrameSaveAfter100NewEntries(benchmark::State& state)
{
    Fixture fixture;
    fixture.engine->Tick(1.f / 60.f);
    for (auto _ : state)
    {
        state.PauseTiming();
        fixture.Acknowledge();
        fixture.engine->Tick(1.f / 60.f);
        for (int i = 0; i < kEntriesPerFrame; ++i)
            fixture.log.AddMutation(ObjectType::INVENTORY, MutationHistoryManager::TYPE_TRANSACTION,
                                    "item" + std::to_string(i), 1, std::nullopt);
        state.ResumeTiming();
        fixture.engine->Tick(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * kEntriesPerFrame);
}
BENCHMARK(BM_FrameSaveAfter100NewEntries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
