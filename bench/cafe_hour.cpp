// One simulated hour of café 0 from a fresh profile: the whole game booted offline and played by
// the tests' scripted player (belt taps and holds, purchases, upgrades, windows and rewards) at
// 30 frames a second, as the end-to-end play test does.
#include "app/BootScene.h"
#include "bench/ScratchDir.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float DT = 1.f / 30.f;
constexpr double HOUR = 3600.0;

void BM_CafeHourOfPlay(benchmark::State& state)
{
    // Each sale and purchase is logged at info level; the figures are what matters here.
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (auto _ : state)
    {
        state.PauseTiming();
        bench::ScratchDir scratch("tazzaroll-bench-hour");
        engine::ManualClock clock;
        engine::Clock::SetCurrent(&clock);
        {
            engine::EngineOptions options;
            options.dataDirectory = scratch.path() / "data";
            options.cacheDirectory = scratch.path() / "cache";
            options.resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
            engine::Engine engine(options);
            state.ResumeTiming();

            engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
            tazzaroll::app::RegisterGame();
            engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
            testsupport::ScriptedPlayer player;
            player.Play(engine, HOUR, DT);

            state.PauseTiming();
            if (const auto* manager = Tazzaroll::GameManagerInGame::instance.Get())
            {
                state.counters["cafe"] = manager->levelNo;
                state.counters["sales"] = manager->totalRecipesCompletedEver;
                if (manager->money) state.counters["cash"] = manager->money->Value();
            }
            state.counters["purchases"] = player.purchases();
        }
        engine::Clock::SetCurrent(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CafeHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
