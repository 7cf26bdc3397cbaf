/*
 * Keeps a record of analytics and crash-reporting calls in one in-memory State, which the setters
 * write and the getters read back. The dependency check is the exception: it also posts its answer
 * to the NativeBridge UI-thread queue instead of calling back directly. Reset, registered as an
 * engine hook during static initialisation, returns the whole record to its defaults. There is no
 * locking.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"

#include <algorithm>

namespace platform::analytics
{
namespace
{
struct State
{
    DependencyStatus status = DependencyStatus::Available;
    int dependencyChecks = 0;
    bool defaultApp = false;
    bool crashCollection = false;
    std::string userId;
    std::vector<std::pair<std::string, std::string>> customKeys;
    std::vector<std::string> logLines;
    std::vector<AnalyticsSdk::NonFatal> nonFatals;
    std::vector<AnalyticsSdk::Event> events;
};

State& S()
{
    // Built on first use, so a call made during another file's static initialisation still finds a
    // constructed State.
    static State state;
    return state;
}

// The comma expression runs the registration for its side effect and yields true; the variable
// exists only to trigger it.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AnalyticsSdk::Reset), true);
} // namespace

void AnalyticsSdk::CheckAndFixDependenciesAsync(DependencyCallback callback)
{
    (void)s_resetRegistered;
    // Counted before the null test, so a check without a callback still shows in
    // dependencyChecks().
    ++S().dependencyChecks;
    if (!callback) return;
    // Answered later, as the SDK does, with the status scripted at the time of asking.
    NativeBridge::RunOnUiThread([callback = std::move(callback), status = S().status] { callback(status); });
}

void AnalyticsSdk::ObtainDefaultApp()
{
    S().defaultApp = true;
}

void AnalyticsSdk::SetCrashCollectionEnabled(bool enabled)
{
    S().crashCollection = enabled;
}

void AnalyticsSdk::SetUserId(std::string userId)
{
    S().userId = std::move(userId);
}

void AnalyticsSdk::SetCustomKey(std::string name, std::string value)
{
    auto& keys = S().customKeys;
    // A linear search keeps first-set order: setting a=1, b=2, a=3 leaves (a,3), (b,2).
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.first == name; });
    if (found != keys.end())
        found->second = std::move(value);
    else
        keys.emplace_back(std::move(name), std::move(value));
}

void AnalyticsSdk::Log(std::string message)
{
    S().logLines.push_back(std::move(message));
}

void AnalyticsSdk::RecordException(std::string type, std::string message)
{
    S().nonFatals.push_back({std::move(type), std::move(message)});
}

void AnalyticsSdk::LogEvent(std::string name, std::vector<Parameter> parameters)
{
    S().events.push_back({std::move(name), std::move(parameters)});
}

void AnalyticsSdk::SetDependencyStatus(DependencyStatus status)
{
    S().status = status;
}
int AnalyticsSdk::dependencyChecks()
{
    return S().dependencyChecks;
}
bool AnalyticsSdk::defaultAppObtained()
{
    return S().defaultApp;
}
bool AnalyticsSdk::crashCollectionEnabled()
{
    return S().crashCollection;
}
// The reference is to live state: later SetUserId or Reset calls change what it reads.
const std::string& AnalyticsSdk::userId()
{
    return S().userId;
}
const std::vector<std::pair<std::string, std::string>>& AnalyticsSdk::customKeys()
{
    return S().customKeys;
}
const std::vector<std::string>& AnalyticsSdk::logLines()
{
    return S().logLines;
}
const std::vector<AnalyticsSdk::NonFatal>& AnalyticsSdk::nonFatals()
{
    return S().nonFatals;
}
const std::vector<AnalyticsSdk::Event>& AnalyticsSdk::events()
{
    return S().events;
}

void AnalyticsSdk::Reset()
{
    // Assigns into the same object, so references from the getters stay bound, but references or
    // iterators to list elements become invalid.
    S() = State();
}

} // namespace platform::analytics
