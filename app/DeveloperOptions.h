#pragma once

#include "engine/input/KeyCode.h"

#include <optional>
#include <string>
#include <vector>

namespace tazzaroll::app
{

// A key pressed at a time of the run's simulated clock.
struct KeyPressAt
{
    engine::KeyCode key = engine::KeyCode::None;
    std::string name;
    double seconds = 0.0;
};

// The developer tools a run reaches from the command line.
struct DeveloperOptions
{
    // Open the café's debug console once the café runs and print its rows and commands.
    bool debugConsole = false;
    // "NAME" presses that command, "NAME=VALUE" types the value into that row, in order.
    std::vector<std::string> consoleActions;
    // Capture switches of the café's creative manager, by field name; none: no manager.
    std::vector<std::string> captureSwitches;
    std::optional<float> captureForce;
    std::vector<KeyPressAt> keys;
    // The station the first café built starts on (the run's start stage); none: the game's own.
    std::optional<int> startStation;

    bool WantsCapture() const { return !captureSwitches.empty() || captureForce.has_value(); }
};

// "+", "-", "U" or "Escape", then "@" and the seconds; empty error when it reads.
std::optional<KeyPressAt> ParseKeyPress(const std::string& text, std::string& error);
// The first name that is no capture switch, empty when all are.
std::string UnknownCaptureSwitch(const std::vector<std::string>& names);

// The options of this run, read by the café scene when it builds.
void SetDeveloperOptions(const DeveloperOptions& options);
const DeveloperOptions& CurrentDeveloperOptions();
// The start station asked for, handed out once: a café built later (another café, a restart)
// starts where the game says.
std::optional<int> TakeStartStation();
// Stores the options and, when they ask for anything, starts the object that presses the keys
// at their times and drives the console.
void StartDeveloperRun(const DeveloperOptions& options);
// Says which keys and console actions the run ended before reaching.
void FinishDeveloperRun();

// A run that cannot do what its options ask (a console command or value the console refuses)
// ends with this reason, logged as an error; empty while nothing failed.
void FailRun(const std::string& reason);
const std::string& RunFailure();
void ClearRunFailure();

} // namespace tazzaroll::app
