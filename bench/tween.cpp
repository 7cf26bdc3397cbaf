// Cost of tween steps: many tweens running at once, through the engine's tweening package and
// through the framework's routine tweens on the shared routine host.
#include "engine/packages/tweening/Tween.h"
#include "core/behaviour/CoroutineHelper.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "services/routines/CoroutineUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace
{
using VTGameCore::CoroutineUtils;

constexpr float kFrame = 1.f / 60.f;

engine::EngineOptions BenchOptions()
{
    engine::EngineOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "tazzaroll-bench-tween";
    return options;
}

std::vector<engine::Transform*> Movers(int count)
{
    std::vector<engine::Transform*> movers;
    movers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        movers.push_back(engine::GameObject::Create("mover")->transform());
    return movers;
}

// A frame with `count` MoveTo tweens in progress; the tweens last far longer than the run.
void BM_MoveToSteps(benchmark::State& state)
{
    engine::Engine engine(BenchOptions());
    const int count = static_cast<int>(state.range(0));
    const bool eased = state.range(1) != 0;
    auto* host = VTCore::CoroutineHelper::Instance();
    engine.Tick(kFrame);
    for (engine::Transform* mover : Movers(count))
        host->Run(CoroutineUtils::MoveTo(mover, engine::Vector3(0, 0, 0), engine::Vector3(10, 5, 0), 1e9f,
                                         eased ? VTGameCore::VTEase::Type::IN_OUT_CUBIC
                                               : VTGameCore::VTEase::Type::LINEAR));
    engine.Tick(kFrame);
    for (auto _ : state)
        engine.Tick(kFrame);
    state.counters["ns_per_tween_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveToSteps)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

// A frame with `count` tweens of the tweening package in progress (position tweens, eased or
// linear); the tweens last far longer than the run.
void BM_PackageTweenSteps(benchmark::State& state)
{
    engine::Engine engine(BenchOptions());
    const int count = static_cast<int>(state.range(0));
    const bool eased = state.range(1) != 0;
    engine.Tick(kFrame);
    for (engine::Transform* mover : Movers(count))
        engine::Tweens::Position(mover, engine::Vector3(10, 5, 0), 1e9f)
            .SetEase(eased ? engine::Ease::InOutCubic : engine::Ease::Linear);
    engine.Tick(kFrame);
    for (auto _ : state)
        engine.Tick(kFrame);
    state.counters["ns_per_tween_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PackageTweenSteps)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

// The same scene without tweens: what a frame costs before any tween steps.
void BM_FrameWithoutTweens(benchmark::State& state)
{
    engine::Engine engine(BenchOptions());
    VTCore::CoroutineHelper::Instance();
    Movers(static_cast<int>(state.range(0)));
    engine.Tick(kFrame);
    for (auto _ : state)
        engine.Tick(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
