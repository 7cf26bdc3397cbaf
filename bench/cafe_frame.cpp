// Frame cost of a busy café: café 0 with its four stations bought, three spawners each, automatic
// placement on every belt and the belts full, played by the scripted player. Machines are not
// placed yet, so every dish on a belt is marked finished, as its last machine would: it sells at
// the window and the belts stay as full as the spacing allows.
#include "app/CafeScene.h"
#include "bench/ScratchDir.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr float DT = 1.f / 30.f;

std::size_t FinishDishes(Tazzaroll::GameManagerInGame& manager)
{
    std::size_t carriers = 0;
    for (auto& track : manager.tracks)
        for (auto& carrier : track->_splineFollowersActive)
            if (carrier && carrier->recipe)
            {
                carrier->recipe->recipeDone = true;
                ++carriers;
            }
    return carriers;
}

void Play(testsupport::ScriptedPlayer& player, engine::Engine& engine, Tazzaroll::GameManagerInGame& manager,
          double seconds)
{
    for (double t = 0; t < seconds; t += DT)
    {
        FinishDishes(manager);
        player.Play(engine, DT / 2, DT);
    }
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
    std::size_t carriers = 0;
    for (auto& track : manager.tracks)
    {
        for (auto& spawner : track->_trackSystemInWorldHUD->cupSpawners)
            spawner->gameObject()->SetActive(true);
        track->EnableAutoCupPlacement();
    }
    // After a minute every belt is as full as the spacing allows.
    testsupport::ScriptedPlayer player;
    Play(player, engine, manager, 60.0);
    carriers = FinishDishes(manager);

    for (auto _ : state)
    {
        FinishDishes(manager);
        player.Play(engine, DT / 2, DT);
    }
    state.counters["cash"] = static_cast<double>(manager.money->Value());
    state.counters["stations"] = static_cast<double>(manager.tracks.size());
    state.counters["carriers"] = static_cast<double>(carriers);
}
BENCHMARK(BM_CafeFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
