/*
 * Turns the engine clock, network time and calendar dates into each other and into display text.
 * Epoch milliseconds are the common currency, and DateTime carries the finer 100 ns ticks. Date
 * texts and weekdays are worked out in UTC, and only GetUTCOffsetHours looks at the device's time
 * zone. The methods keep no state of their own.
 */
#include "core/time/TimeUtils.h"

#include "core/network/NTPServerTimeManager.h"
#include "engine/core/Clock.h"

#include <ctime>

namespace VTCore
{

namespace
{

constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

std::chrono::year_month_day UtcDate(std::int64_t epochMs)
{
    const auto moment = std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(epochMs));
    // Floor keeps moments before 1970 on the right day: -1 ms falls on 31 December 1969, where
    // truncation would give 1 January 1970.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(moment));
}

} // namespace

std::int64_t TimeUtils::GetEpochTimeMills()
{
    return engine::Clock::Current().NowMilliseconds();
}

std::int64_t TimeUtils::GetEpochTimeSeconds()
{
    return GetEpochTimeMills() / 1000;
}

std::optional<DateTime> TimeUtils::GetDateTimeNTP()
{
    if (!NTPServerTimeManager::IsTimeInitialized()) return std::nullopt;
    return NTPServerTimeManager::NTPDate();
}

std::optional<std::int64_t> TimeUtils::GetEpochTimeMillsNTP()
{
    const std::optional<DateTime> date = GetDateTimeNTP();
    if (!date) return std::nullopt;
    // Truncates the part below a millisecond, unlike ConvertDateTimeToEpochTime, which rounds.
    return std::chrono::duration_cast<std::chrono::milliseconds>(date->time_since_epoch()).count();
}

std::int64_t TimeUtils::GetTimeMills(int year, int month, int day)
{
    // Checked before the casts to unsigned, which would turn a negative month or day into a huge
    // number.
    if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) return 0;
    const std::chrono::sys_days days(date);
    // 1 January 1970 is day 0 and so shares its result with invalid dates; 2 January gives
    // 86400000.
    if (days.time_since_epoch().count() <= 0) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(days.time_since_epoch()).count();
}

int TimeUtils::GetUTCOffsetHours()
{
    const std::time_t now = static_cast<std::time_t>(GetEpochTimeSeconds());
    std::tm local{};
    if (!::localtime_r(&now, &local)) return 0;
    // tm_gmtoff is in seconds and includes daylight saving: 19800 (+5:30) gives 5, and -12600
    // (-3:30) gives -3.
    return static_cast<int>(local.tm_gmtoff / 3600);
}

DateTime TimeUtils::GetDateTimeFromEpochTime(std::int64_t eventTime)
{
    return DateTime(std::chrono::duration_cast<DateTimeTicks>(std::chrono::milliseconds(eventTime)));
}

std::int64_t TimeUtils::ConvertDateTimeToEpochTime(DateTime date)
{
    const std::int64_t ticks = date.time_since_epoch().count();
    constexpr std::int64_t TICKS_PER_MS = 10'000;
    std::int64_t ms = ticks / TICKS_PER_MS;
    std::int64_t rest = ticks % TICKS_PER_MS;
    // Division truncates toward zero, so for negative ticks this shifts to the millisecond below
    // and makes the rest positive. For -15000 ticks, -1 and -5000 become -2 and 5000.
    if (rest < 0)
    {
        rest += TICKS_PER_MS;
        --ms;
    }
    // On an exact half only an odd value moves up: 25000 ticks stay at 2 ms, 35000 go from 3 to 4,
    // and -15000 stay at -2.
    if (rest * 2 > TICKS_PER_MS || (rest * 2 == TICKS_PER_MS && (ms & 1) != 0)) ++ms;
    return ms;
}

std::string TimeUtils::GetDateStringFromEpochTime(std::int64_t eventTime)
{
    const std::chrono::year_month_day date = UtcDate(eventTime);
    // Month numbers start at 1 and the name table at 0. The names are fixed English and do not
    // pass through localisation.
    return std::to_string(static_cast<unsigned>(date.day())) + " " +
           MONTH_NAMES[static_cast<unsigned>(date.month()) - 1] + " " +
           std::to_string(static_cast<int>(date.year()));
}

std::string TimeUtils::GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime)
{
    const std::chrono::year_month_day date = UtcDate(eventTime);
    const unsigned month = static_cast<unsigned>(date.month());
    int year = static_cast<int>(date.year()) % 100;
    // The remainder of a negative year is negative; adding 100 keeps two digits without a sign.
    if (year < 0) year += 100;
    std::string text = std::to_string(static_cast<unsigned>(date.day())) + ".";
    text += month < 10 ? "0" + std::to_string(month) : std::to_string(month);
    text += ".";
    text += year < 10 ? "0" + std::to_string(year) : std::to_string(year);
    return text;
}

DayOfWeek TimeUtils::GetDayOfTheWeek(int offset)
{
    const auto moment =
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(GetEpochTimeMills()));
    const unsigned today = std::chrono::weekday(std::chrono::floor<std::chrono::days>(moment)).c_encoding();
    // The second step makes a negative remainder positive: Sunday (0) with offset -1 gives -1,
    // then 6, Saturday. c_encoding counts from Sunday as 0, as DayOfWeek does, so the cast holds.
    const int day = ((static_cast<int>(today) + offset) % 7 + 7) % 7;
    return static_cast<DayOfWeek>(day);
}

double TimeUtils::MillisecondsToSeconds(std::int64_t ms)
{
    return ms == 0 ? 0.0 : static_cast<double>(ms) / 1000.0;
}

} // namespace VTCore
