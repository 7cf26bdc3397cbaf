#pragma once

#include <cstdint>
#include <string>

namespace DEZarudiza
{

// Long and bool values in the key-value preference store: a long as its decimal text (exact
// over the whole 64-bit range), a bool as the integer 1 or 0.
class PlayerPrefsExtension
{
public:
    static void SetLong(const std::string& key, std::int64_t value);
    // defaultValue for a missing or empty text and for one that is not a whole number.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static void SetBool(const std::string& key, bool value);
    // True only for a stored 1.
    static bool GetBool(const std::string& key, bool defaultValue);
};

} // namespace DEZarudiza
