// A full headless boot to the active main scene on the simulated clock, in process and as the
// built program (`--seconds 0`), on a profile that has booted once (a later boot).
#include "app/GameApp.h"
#include "bench/ScratchDir.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// A fresh profile of this run, booted once, removed at exit.
std::filesystem::path Profile()
{
    static bench::ScratchDir dir{"boot-bench"};
    static const bool booted = []
    {
        // Each boot sums itself up at info level; the figures are what matters here.
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        tazzaroll::app::RunOptions first;
        first.dataDirectory = dir.path().string();
        return tazzaroll::app::Run(first) == 0;
    }();
    (void)booted;
    return dir.path();
}

void BM_BootInProcess(benchmark::State& state)
{
    tazzaroll::app::RunOptions options;
    options.dataDirectory = Profile().string();
    for (auto _ : state)
        if (tazzaroll::app::Run(options) != 0) state.SkipWithError("boot failed");
}
BENCHMARK(BM_BootInProcess)->Unit(benchmark::kMillisecond);

void BM_BootProcess(benchmark::State& state)
{
    const std::string command = std::string(TAZZAROLL_APP_BINARY) + " --headless --seconds 0 --data-dir " +
                                Profile().string() + " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("boot failed");
}
BENCHMARK(BM_BootProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
