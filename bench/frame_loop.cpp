// Frame cost of the engine loop: behaviour updates and routine steps.
#include "engine/core/Engine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
// Minimal per-frame work, so the measured cost is mostly the engine's dispatch to Update.
class Counter : public engine::Behaviour
{
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Every benchmark here builds its own engine on this one folder.
engine::EngineOptions BenchOptions()
{
    engine::EngineOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "tazzaroll-bench-frame";
    return options;
}

void BM_BehaviourUpdates(benchmark::State& state)
{
    engine::Engine engine(BenchOptions());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("b")->AddComponent<Counter>();
    // One untimed frame first, so work done only in a behaviour's first frame stays out of the
    // measurement.
    engine.Tick(0.016f);
    for (auto _ : state)
        engine.Tick(0.016f);
    // The total number of updates, divided by elapsed time and inverted, gives time per update:
    // 1000 behaviours in a 2 µs frame show as 2 ns. The frame's fixed cost is included;
    // BM_EmptyFrame shows how large it is.
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BehaviourUpdates)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Runs for ever, one step per resume; without the yield the first resume would never return. The
// coroutine keeps the reference, so the counter must outlive the last resume.
engine::Routine Spin(int& steps)
{
    for (;;)
    {
        ++steps;
        co_yield nullptr;
    }
}

void BM_RoutineSteps(benchmark::State& state)
{
    engine::Engine engine(BenchOptions());
    const int count = static_cast<int>(state.range(0));
    // Hosts that do nothing per frame, so the frame cost is the routines'.
    auto* host = engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
    int steps = 0;
    for (int i = 0; i < count; ++i)
        host->StartCoroutine(Spin(steps));
    engine.Tick(0.016f);
    for (auto _ : state)
        engine.Tick(0.016f);
    state.counters["ns_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineSteps)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state)
{
    engine::Engine engine(BenchOptions());
    for (auto _ : state)
        engine.Tick(0.016f);
}
BENCHMARK(BM_EmptyFrame);
} // namespace

BENCHMARK_MAIN();
