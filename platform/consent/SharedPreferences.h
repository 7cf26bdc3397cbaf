#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform
{

inline constexpr const char* kPreferenceManagerClass = "android.preference.PreferenceManager";
inline constexpr const char* kSharedPreferencesClass = "android.content.SharedPreferences";

// The application's default shared preferences, where platform SDKs leave values for the app
// (the consent SDK its IAB purpose string). Reached through the native bridge:
// PreferenceManager.getDefaultSharedPreferences(activity) answers an object whose getString
// (key, default) reads them. Thread-safe; every new engine starts empty.
class SharedPreferences
{
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::optional<std::string> GetString(const std::string& key);
    static void Remove(const std::string& key);
    static void Clear();

    // Registers the preference manager with the native bridge. Idempotent.
    static void Register();
};

} // namespace platform
