/*
 * Turns the authored text of a shared value into a typed value for `SharedValue<T>::Load`, which
 * picks the overload by passing a null pointer of type T that is never read. Numbers and bools
 * ignore surrounding blanks, and a failed parse answers nullopt, so the caller chooses the default
 * and logs the warning.
 */
#include "engine/packages/shareddata/SharedValue.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace engine::detail
{
namespace
{
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
} // namespace

std::optional<int> ParseSharedValue(std::string_view text, int*)
{
    text = Trim(text);
    // `from_chars` takes a leading minus but not a plus, so a plus is dropped here: "+7" reads as
    // 7.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" stops at 'a' and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseSharedValue(std::string_view text, float*)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also reads "inf" and "nan", which the finite check refuses.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ParseSharedValue(std::string_view text, bool*)
{
    text = Trim(text);
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

std::optional<std::string> ParseSharedValue(std::string_view text, std::string*)
{
    // A string keeps its text as authored, but for the end of line a file gives it.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

std::optional<std::string> LoadSharedValueText(const std::string& path)
{
    return Resources::LoadText(path);
}

void WarnSharedValue(const std::string& path, std::string_view problem)
{
    Log::Warning("Shared value \"", path, "\": ", problem);
}

} // namespace engine::detail
