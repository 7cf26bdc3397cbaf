#include "app/GameApp.h"

#include "app/BootScene.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/display/FrameRenderer.h"
#include "engine/display/TextDrawer.h"
#include "engine/display/Window.h"
#include "engine/math/Random.h"
#include "engine/packages/formats/NumberCulture.h"
#include "engine/scene/SceneManager.h"
#include "platform/device/DeviceProfile.h"
#include "server/BackendAddresses.h"

#include <chrono>
#include <limits>
#include <thread>

namespace tazzaroll::app
{
namespace
{
// The splash gate let the main scene activate (the stage scenes then load beside it).
bool MainSceneActive()
{
    return engine::SceneManager::Get().GetSceneByName(kMainScene).isLoaded();
}

// What shows the game: nothing when headless; a window shows each frame.
struct Display
{
    std::unique_ptr<engine::display::Window> window;
    std::unique_ptr<engine::display::FrameRenderer> renderer;
};

// Runs frames until done() answers true, the engine quits or limitSeconds of the clock pass.
// With a window the frames follow the real clock at the target frame rate.
template <typename Done>
void RunUntil(engine::Engine& engine, const RunOptions& options, Display& display, double limitSeconds,
              Done done)
{
    using clock = std::chrono::steady_clock;
    engine::display::Window* window = display.window.get();
    const bool realtime = options.realtime || window;
    const double budget = window ? 1.0 / std::max(1, engine::Application::targetFrameRate())
                                 : static_cast<double>(options.frameDeltaTime);
    const auto frameBudget = std::chrono::duration<double>(budget);
    auto last = clock::now();
    double elapsed = 0;
    while (!engine.HasQuit() && !done() && elapsed < limitSeconds)
    {
        if (window)
        {
            window->PumpEvents(engine);
            if (engine.HasQuit()) break;
        }
        float dt = options.frameDeltaTime;
        const auto now = clock::now();
        if (realtime)
        {
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.Tick(dt);
        elapsed += dt;
        if (window) window->Present(display.renderer->Render());
        if (realtime) std::this_thread::sleep_until(now + frameBudget);
    }
}

bool ApplyProgressOverride(const RunOptions& options)
{
    if (!options.level && !options.stage) return true;
    VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    if (!gameCore || !gameCore->ProgressManager())
    {
        engine::Log::Error("No progress manager to start at the level and stage asked for");
        return false;
    }
    if (options.level) gameCore->ProgressManager()->OverrideLevel(*options.level);
    if (options.stage) gameCore->ProgressManager()->OverrideStage(*options.stage);
    return true;
}
} // namespace

int Run(const RunOptions& options)
{
    engine::EngineOptions engineOptions;
    engineOptions.dataDirectory = options.dataDirectory;
    engineOptions.resourcesDirectory = options.resourcesDirectory;
    engineOptions.fixedDeltaTime = options.fixedDeltaTime;
    engine::Engine engine(engineOptions);
    // Numbers are written with the separators of the device's language.
    engine::NumberCulture::SetCurrent(
        engine::NumberCulture::ForLanguage(platform::DeviceProfile::Current().languageCode));

    if (options.backend.empty())
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    else if (!VTServer::BackendAddresses::Override(options.backend, options.backend))
    {
        engine::Log::Error("Not a backend address: ", options.backend);
        return 2;
    }

    Display display;
    if (!options.headless)
    {
        // A window without text would show a game nobody can read.
        if (engine::display::TextDrawer::DefaultFontFile().empty())
            engine::Log::Warning("No font found (install fonts-dejavu-core); running headless");
        else
            display.window = engine::display::Window::Open({});
    }
    if (!display.window && !options.screenshot.empty())
    {
        // The off-screen frame has the window's size.
        const engine::display::Window::Options window;
        engine::Screen::SetResolution(window.width, window.height);
    }
    if (display.window || !options.screenshot.empty())
        display.renderer = std::make_unique<engine::display::FrameRenderer>();

    engine::Random::InitState(static_cast<uint32_t>(engine::Clock::Current().NowMilliseconds()));
    RegisterGame();
    engine::SceneManager::Get().LoadScene(kFirstScene);
    if (!ApplyProgressOverride(options)) return 2;

    int frames = 0;
    bool booted = true;
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    if (options.frames > 0)
        RunUntil(engine, options, display, kNoLimit, [&] { return frames++ >= options.frames; });
    else if (options.seconds > 0)
        RunUntil(engine, options, display, options.seconds, [] { return false; });
    else if (options.untilWindowClosed && display.window)
        RunUntil(engine, options, display, kNoLimit, [] { return false; });
    else
    {
        RunUntil(engine, options, display, kBootLimitSeconds, &MainSceneActive);
        booted = MainSceneActive();
        if (!booted)
            engine::Log::Error("The main scene did not become active within ", kBootLimitSeconds, " s");
    }

    bool shot = true;
    if (!options.screenshot.empty())
    {
        shot = display.renderer->SaveScreenshot(options.screenshot);
        if (shot) engine::Log::Info("Screenshot written to ", options.screenshot);
    }

    // The quit fan-out saves the buckets and flushes the preference store.
    if (!engine.HasQuit()) engine.RequestQuit();
    engine::Log::Info("Ran ", engine::Time::frameCount(), " frames, ", engine::Time::unscaledTime(),
                      " s; main scene active: ", MainSceneActive() ? "yes" : "no");
    return booted && shot ? 0 : 1;
}

} // namespace tazzaroll::app
