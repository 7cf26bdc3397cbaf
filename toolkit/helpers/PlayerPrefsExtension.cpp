/*
 * Stores 64-bit integers as text and bools as integers in the current preference store, and checks
 * the text when reading it back.
 */
#include "toolkit/helpers/PlayerPrefsExtension.h"

#include "engine/storage/PreferenceStore.h"

#include <charconv>

namespace DEZarudiza
{

void PlayerPrefsExtension::SetLong(const std::string& key, std::int64_t value)
{
    engine::PreferenceStore::Current().SetString(key, std::to_string(value));
}

std::int64_t PlayerPrefsExtension::GetLong(const std::string& key, std::int64_t defaultValue)
{
    const std::string text = engine::PreferenceStore::Current().GetString(key, "");
    if (text.empty()) return defaultValue;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12abc" parses as 12 but stops early, so the default is
    // returned, as it is for a value outside 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

void PlayerPrefsExtension::SetBool(const std::string& key, bool value)
{
    engine::PreferenceStore::Current().SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsExtension::GetBool(const std::string& key, bool defaultValue)
{
    // The default counts only for a missing key; a stored 2 reads as false even when the default
    // is true.
    return engine::PreferenceStore::Current().GetInt(key, defaultValue ? 1 : 0) == 1;
}

} // namespace DEZarudiza
