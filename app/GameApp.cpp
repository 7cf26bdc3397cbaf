#include "app/GameApp.h"

#include "app/BootScene.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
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
#include "market/MarketAccess.h"
#include "platform/device/DeviceProfile.h"
#include "server/BackendAddresses.h"
#include "server/documents/Product.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace tazzaroll::app
{
namespace
{
namespace fs = std::filesystem;

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal)
{
    // A second request means the person will not wait for the quit sequence.
    if (g_stopSignal != 0) ::_exit(128 + signal);
    g_stopSignal = signal;
}

std::string FolderProblem(const fs::path& folder)
{
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "it is not a folder";
    if (!fs::exists(status) && !fs::create_directories(folder, ec) && ec)
        return "it cannot be created (" + ec.message() + ")";
    // Permissions alone do not tell (a superuser writes anyway, a read-only mount does not).
    const fs::path probe = folder / (".tazzaroll-write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("it is not writable (") + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}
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
// With a window the frames follow the real clock at the target frame rate. `date`, when given, is
// the clock of a simulated run: it moves with the frames.
template <typename Done>
void RunUntil(engine::Engine& engine, const RunOptions& options, Display& display, engine::ManualClock* date,
              double limitSeconds, Done done)
{
    using clock = std::chrono::steady_clock;
    engine::display::Window* window = display.window.get();
    const bool realtime = options.realtime || window;
    const double budget = window ? 1.0 / std::max(1, engine::Application::targetFrameRate())
                                 : static_cast<double>(options.frameDeltaTime);
    const auto frameBudget = std::chrono::duration<double>(budget);
    auto last = clock::now();
    double elapsed = 0;
    const std::int64_t startMs = date ? date->NowMilliseconds() : 0;
    double dateSeconds = 0;
    while (!engine.HasQuit() && g_stopSignal == 0 && !done() && elapsed < limitSeconds)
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
        if (date && !realtime)
        {
            // Whole milliseconds from the run's start, so that short frames add up.
            date->Advance(dt);
            date->SetNow(startMs + static_cast<std::int64_t>((dateSeconds += dt) * 1000.0));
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

// One line that sums the run up.
void LogSummary(double wallSeconds)
{
    int boots = 0;
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core(); core && core->GetUseStats())
        boots = core->GetUseStats()->GetNumberOfBoots();
    int level = 0;
    int stage = 0;
    VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    if (gameCore && gameCore->ProgressManager())
    {
        level = gameCore->ProgressManager()->GetCurrentLevel();
        stage = gameCore->ProgressManager()->GetCurrentStage();
    }
    const engine::Scene active = engine::SceneManager::Get().GetActiveScene();
    engine::Log::Info("Run over: boot ", boots, ", level ", level, " stage ", stage, ", scene \"",
                      active.IsValid() ? active.name() : std::string("none"), "\", ",
                      engine::Time::frameCount(), " frames, ", engine::Time::unscaledTime(), " s simulated, ",
                      wallSeconds, " s wall time");
    // The store as the run left it: the catalogue and how much of it the platform store priced.
    if (VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market())
    {
        const auto products = market->GetAllShopProducts(true);
        const auto priced = std::count_if(products.begin(), products.end(),
                                          [](const auto& product)
                                          {
                                              return product->requiresStoreReceipt &&
                                                     product->localizedPrice.value_or(
                                                         VTMarket::Market::ProductManager::NO_PRICE) !=
                                                         VTMarket::Market::ProductManager::NO_PRICE;
                                          });
        engine::Log::Info("Store: ", products.size(), " products, ", priced, " priced by the store");
    }
}
} // namespace

std::string CheckRunOptions(const RunOptions& options)
{
    if (options.dataDirectory.empty()) return "--data-dir is empty";
    if (std::string problem = FolderProblem(options.dataDirectory); !problem.empty())
        return "--data-dir " + options.dataDirectory + " cannot hold the player profile: " + problem;
    std::error_code ec;
    if (!fs::is_directory(options.resourcesDirectory, ec))
        return "--resources " + options.resourcesDirectory + " is not a folder";
    if (!fs::is_regular_file(fs::path(options.resourcesDirectory) / kResourcesMarker, ec))
        return "--resources " + options.resourcesDirectory + " does not hold the game's resources (no " +
               kResourcesMarker + ")";
    return {};
}

void InstallStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal()
{
    return static_cast<int>(g_stopSignal);
}

int Run(const RunOptions& options)
{
    const auto wallStart = std::chrono::steady_clock::now();
    // Outlives the engine, which may read the date until it is gone.
    engine::ManualClock simulatedDate(engine::Clock::Current().NowMilliseconds());
    engine::ManualClock* date = nullptr;
    struct RestoreClock
    {
        ~RestoreClock() { engine::Clock::SetCurrent(nullptr); }
    } restoreClock;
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

    // On the simulated clock the date moves with the frames too, so that what is timed by the date
    // (ad cool-downs, boosters, offline time) keeps pace with the game; it stays through the quit.
    if (!options.realtime && !display.window)
    {
        date = &simulatedDate;
        engine::Clock::SetCurrent(date);
    }
    engine::Random::InitState(static_cast<uint32_t>(engine::Clock::Current().NowMilliseconds()));
    RegisterGame();
    StartDeveloperRun(options.developer);
    engine::SceneManager::Get().LoadScene(kFirstScene);
    if (!ApplyProgressOverride(options)) return 2;

    int frames = 0;
    bool booted = true;
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    if (options.frames > 0)
        RunUntil(engine, options, display, date, kNoLimit, [&] { return frames++ >= options.frames; });
    else if (options.seconds > 0)
        RunUntil(engine, options, display, date, options.seconds, [] { return false; });
    else if (options.untilWindowClosed && display.window)
        RunUntil(engine, options, display, date, kNoLimit, [] { return false; });
    else
    {
        RunUntil(engine, options, display, date, kBootLimitSeconds, &MainSceneActive);
        booted = MainSceneActive() || g_stopSignal != 0;
        if (!booted)
            engine::Log::Error("The main scene did not become active within ", kBootLimitSeconds, " s");
    }
    if (g_stopSignal != 0)
        engine::Log::Info("Stopping on ", g_stopSignal == SIGINT ? "SIGINT" : "SIGTERM",
                          "; saving (a second one stops at once)");

    bool shot = true;
    if (!options.screenshot.empty())
    {
        shot = display.renderer->SaveScreenshot(options.screenshot);
        if (shot) engine::Log::Info("Screenshot written to ", options.screenshot);
    }

    // The quit fan-out saves the buckets and flushes the preference store.
    if (!engine.HasQuit()) engine.RequestQuit();
    LogSummary(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    if (g_stopSignal != 0) return 128 + g_stopSignal;
    return booted && shot ? 0 : 1;
}

} // namespace tazzaroll::app
