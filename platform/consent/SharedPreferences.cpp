/*
 * One process-wide map of strings sits behind a mutex and is served two ways. C++ code calls the
 * static functions directly, while bridge callers ask the manager class for a preferences object
 * and read through its getString. Both reads end in GetString, so a value set from C++ is what the
 * bridge answers next.
 */
#include "platform/consent/SharedPreferences.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"

namespace platform
{
namespace
{
std::mutex s_mutex;
std::map<std::string, std::string> s_values;
// The comma expression runs AddResetHook during static initialisation; the bool exists only to
// carry that call.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&SharedPreferences::Clear), true);

class PreferencesObject final : public NativeObject
{
public:
    const std::string& ClassName() const override
    {
        static const std::string name = kSharedPreferencesClass;
        return name;
    }
    NativeValue Call(const std::string& method, const NativeArgs& args) override
    {
        if (method != "getString") return NativeObject::Call(method, args);
        const std::string key = args.size() > 0 ? NativeBridge::As<std::string>(args[0]) : "";
        const std::string fallback = args.size() > 1 ? NativeBridge::As<std::string>(args[1]) : "";
        // The fallback replaces an absent key only: with "k" unset, ("k", "0") answers "0", but
        // once "k" holds an empty string the answer is that empty string.
        return SharedPreferences::GetString(key).value_or(fallback);
    }
};

class PreferenceManager final : public NativeClass
{
public:
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override
    {
        if (method != "getDefaultSharedPreferences") return NativeClass::CallStatic(method, args);
        if (args.empty() || !NativeBridge::As<NativeObjectPtr>(args[0]))
            throw NativeCallError(
                "java.lang.NullPointerException: getDefaultSharedPreferences without a context");
        // The object holds no values of its own, so one instance serves all callers and stays
        // usable after Clear.
        static const auto preferences = std::make_shared<PreferencesObject>();
        return NativeObjectPtr(preferences);
    }
};
} // namespace

void SharedPreferences::SetString(const std::string& key, const std::string& value)
{
    std::lock_guard lock(s_mutex);
    s_values[key] = value;
}

std::optional<std::string> SharedPreferences::GetString(const std::string& key)
{
    std::lock_guard lock(s_mutex);
    auto it = s_values.find(key);
    if (it == s_values.end()) return std::nullopt;
    return it->second;
}

void SharedPreferences::Remove(const std::string& key)
{
    std::lock_guard lock(s_mutex);
    s_values.erase(key);
}

void SharedPreferences::Clear()
{
    std::lock_guard lock(s_mutex);
    s_values.clear();
}

void SharedPreferences::Register()
{
    (void)s_resetRegistered;
    NativeBridge::RegisterClass(kPreferenceManagerClass, std::make_shared<PreferenceManager>());
}

} // namespace platform
