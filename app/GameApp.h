#pragma once

#include "app/DeveloperOptions.h"

#include <optional>
#include <string>

namespace tazzaroll::app
{

struct RunOptions
{
    std::string dataDirectory = "profile";
    std::string resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
    // Base address of the backend ("https://host:port/" or a loopback "http://" address); empty to
    // run offline, as a device without a connection.
    std::string backend;
    // Start this run at this level and stage (stored as the current progress).
    std::optional<int> level;
    std::optional<int> stage;
    // With neither frames nor seconds the program boots to the active main scene and exits.
    int frames = 0;
    double seconds = 0.0;
    float fixedDeltaTime = 0.02f;
    float frameDeltaTime = 1.f / 60.f;
    // Frames follow the wall clock. Runs with a backend do by default (see fastClock), since
    // simulated time would outrun its answers.
    bool realtime = false;
    // Without it the game opens its window when a display is there, and runs against the
    // real clock while the window shows.
    bool headless = true;
    // With the window open and no frame or second limit: run until the window is closed.
    bool untilWindowClosed = false;
    // Where to write the frame after the last one run, as a PNG; empty for none.
    std::string screenshot;
    // With a backend, run on the simulated clock all the same.
    bool fastClock = false;
    // The debug console, capture switches and key presses asked for.
    DeveloperOptions developer;
};

// The program's exit codes, one scheme for every way a run ends (a stop by SIGINT or SIGTERM
// exits with 128 + the signal's number after the quit sequence).
inline constexpr int kExitOk = 0;
// The run did not do what it was asked: no boot, a screenshot not written, a console command
// or value that the café's console refuses.
inline constexpr int kExitRunFailed = 1;
// The command line cannot be used; nothing booted.
inline constexpr int kExitUsage = 2;
// The café's data does not hold together, so no café was built.
inline constexpr int kExitDataRefused = 3;
// The quit sequence could not write the player profile (a full disk, a folder gone).
inline constexpr int kExitSaveFailed = 4;
// The text of --help that lists them.
inline constexpr const char* kExitCodesHelp =
    "Exit codes: 0 the run did what was asked; 1 run failure (no boot, screenshot not written, a "
    "console command or value refused); 2 usage (options that cannot be used; nothing booted); "
    "3 the café data was refused (no café built); 4 the profile could not be saved at quit; "
    "128 + N stopped by signal N (130 Ctrl-C, 143 SIGTERM), everything saved.";

// Simulated seconds a boot may take to reach the active main scene before it counts as failed.
inline constexpr double kBootLimitSeconds = 120.0;
// The longest run the command line accepts, in seconds of game time (one week).
inline constexpr double kMaxRunSeconds = 7 * 24 * 3600.0;
// A run expected to take longer than this many seconds of wall time says so before it starts.
inline constexpr double kLongRunNoticeSeconds = 60.0;
// A file every copy of the game's resources holds.
inline constexpr const char* kResourcesMarker = "Configs/Levels/LevelLists.json";

// Checks what the options name on disk before anything boots: the data directory (made if
// missing) must be a writable folder and the resources folder must hold the game's resources.
// Empty when they are usable, else one sentence saying what is wrong.
std::string CheckRunOptions(const RunOptions& options);

// From now on the first SIGINT or SIGTERM ends the run through the quit sequence (everything is
// saved), a second one ends the process at once.
void InstallStopSignals();
// The signal that asked the run to stop, 0 when none did.
int StopSignal();

// Builds the engine, registers the game, boots the first scene and runs frames until the limits
// or a quit; the quit sequence then saves and flushes. 0 on success.
int Run(const RunOptions& options);

} // namespace tazzaroll::app
