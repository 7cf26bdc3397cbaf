#include "app/GameApp.h"

#include "app/BootScene.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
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
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/tutorial/FTUEController.h"
#include "market/MarketAccess.h"
#include "platform/device/DeviceProfile.h"
#include "server/BackendAddresses.h"
#include "server/documents/Product.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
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
// A display the window could open on; without one the display library is not asked.
bool DisplayNamed()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The splash gate let the main scene activate (the stage scenes then load beside it).
bool MainSceneActive()
{
    return engine::SceneManager::Get().GetSceneByName(kMainScene).isLoaded();
}

// The café that was asked for could not be built: its data does not hold together.
bool CafeRefused()
{
    const Tazzaroll::GameManagerInGame* game = Tazzaroll::GameManagerInGame::instance.Get();
    return game && !game->loadError.empty();
}

// A run that cannot go on as asked ends at once rather than playing out its time.
bool RunMustEnd()
{
    return CafeRefused() || !RunFailure().empty();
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
    while (!engine.HasQuit() && g_stopSignal == 0 && !RunMustEnd() && !done() && elapsed < limitSeconds)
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
    // The café is the one the game stores as its current one; the framework's progress follows.
    using Game = Tazzaroll::GameManagerInGame;
    engine::PreferenceStore& prefs = engine::Engine::Instance().Prefs();
    const int level = options.level.value_or(prefs.GetInt(Game::KEY_CURRENT_LEVEL));
    prefs.SetInt(Game::KEY_CURRENT_LEVEL, level);
    gameCore->ProgressManager()->OverrideLevel(level);
    const int stage = options.stage.value_or(0);
    // A stage of the café is one of its stations: it and every one before it are bought. Later
    // stations keep whatever the profile holds.
    const std::string suffix = " Level " + std::to_string(level);
    for (int station = 1; station <= stage; ++station)
        prefs.SetInt(Game::KEY_TRACK_UNLOCKED + std::to_string(station) + suffix, 1);
    gameCore->ProgressManager()->OverrideStage(stage);
    prefs.Save();
    if (options.stage)
    {
        DeveloperOptions developer = CurrentDeveloperOptions();
        developer.startStation = stage;
        SetDeveloperOptions(developer);
    }
    engine::Log::Info("Starting in café ", level, " at stage ", stage, " (station ", stage, ") as asked");
    return true;
}

// The café's line, then what the game waits for: the tutorial step up, a window open, or the
// player's next tap. These are the run's last info lines.
void LogCafeState()
{
    const Tazzaroll::GameManagerInGame* game = Tazzaroll::GameManagerInGame::instance.Get();
    if (!game)
    {
        engine::Log::Info("No café yet: the run ended before the café scene was built");
        return;
    }
    if (CafeRefused())
    {
        engine::Log::Info("No café: its data was refused (", game->loadError, ")");
        return;
    }
    const auto level = game->GetCurrentLevelData();
    int bought = 0;
    for (const auto& track : game->tracks)
        if (track && !track->isLocked) ++bought;
    engine::Log::Info("Café ", game->levelNo, " ", level ? level->cityName : std::string("?"), ": station ",
                      game->GetSelectedTrackNo(), " in view, ", bought, " of ", game->LevelStationCount,
                      " stations bought; cash ", game->money ? game->money->Value() : 0.f, ", coffee coins ",
                      game->coffeeCoins ? game->coffeeCoins->Value() : 0);
    if (game->showingIntroCam)
    {
        engine::Log::Info("Waiting for: the intro to end");
        return;
    }
    const Tazzaroll::FTUEController* tutorial = Tazzaroll::FTUEController::instance.Get();
    if (tutorial && tutorial->currentFTUEUp && tutorial->currentFTUEUp->ftueUp)
    {
        const auto* step = tutorial->currentFTUEUp;
        const engine::GameObject* window = step->ftueWindow.Get();
        const engine::Text* text = window ? window->GetComponentInChildren<engine::Text>(true) : nullptr;
        engine::Log::Info("Waiting for the player: tutorial step ",
                          Tazzaroll::FTUEController::FTUETypeName(step->FtueType), " is up",
                          text ? ", saying \"" + text->text() + "\"" : std::string());
        return;
    }
    std::string windows;
    for (const VTCore::PopUpBase* popup : engine::FindObjectsOfType<VTCore::PopUpBase>())
        windows += (windows.empty() ? "\"" : ", \"") + popup->gameObject()->name() + "\"";
    if (!windows.empty())
    {
        engine::Log::Info("Waiting for the player: the window ", windows, " is open");
        return;
    }
    engine::Log::Info("Waiting for the player: nothing is asked; the café plays on (tap the belt to send a "
                      "cup, hold it to speed up, tap a green pad to buy)");
}

// The café count and each café's station count, read from the resources; empty when the café
// data does not read (the boot then says why).
std::vector<int> CafeStations(const fs::path& resources)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(resources / "Cafe", ec))
    {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        files["Cafe/" + entry.path().stem().string()] = {std::istreambuf_iterator<char>(in),
                                                         std::istreambuf_iterator<char>()};
    }
    std::string error;
    const auto content = Tazzaroll::CafeContent::Parse(files, error);
    std::vector<int> stations;
    if (content && !content->_levelPacks.empty())
        for (const auto& level : content->_levelPacks.front().levelDatas)
            stations.push_back(level ? static_cast<int>(level->stations.size()) : 0);
    return stations;
}

// Whether a file can be written at that path, said in words when it cannot.
std::string FileProblem(const fs::path& file)
{
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder";
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "its folder " + folder.string() + " does not exist";
    if (!fs::is_directory(status)) return folder.string() + " is not a folder";
    if (::access(folder.c_str(), W_OK) != 0)
        return "its folder " + folder.string() + " is not writable (" + std::strerror(errno) + ")";
    return {};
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
    if (!options.screenshot.empty())
        if (std::string problem = FileProblem(options.screenshot); !problem.empty())
            return "--screenshot " + options.screenshot + " cannot be written: " + problem;
    if (options.level || options.stage)
    {
        const std::vector<int> stations = CafeStations(options.resourcesDirectory);
        const int cafes = static_cast<int>(stations.size());
        if (options.level && cafes > 0 && *options.level >= cafes)
            return "--level " + std::to_string(*options.level) +
                   ": there is no such café; the cafés are 0 to " + std::to_string(cafes - 1);
        if (options.level && options.stage && *options.level < cafes &&
            *options.stage >= stations[*options.level])
            return "--stage " + std::to_string(*options.stage) + ": café " + std::to_string(*options.level) +
                   " has the stages 0 to " + std::to_string(stations[*options.level] - 1) +
                   " (one a station)";
    }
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
    ClearRunFailure();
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
        return kExitUsage;
    }

    Display display;
    if (!options.headless)
    {
        // Without a display named, the display library's probe only prints errors of its own.
        if (!DisplayNamed())
            engine::Log::Info("No display (DISPLAY and WAYLAND_DISPLAY are not set): running headless on the "
                              "simulated clock");
        // A window without text would show a game nobody can read.
        else if (engine::display::TextDrawer::DefaultFontFile().empty())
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
    StartDeveloperRun(options.developer);
    engine::SceneManager::Get().LoadScene(kFirstScene);
    if (!ApplyProgressOverride(options)) return kExitRunFailed;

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
        booted = MainSceneActive() || g_stopSignal != 0 || RunMustEnd();
        if (!booted)
            engine::Log::Error("The main scene did not become active within ", kBootLimitSeconds, " s");
    }
    if (g_stopSignal != 0)
        engine::Log::Info("Stopping on ", g_stopSignal == SIGINT ? "SIGINT" : "SIGTERM",
                          "; saving (a second one stops at once)");
    const bool refused = CafeRefused();
    if (refused) engine::Log::Error("The run ends: the café data was refused, so there is no café to play");
    FinishDeveloperRun();

    bool shot = true;
    if (!options.screenshot.empty())
    {
        shot = display.renderer->SaveScreenshot(options.screenshot);
        if (shot) engine::Log::Info("Screenshot written to ", options.screenshot);
    }

    // The quit fan-out saves the buckets and flushes the preference store.
    if (!engine.HasQuit()) engine.RequestQuit();
    // What the quit could not write stays pending: one more try tells whether it is on disk.
    engine::PreferenceStore& prefs = engine.Prefs();
    const bool saved = !prefs.CanSave() || prefs.Save();
    if (!saved)
        engine::Log::Error("The player profile in ", options.dataDirectory,
                           " could not be saved at quit; this run's progress is lost");
    LogSummary(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    LogCafeState();
    if (g_stopSignal != 0) return 128 + g_stopSignal;
    if (!saved) return kExitSaveFailed;
    if (refused) return kExitDataRefused;
    return booted && shot && RunFailure().empty() ? kExitOk : kExitRunFailed;
}

} // namespace tazzaroll::app
