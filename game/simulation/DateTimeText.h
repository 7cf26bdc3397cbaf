#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tazzaroll
{

// The game's stored date-times: the device's local wall time as invariant text, so that a stamp
// written in one language reads back in another.
class DateTimeText
{
public:
    // Milliseconds of local wall time (the epoch clock shifted by the device's offset).
    static int64_t LocalNowMilliseconds();
    static std::string Format(int64_t localMilliseconds);
    static std::optional<int64_t> Parse(const std::string& text);
};

} // namespace Tazzaroll
