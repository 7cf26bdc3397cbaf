// Frame cost of a busy café: café 0 with its four stations bought, every machine and all three
// spawners of each bought, automatic placement on every belt, the belts as full as the spacing
// allows, the customers collecting and the HUD up, played by the scripted player.
#include "app/CafeScene.h"
#include "bench/ScratchDir.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Engine.h"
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

#include <string>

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

} // namespace

BENCHMARK_MAIN();
