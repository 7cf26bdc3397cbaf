/*
 * Holds the run's developer options and its first failure in two file-wide variables, and checks
 * the text that names key presses and capture switches. The options go in through one setter and
 * are read back as a reference to the stored copy. A failure stays until it is cleared, and the
 * frame loop stops once it finds one.
 */
#include "app/DeveloperOptions.h"

#include "engine/core/Log.h"
#include "game/capture/CreativeManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tazzaroll::app
{
namespace
{
DeveloperOptions s_options;
std::string s_failure;
} // namespace

std::optional<KeyPressAt> ParseKeyPress(const std::string& text, std::string& error)
{
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos)
    {
        error = "'" + text + "' is not KEY@SECONDS";
        return std::nullopt;
    }
    KeyPressAt press;
    press.name = text.substr(0, at);
    if (press.name == "+")
        press.key = engine::KeyCode::Plus;
    else if (press.name == "-")
        press.key = engine::KeyCode::Minus;
    else if (press.name == "U" || press.name == "u")
        press.key = engine::KeyCode::U;
    else if (press.name == "Escape")
        press.key = engine::KeyCode::Escape;
    else
    {
        error = "'" + press.name + "' is not a key the tools answer: give +, -, U or Escape";
        return std::nullopt;
    }
    const std::string seconds = text.substr(at + 1);
    char* end = nullptr;
    // An overflow shows in errno, so it is cleared first. The end pointer refuses "2s", and the
    // finite check refuses "inf" and "nan", which strtod reads.
    errno = 0;
    press.seconds = std::strtod(seconds.c_str(), &end);
    if (seconds.empty() || end != seconds.c_str() + seconds.size() || errno == ERANGE ||
        !std::isfinite(press.seconds) || press.seconds < 0)
    {
        error = "'" + seconds + "' is not a time in seconds (0 or more)";
        return std::nullopt;
    }
    error.clear();
    return press;
}

std::string UnknownCaptureSwitch(const std::vector<std::string>& names)
{
    const auto& known = Tazzaroll::DebugConsole::CreativeManager::SwitchNames();
    for (const std::string& name : names)
        if (std::find(known.begin(), known.end(), name) == known.end()) return name;
    return {};
}

void SetDeveloperOptions(const DeveloperOptions& options)
{
    s_options = options;
}

const DeveloperOptions& CurrentDeveloperOptions()
{
    return s_options;
}

std::optional<int> TakeStartStation()
{
    // Empties the stored value as it answers, so a second call gets none.
    return std::exchange(s_options.startStation, std::nullopt);
}

void FailRun(const std::string& reason)
{
    engine::Log::Error(reason);
    // The first reason stands; later ones are only logged.
    if (s_failure.empty()) s_failure = reason;
}

const std::string& RunFailure()
{
    return s_failure;
}

void ClearRunFailure()
{
    s_failure.clear();
}

} // namespace tazzaroll::app
