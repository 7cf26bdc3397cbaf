/*
 * Does calendar arithmetic on epoch milliseconds and converts time spans and UTC moments between
 * text and ticks of 100 nanoseconds. Local questions go through LocalTime, so day counts and week
 * numbers follow the zone's calendar instead of fixed blocks of 24 hours. The formatters split
 * ticks into fields from the largest down. The parsers move an index through the text with
 * ReadDigits and ReadNumber, and return nullopt for text that does not match to its end.
 */
#include "engine/packages/formats/DateRules.h"

#include "engine/core/Clock.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace engine
{

namespace
{
using namespace std::chrono;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Rounds down where C++ division rounds toward zero, so moments before 1970 land in the right
// second or day: -1 / 1000 is 0, but FloorDiv(-1, 1000) is -1. The divisor must not be 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::tm LocalTime(int64_t epochMs)
{
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(epochMs, 1000));
    std::tm local{};
    // If the local conversion fails, the fields are those of UTC.
    if (!::localtime_r(&seconds, &local)) ::gmtime_r(&seconds, &local);
    return local;
}

year_month_day LocalDate(int64_t epochMs)
{
    const std::tm local = LocalTime(epochMs);
    return year_month_day{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                          day(static_cast<unsigned>(local.tm_mday))};
}

// A fixed number of digits; false unless all are digits.
bool ReadDigits(std::string_view text, size_t& at, size_t count, int64_t& value)
{
    // On failure `at` stays where it was; it moves past the digits when all of them have been
    // read.
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

// One or more digits, at most `limit` of them.
bool ReadNumber(std::string_view text, size_t& at, size_t limit, int64_t& value, size_t& digits)
{
    value = 0;
    digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    {
        // One digit too many fails the read instead of leaving the rest for the caller. The limit
        // also bounds the value, so the callers' 8 digits at most cannot overflow.
        if (++digits > limit) return false;
        value = value * 10 + (text[at++] - '0');
    }
    return digits > 0;
}

// The ticks of a fraction's digits (".5" is 5,000,000).
int64_t FractionTicks(int64_t value, size_t digits)
{
    // The digit count matters because leading zeros are lost in the value: ".05" arrives as 5 with
    // 2 digits, and five multiplications make it 500,000.
    for (size_t i = digits; i < 7; ++i)
        value *= 10;
    return value;
}
} // namespace

int64_t DateRules::NowMilliseconds()
{
    return Clock::Current().NowMilliseconds();
}

int64_t DateRules::LocalMidnight(int64_t epochMs)
{
    std::tm local = LocalTime(epochMs);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1; // let the zone say whether midnight has daylight saving
    const std::time_t midnight = std::mktime(&local);
    // When mktime fails, the UTC midnight at or before the moment stands in.
    if (midnight == static_cast<std::time_t>(-1)) return FloorDiv(epochMs, 86'400'000) * 86'400'000;
    return static_cast<int64_t>(midnight) * 1000;
}

// Counts changes of local date, not elapsed time: from 23:59 to 00:01 the next day is 1. The
// result is negative when `toMs` falls on an earlier date.
int DateRules::DaysBetween(int64_t fromMs, int64_t toMs)
{
    const sys_days from{LocalDate(fromMs)};
    const sys_days to{LocalDate(toMs)};
    return static_cast<int>((to - from).count());
}

WeekOfYear DateRules::WeekOf(int y, int m, int d)
{
    const year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // A date that does not exist, such as 30 February, gives a default WeekOfYear.
    if (!date.ok()) return {};
    const sys_days days{date};
    const unsigned isoWeekday = weekday(days).iso_encoding(); // Monday 1 .. Sunday 7
    // The week belongs to the year of its Thursday.
    const sys_days thursday = days - std::chrono::days(isoWeekday - 1) + std::chrono::days(3);
    // Friday 1 January 2021 leads to Thursday 31 December 2020. Its day index, counted from 0, is
    // 365, and 365 / 7 + 1 makes it week 53 of 2020.
    const year_month_day thursdayDate{thursday};
    const sys_days firstOfYear{thursdayDate.year() / January / 1};
    const int dayOfYear = static_cast<int>((thursday - firstOfYear).count());
    return {static_cast<int>(thursdayDate.year()), dayOfYear / 7 + 1};
}

WeekOfYear DateRules::LocalWeekOf(int64_t epochMs)
{
    const year_month_day date = LocalDate(epochMs);
    return WeekOf(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                  static_cast<int>(static_cast<unsigned>(date.day())));
}

// Writes days and fraction when they are not zero: 90,061.5 seconds become "1.01:01:01.5000000",
// and a zero span "00:00:00".
std::string DateRules::FormatTimeSpan(DateTimeTicks span)
{
    int64_t ticks = span.count();
    std::string out;
    uint64_t magnitude = static_cast<uint64_t>(ticks);
    if (ticks < 0)
    {
        out += '-';
        // Negating as unsigned also works for the lowest int64_t, whose positive value does not
        // fit the signed type.
        magnitude = 0 - magnitude;
    }
    const uint64_t days = magnitude / kTicksPerDay;
    uint64_t rest = magnitude % kTicksPerDay;
    const uint64_t hours = rest / (3600 * kTicksPerSecond);
    rest %= 3600 * kTicksPerSecond;
    const uint64_t minutes = rest / (60 * kTicksPerSecond);
    rest %= 60 * kTicksPerSecond;
    const uint64_t seconds = rest / kTicksPerSecond;
    const uint64_t fraction = rest % kTicksPerSecond;
    char buffer[64];
    if (days > 0) out += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    out += buffer;
    if (fraction > 0)
    {
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        out += buffer;
    }
    return out;
}

// Accepts days alone, or hours and minutes with optional days in front and optional seconds and
// fraction behind. "7" is seven days, "1.02:03" is one day, two hours and three minutes.
std::optional<DateTimeTicks> DateRules::ParseTimeSpan(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++at;
    int64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    size_t digits = 0;
    if (!ReadNumber(text, at, 8, first, digits)) return std::nullopt;
    if (at == text.size())
        days = first; // days alone
    else
    {
        // What follows the first number decides its meaning: a dot makes it days, a colon hours.
        if (text[at] == '.')
        {
            days = first;
            ++at;
            if (!ReadNumber(text, at, 2, hours, digits)) return std::nullopt;
        }
        else
        {
            // The first number was read with room for 8 digits of days, so the two-digit limit for
            // hours is checked here.
            if (digits > 2) return std::nullopt;
            hours = first;
        }
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        ++at;
        if (!ReadNumber(text, at, 2, minutes, digits)) return std::nullopt;
        if (at < text.size())
        {
            if (text[at] != ':') return std::nullopt;
            ++at;
            if (!ReadNumber(text, at, 2, seconds, digits)) return std::nullopt;
            if (at < text.size())
            {
                if (text[at] != '.') return std::nullopt;
                ++at;
                if (!ReadNumber(text, at, 7, fraction, digits)) return std::nullopt;
                fraction = FractionTicks(fraction, digits);
            }
        }
        if (at != text.size()) return std::nullopt;
    }
    // Fields do not carry over: "24:00" is refused, and a full day is written "1" or "1.00:00".
    if (hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199) return std::nullopt;
    const int64_t ticks =
        days * kTicksPerDay + ((hours * 60 + minutes) * 60 + seconds) * kTicksPerSecond + fraction;
    return DateTimeTicks(negative ? -ticks : ticks);
}

std::string DateRules::FormatDateTime(DateTime moment)
{
    const int64_t ticks = moment.time_since_epoch().count();
    // Flooring keeps `rest` within 0 to one day, so the tick before the epoch prints as
    // 1969-12-31T23:59:59.9999999Z.
    const int64_t dayIndex = FloorDiv(ticks, kTicksPerDay);
    int64_t rest = ticks - dayIndex * kTicksPerDay;
    const year_month_day date{sys_days{std::chrono::days(dayIndex)}};
    const int64_t seconds = rest / kTicksPerSecond;
    const int64_t fraction = rest % kTicksPerSecond;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(fraction));
    return buffer;
}

// Stricter than ParseTimeSpan: surrounding spaces are refused, the date and time fields have fixed
// widths, and a zone is required, either Z or an offset such as +02:00.
std::optional<DateTime> DateRules::ParseDateTime(std::string_view text)
{
    size_t at = 0;
    int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, fraction = 0;
    auto expect = [&](char c)
    {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    if (!ReadDigits(text, at, 4, y) || !expect('-') || !ReadDigits(text, at, 2, mo) || !expect('-') ||
        !ReadDigits(text, at, 2, d) || !expect('T') || !ReadDigits(text, at, 2, h) || !expect(':') ||
        !ReadDigits(text, at, 2, mi) || !expect(':') || !ReadDigits(text, at, 2, s))
        return std::nullopt;
    if (at < text.size() && text[at] == '.')
    {
        ++at;
        size_t digits = 0;
        if (!ReadNumber(text, at, 7, fraction, digits)) return std::nullopt;
        fraction = FractionTicks(fraction, digits);
    }
    int64_t offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z')
        ++at;
    else if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    {
        const bool behind = text[at++] == '-';
        int64_t oh = 0, om = 0;
        if (!ReadDigits(text, at, 2, oh) || !expect(':') || !ReadDigits(text, at, 2, om) || oh > 14 ||
            om > 59)
            return std::nullopt;
        // The sign covers hours and minutes together, so -03:30 is -210 minutes.
        offsetMinutes = (oh * 60 + om) * (behind ? -1 : 1);
    }
    else
        return std::nullopt;
    if (at != text.size() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    // The calendar type accepts year 0, so it is refused separately. The check must come before
    // the conversion to days, which needs a real date.
    if (!date.ok() || y < 1) return std::nullopt;
    const int64_t dayIndex = sys_days{date}.time_since_epoch().count();
    // Local time is UTC plus the offset, so the offset is subtracted. This may change the date:
    // 2024-01-01T01:00:00+02:00 is 23:00 UTC on 31 December 2023.
    const int64_t ticks =
        dayIndex * kTicksPerDay + ((h * 60 + mi) * 60 + s - offsetMinutes * 60) * kTicksPerSecond + fraction;
    return DateTime(DateTimeTicks(ticks));
}

} // namespace engine
