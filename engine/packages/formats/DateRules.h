#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine
{

// Moments and spans in ticks of 100 ns; a date-time is a UTC moment.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

struct WeekOfYear
{
    int year = 0; // the year the week belongs to, which around New Year can be the next or last
    int week = 0; // 1 to 53
    friend bool operator==(const WeekOfYear&, const WeekOfYear&) = default;
};

// Calendar rules on the device's local time zone, and the invariant texts of moments and spans.
// "Now" is the engine's clock (Clock::Current), so every rule can be tested at any date.
class DateRules
{
public:
    // Epoch milliseconds of the engine clock.
    static int64_t NowMilliseconds();
    // Epoch milliseconds of the local midnight that starts the local day of `epochMs`.
    static int64_t LocalMidnight(int64_t epochMs);
    static int64_t TodayLocalMidnight() { return LocalMidnight(NowMilliseconds()); }
    // Whole calendar days from the local date of `fromMs` to that of `toMs` (negative when
    // earlier), whatever the hours and daylight-saving shifts between.
    static int DaysBetween(int64_t fromMs, int64_t toMs);

    // Weeks start on Monday; week 1 is the week that holds at least four days of the year, so
    // 1 January can lie in week 52 or 53 of the year before.
    static WeekOfYear WeekOf(int year, int month, int day);
    static WeekOfYear LocalWeekOf(int64_t epochMs);

    // "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the seven-digit fraction only
    // when it is not zero.
    static std::string FormatTimeSpan(DateTimeTicks span);
    // Reads that form, also "[-]d" and "[-][d.]hh:mm" and fractions of one to seven digits,
    // with blanks around; hours 0-23, minutes and seconds 0-59. None for any other text.
    static std::optional<DateTimeTicks> ParseTimeSpan(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss.fffffffZ", in UTC: the one invariant date-time text.
    static std::string FormatDateTime(DateTime moment);
    // Reads that form, with a fraction of any one to seven digits or none, and "Z" or an offset
    // "+hh:mm" / "-hh:mm". None for any other text or a date that does not exist.
    static std::optional<DateTime> ParseDateTime(std::string_view text);
};

} // namespace engine
