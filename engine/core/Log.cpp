/*
 * Holds the process-wide sink and minimum level behind the logger; the level is atomic, so it is
 * read without taking the lock that covers the sink.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine
{
namespace
{
std::mutex g_sinkMutex;
Log::Sink g_sink;
std::atomic<LogLevel> g_minimum{LogLevel::Info};
} // namespace

std::string_view Log::LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Emit(LogLevel level, std::string_view message)
{
    // Held while the sink runs, so calls to a sink do not overlap. A sink must not log or call
    // SetSink itself, because this mutex is not recursive.
    std::lock_guard lock(g_sinkMutex);
    if (g_sink)
    {
        g_sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(g_sinkMutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    g_minimum = level;
}
LogLevel Log::MinimumLevel()
{
    return g_minimum;
}

} // namespace engine
