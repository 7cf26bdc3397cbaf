#pragma once

#include "engine/packages/formats/DateRules.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>

namespace VTCore
{

// A date-time is a UTC moment in ticks of 100 ns.
using DateTimeTicks = engine::DateTimeTicks;
using DateTime = engine::DateTime;

enum class DayOfWeek
{
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

// The framework's clock: epoch times from the device's UTC clock (engine::Clock), and the
// network-corrected time once the network-time client holds a date.
class TimeUtils
{
public:
    static constexpr int SECOND = 1000;
    static constexpr int MINUTE = 60'000;
    static constexpr int HOUR = 3'600'000;
    static constexpr int DAY = 86'400'000;
    static constexpr std::int64_t MS_IN_DAYS = 86'400'000;

    static std::int64_t GetEpochTimeMills();
    static std::int64_t GetEpochTimeSeconds();
    // No value while network time is not known.
    static std::optional<std::int64_t> GetEpochTimeMillsNTP();
    static std::optional<DateTime> GetDateTimeNTP();
    // Epoch ms of that date at 00:00 UTC; 0 for dates up to 1970-01-01 and for dates that do not exist.
    static std::int64_t GetTimeMills(int year, int month, int day);
    // Whole hours of (local now - UTC now), truncated toward zero.
    static int GetUTCOffsetHours();
    static DateTime GetDateTimeFromEpochTime(std::int64_t eventTime);
    // Rounded to the nearest millisecond, ties to even.
    static std::int64_t ConvertDateTimeToEpochTime(DateTime date);
    // "5 March 2024", in UTC.
    static std::string GetDateStringFromEpochTime(std::int64_t eventTime);
    // "5.03.24", in UTC.
    static std::string GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime);
    // Today's UTC day of the week moved by offset days (-6 to 6), wrapped into the week.
    static DayOfWeek GetDayOfTheWeek(int offset);
    static double MillisecondsToSeconds(std::int64_t ms);
};

} // namespace VTCore
