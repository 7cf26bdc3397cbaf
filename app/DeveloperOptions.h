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

    bool WantsCapture() const { return !captureSwitches.empty() || captureForce.has_value(); }
};

// "+", "-", "U" or "Escape", then "@" and the seconds; empty error when it reads.
std::optional<KeyPressAt> ParseKeyPress(const std::string& text, std::string& error);
// The first name that is no capture switch, empty when all are.
std::string UnknownCaptureSwitch(const std::vector<std::string>& names);

// The options of this run, read by the café scene when it builds.
void SetDeveloperOptions(const DeveloperOptions& options);
const DeveloperOptions& CurrentDeveloperOptions();
// Stores the options and, when they ask for anything, starts the object that presses the keys
// at their times and drives the console.
void StartDeveloperRun(const DeveloperOptions& options);

} // namespace tazzaroll::app
