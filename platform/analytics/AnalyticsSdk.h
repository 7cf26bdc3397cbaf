#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::analytics
{

// What the SDK answers when asked to check and fix its dependencies.
enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// The stand-in of the analytics and crash-reporting SDK. Nothing reaches a real service:
// every call is recorded for tests to read, and the dependency check is answered later, on the
// platform's main-thread queue, with the scripted status. Main thread only; every new engine
// starts with nothing recorded and the status Available.
class AnalyticsSdk
{
public:
    // A named event parameter: text or a number.
    struct Parameter
    {
        std::string name;
        std::variant<std::string, double> value;
    };
    struct Event
    {
        std::string name;
        std::vector<Parameter> parameters;
    };
    // A non-fatal report: the exception's type and message.
    struct NonFatal
    {
        std::string type;
        std::string message;
    };

    using DependencyCallback = std::function<void(DependencyStatus status)>;

    static void CheckAndFixDependenciesAsync(DependencyCallback callback);
    // The default app instance; the SDK runs once it has been obtained.
    static void ObtainDefaultApp();
    static void SetCrashCollectionEnabled(bool enabled);
    static void SetUserId(std::string userId);
    static void SetCustomKey(std::string name, std::string value);
    static void Log(std::string message);
    static void RecordException(std::string type, std::string message);
    static void LogEvent(std::string name, std::vector<Parameter> parameters);

    // The script and the record.
    static void SetDependencyStatus(DependencyStatus status);
    static int dependencyChecks();
    static bool defaultAppObtained();
    static bool crashCollectionEnabled();
    static const std::string& userId();
    // Custom keys in the order first set, each with its latest value.
    static const std::vector<std::pair<std::string, std::string>>& customKeys();
    static const std::vector<std::string>& logLines();
    static const std::vector<NonFatal>& nonFatals();
    static const std::vector<Event>& events();

    static void Reset();
};

} // namespace platform::analytics
