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

class VariantTable;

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
    static void LogHashtableAsJson(std::string_view message, const VariantTable& table, int system);
    static void PrintHashTableAsServerObject(const VariantTable& table, std::string_view name, int system);
    static void PrintDictionaryAsServerObject(const VariantTable& dictionary, std::string_view name,
                                              int system);
    static void PrintHashTableKeys(const VariantTable& table, std::string_view name, int system);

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
    static void LogHashtableAsJsonSync(std::string_view message, const VariantTable& table, int system);
    static void AssertSync(bool condition, std::string_view message);

    static void IgnoreStackTrace(std::string stackTrace);

    // RGBA hex text; an unknown colour reads as WHITE's.
    static std::string GetColour(Colour colour);
    // `level` tab characters; none for 0 or less.
    static std::string GetTabs(int level);

    // The text dump of a server object: one entry per line in the table's order, nested tables
    // and lists indented by one tab per level; nothing is escaped. A table value is dumped as
    // a table, a list value as a list of values, a string in quotes, null as null, and any
    // other value in its text form (True/False, decimal integers, floats in the general
    // format of the invariant culture).
    static std::string ServerObjectAsString(const VariantTable& table, int level = 0);

private:
    static std::unordered_set<std::string>& IgnoreDebug();
    static void QueueOnMainThread();
};

} // namespace VTCore
