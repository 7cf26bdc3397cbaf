// Cost of the spline queries a conveyor runs per carrier and frame: projecting a point onto a
// 64-point closed spline, and travelling along it by a distance.
#include "ScratchDir.h"
#include "engine/core/Engine.h"
#include "engine/packages/splines/Spline.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Each benchmark constructs its Engine before calling this. The returned pointer is not the
// caller's to delete.
engine::Spline* Loop(int points)
{
    auto* spline = engine::GameObject::Create("loop")->AddComponent<engine::Spline>();
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < points; ++i)
    {
        // Dividing by the count, not by the count minus one, leaves the last of 64 points at 63/64
        // of a turn. The closed flag joins it to the first, so no point is doubled.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        // The radius swings between 8.5 and 11.5, five times per turn.
        const float r = 10.f + 1.5f * std::sin(5.f * a); // a wavy ring, not a circle
        positions.emplace_back(r * std::cos(a), 0.f, r * std::sin(a));
    }
    spline->SetType(engine::SplineType::CatmullRom);
    spline->SetClosed(true);
    spline->SetPoints(positions);
    spline->length(); // sampled before timing
    return spline;
}

engine::EngineOptions Options(const bench::ScratchDir& dir)
{
    engine::EngineOptions options;
    options.dataDirectory = dir.path();
    return options;
}

void BM_ProjectOnto64PointLoop(benchmark::State& state)
{
    bench::ScratchDir dir("tazzaroll-bench-splines");
    // The directory object is declared before the engine, so it is destroyed after the engine that
    // was given its path.
    engine::Engine engine(Options(dir));
    engine::Spline* spline = Loop(64);
    // Points beside the ring, where carriers with an offset sit.
    std::vector<engine::Vector3> queries;
    for (int i = 0; i < 256; ++i)
    {
        // Each query lies 0.1715 radians past the previous one, about 1.75 spline points, so the
        // 256 queries make nearly seven laps and neighbouring queries fall on different stretches
        // of the curve.
        const float a = 0.0245f * static_cast<float>(i * 7);
        queries.emplace_back(11.f * std::cos(a), 0.1f, 11.f * std::sin(a));
    }
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(spline->Project(queries[next]));
        next = (next + 1) % queries.size();
    }
}
BENCHMARK(BM_ProjectOnto64PointLoop)->Unit(benchmark::kNanosecond);

void BM_TravelByDistance(benchmark::State& state)
{
    bench::ScratchDir dir("tazzaroll-bench-splines");
    engine::Engine engine(Options(dir));
    engine::Spline* spline = Loop(64);
    double percent = 0.1;
    for (auto _ : state)
    {
        const engine::SplineTravel travel = spline->Travel(percent, 0.37f);
        // Each trip starts where the last one ended. Going back to 0 at the end keeps the loop
        // measuring real travel instead of staying at the end of the spline.
        percent = travel.percent >= 1.0 ? 0.0 : travel.percent;
        benchmark::DoNotOptimize(percent);
    }
}
BENCHMARK(BM_TravelByDistance)->Unit(benchmark::kNanosecond);

void BM_EvaluateAtPercent(benchmark::State& state)
{
    bench::ScratchDir dir("tazzaroll-bench-splines");
    engine::Engine engine(Options(dir));
    engine::Spline* spline = Loop(64);
    double percent = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(spline->Evaluate(percent));
        percent += 0.0013;
        // Subtracting 1 keeps the overshoot: after 770 steps 1.001 becomes 0.001, so the next lap
        // samples slightly shifted positions.
        if (percent > 1) percent -= 1;
    }
}
BENCHMARK(BM_EvaluateAtPercent)->Unit(benchmark::kNanosecond);
} // namespace

BENCHMARK_MAIN();
