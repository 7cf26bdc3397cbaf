#include "app/GameApp.h"

#include "core/ui/CorePopupTemplates.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"

#include <chrono>
#include <thread>

namespace tazzaroll::app
{
namespace
{
constexpr const char* kFirstScene = "Boot";

void RegisterScenes()
{
    engine::SceneManager::Register(kFirstScene, [](engine::Scene) {});
    VTCore::CorePopupTemplates::Register();
}

void RunRealtime(engine::Engine& engine, const RunOptions& options)
{
    using clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration<double>(options.frameDeltaTime);
    auto last = clock::now();
    int frames = 0;
    double elapsed = 0;
    while (!engine.HasQuit())
    {
        const auto now = clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Tick(dt);
        elapsed += dt;
        ++frames;
        if ((options.frames > 0 && frames >= options.frames) ||
            (options.seconds > 0 && elapsed >= options.seconds))
            break;
        std::this_thread::sleep_until(now + frameBudget);
    }
}
} // namespace

int Run(const RunOptions& options)
{
    engine::EngineOptions engineOptions;
    engineOptions.dataDirectory = options.dataDirectory;
    engineOptions.resourcesDirectory = options.resourcesDirectory;
    engineOptions.fixedDeltaTime = options.fixedDeltaTime;
    engine::Engine engine(engineOptions);

    engine::Random::InitState(static_cast<uint32_t>(engine::Clock::Current().NowMilliseconds()));
    RegisterScenes();
    engine::SceneManager::Get().LoadScene(kFirstScene);

    if (options.realtime)
        RunRealtime(engine, options);
    else if (options.frames > 0)
        engine.RunFrames(options.frames, options.frameDeltaTime);
    else if (options.seconds > 0)
        engine.RunSeconds(options.seconds, options.frameDeltaTime);
    else
        engine.RunFrames(1, options.frameDeltaTime);

    if (!engine.HasQuit()) engine.RequestQuit();
    const bool saved = engine::PreferenceStore::Current().Save();
    engine::Log::Info("Ran ", engine::Time::frameCount(), " frames, ", engine::Time::unscaledTime(), " s");
    return saved ? 0 : 1;
}

} // namespace tazzaroll::app
