#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error,
};

// The engine's logger. Messages are built from their parts (Log::Warning("x = ", x))
// and handed to one sink; tests install their own sink to observe what was logged.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args> static void Debug(const Args&... args) { Write(LogLevel::Debug, args...); }
    template <typename... Args> static void Info(const Args&... args) { Write(LogLevel::Info, args...); }
    template <typename... Args> static void Warning(const Args&... args)
    {
        Write(LogLevel::Warning, args...);
    }
    template <typename... Args> static void Error(const Args&... args) { Write(LogLevel::Error, args...); }

    template <typename... Args> static void Write(LogLevel level, const Args&... args)
    {
        if (level < MinimumLevel()) return;
        std::ostringstream out;
        (out << ... << args);
        Emit(level, out.str());
    }

    static void Emit(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink restores the default (stderr). Returns the previous one.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    static std::string_view LevelName(LogLevel level);
};

} // namespace engine
