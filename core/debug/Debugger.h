#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine
{
class Object;
} // namespace engine

namespace VTCore
{

// The framework's logging front. Its log operations are call points that write nothing; the
// *Sync forms hand one shared empty callback to the main-thread dispatcher. What it does
// produce is the colour table and the text dump of a server object.
class Debugger
{
public:
    static constexpr const char* SETTINGS_PATH = "DebuggerSettings/DebuggerSettings";

    enum class Severity
    {
        MESSAGE = 0,
        WARNING = 1,
        ERROR = 2,
    };

    enum class Colour
    {
        WHITE = 0,
        RED = 1,
        BLUE = 2,
        GREEN = 3,
        YELLOW = 4,
        BLACK = 5,
    };

    struct System
    {
        std::string name = "DEFAULT";
        bool enableLogging = false;
    };

    // Visits the packaged switches (when the resource exists); switching changes nothing.
    static void Init();

    static void SetLoggingEnabled(bool enabled, int system);
    static void EnableDebugPopups(bool enabled);
    static void EnableAllSystems(bool enabled);
    static void SetLoggingLevel(int level);
    static void CloseFileStream();

    static void Log(std::string_view log, int system, Colour colour = Colour::WHITE,
                    const engine::Object* context = nullptr);
    static void Log(std::string_view log, Severity severity, const engine::Object* context, int system,
                    Colour colour);
    static void Warning(std::string_view log, int system, const engine::Object* context = nullptr);
    static void Error(std::string_view log, const engine::Object* context = nullptr);
    static void Assert(bool condition, std::string_view message);

    // Callable from any thread.
    static void LogSync(std::string_view log, int system, Colour colour = Colour::WHITE,
                        const engine::Object* context = nullptr);
    static void WarningSync(std::string_view log, int system, const engine::Object* context = nullptr);
    static void ErrorSync(std::string_view log, const engine::Object* context = nullptr);
    static void AssertSync(bool condition, std::string_view message);

    static void IgnoreStackTrace(std::string stackTrace);

    // RGBA hex text; an unknown colour reads as WHITE's.
    static std::string GetColour(Colour colour);
    // `level` tab characters; none for 0 or less.
    static std::string GetTabs(int level);

private:
    static std::unordered_set<std::string>& IgnoreDebug();
    static void QueueOnMainThread();
};

} // namespace VTCore
