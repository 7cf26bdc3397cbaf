// Frame cost of a busy café: café 0 with its four stations bought, every machine and all three
// spawners of each bought, automatic placement on every belt, the belts as full as the spacing
// allows, the customers collecting and the HUD up, played by the scripted player.
#include "app/BootScene.h"
#include "app/CafeScene.h"
#include "bench/ScratchDir.h"
#include "core/boot/Bootstrap.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/save/BucketBase.h"
#include "core/save/SaveDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace
{
constexpr float DT = 1.f / 30.f;

std::size_t Carriers(const Tazzaroll::GameManagerInGame& manager)
{
    std::size_t carriers = 0;
    for (const auto& track : manager.tracks)
        for (const auto& carrier : track->_splineFollowersActive)
            if (carrier && carrier->recipe) ++carriers;
    return carriers;
}

void BM_CafeFrame(benchmark::State& state)
{
    bench::ScratchDir scratch("tazzaroll-bench-cafe");
    engine::EngineOptions options;
    options.dataDirectory = scratch.path();
    options.resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
    engine::Engine engine(options);
    tazzaroll::app::RegisterCafe();
    for (int i = 1; i < 4; ++i)
        engine.Prefs().SetInt("Track Unlocked" + std::to_string(i) + " Level 0", 1);
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
    engine.Tick(DT);
    VTGameCore::Events::GameCoreEvents::GameStarted.Raise();
    engine.Tick(DT);

    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    for (auto& track : manager.tracks)
    {
        for (auto& machine : track->stationMachineUnlocks)
            machine->UnlockMachine();
        for (auto& spawner : track->_trackSystemInWorldHUD->cupSpawnUnlocks)
            spawner->UnlockMachine();
        track->EnableAutoCupPlacement();
    }
    // After a minute every belt is as full as the spacing allows.
    testsupport::ScriptedPlayer player;
    player.Play(engine, 60.0, DT);
    const std::size_t carriers = Carriers(manager);
    const int sold = manager.totalRecipesCompletedEver;

    for (auto _ : state)
        player.Play(engine, DT / 2, DT);
    state.counters["cash"] = static_cast<double>(manager.money->Value());
    state.counters["stations"] = static_cast<double>(manager.tracks.size());
    state.counters["carriers"] = static_cast<double>(carriers);
    state.counters["sold"] = static_cast<double>(manager.totalRecipesCompletedEver - sold);
}
BENCHMARK(BM_CafeFrame)->Unit(benchmark::kMicrosecond);

// A frame of the whole game booted offline and played two minutes into café 0, alone (0), with the
// save of play the boot makes every 30 s (1: every bucket dirty, written into the store, whose
// file a worker writes), or with the quit's save, all on the frame (2). max_ms is the slowest
// iteration: a save must not make a frame over 16 ms.
void BM_BootedFrameWithSave(benchmark::State& state)
{
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    bench::ScratchDir scratch("tazzaroll-bench-save");
    engine::ManualClock clock;
    engine::Clock::SetCurrent(&clock);
    {
        engine::EngineOptions options;
        options.dataDirectory = scratch.path() / "data";
        options.cacheDirectory = scratch.path() / "cache";
        options.resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
        engine::Engine engine(options);
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        tazzaroll::app::RegisterGame();
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
        testsupport::ScriptedPlayer player;
        player.Play(engine, 120.0, DT);
        VTCore::SaveDataManager* save = VTCore::Bootstrap::Instance()->saveDataManager();
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        const int mode = static_cast<int>(state.range(0));
        double slowest = 0.0;
        int n = 0;
        for (auto _ : state)
        {
            if (mode != 0)
            {
                state.PauseTiming();
                while (store.IsSavingInBackground())
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                for (const auto& bucket : save->GetBuckets())
                    bucket->SetValue("bench", VTCore::Variant(++n));
                state.ResumeTiming();
            }
            const auto start = std::chrono::steady_clock::now();
            player.Play(engine, DT / 2, DT);
            if (mode == 1)
            {
                save->SaveToDisk();
                store.SaveInBackground();
            }
            else if (mode == 2)
            {
                save->SaveToDisk();
                store.Save();
            }
            slowest = std::max(
                slowest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        store.Save();
        state.counters["max_ms"] = slowest;
    }
    engine::Clock::SetCurrent(nullptr);
}
BENCHMARK(BM_BootedFrameWithSave)->Arg(0)->Arg(1)->Arg(2)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
