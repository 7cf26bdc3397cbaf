/*
 * Turns local wall time into fixed-format text and back through a count of milliseconds since
 * 1970-01-01 on the local clock. Format and Parse are inverse for stamps with four-digit years,
 * and both do their calendar arithmetic here without the C library's time zone or locale. Only
 * LocalNowMilliseconds asks the device for its offset.
 */
#include "game/simulation/DateTimeText.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Tazzaroll
{

namespace
{
// Days from 1970-01-01 of a civil date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day last. For 1970-01-01 this gives y =
    // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    // The shift by 146096 makes the division round down for days before the first era.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    // Plain division rounds towards zero. FloorDiv(-1, 86400000) gives -1, so Format shows -1 ms
    // as 23:59:59.999 on 1969-12-31.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

int64_t DateTimeText::LocalNowMilliseconds()
{
    const int64_t utc = engine::Clock::Current().NowMilliseconds();
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utc, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds and includes daylight saving: two hours ahead adds 7200000 ms.
    return utc + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

std::string DateTimeText::Format(int64_t localMilliseconds)
{
    const int64_t days = FloorDiv(localMilliseconds, 86400000);
    const int64_t ms = localMilliseconds - days * 86400000;
    int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(days, y, m, d);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(y), m, d, static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return buffer;
}

std::optional<int64_t> DateTimeText::Parse(const std::string& text)
{
    long long y = 0;
    unsigned m = 0, d = 0, hh = 0, mm = 0, ss = 0, fff = 0;
    int consumed = 0;
    // %n is not counted among the seven fields; comparing it with the length rejects text with
    // anything after the milliseconds.
    if (std::sscanf(text.c_str(), "%4lld-%2u-%2uT%2u:%2u:%2u.%3u%n", &y, &m, &d, &hh, &mm, &ss, &fff,
                    &consumed) != 7 ||
        consumed != static_cast<int>(text.size()))
        return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    return DaysFromCivil(y, m, d) * 86400000 + hh * 3600000LL + mm * 60000LL + ss * 1000LL + fff;
}

} // namespace Tazzaroll
