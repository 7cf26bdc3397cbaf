/*
 * Checks the time helpers against a device clock that the tests set by hand: epoch times, UTC
 * dates and their text, weekdays, the zone offset and network time. Network time has a source of
 * its own, which is set once and then moves with the engine's steps, so it stays independent of
 * the device clock.
 */
#include "core/time/TimeUtils.h"
#include "core/network/NTPServerTimeManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{

using VTCore::DateTime;
using VTCore::DateTimeTicks;
using VTCore::DayOfWeek;
using VTCore::TimeUtils;

class TimeUtilsTest : public testsupport::EngineTest
{
};

TEST_F(TimeUtilsTest, EpochTimesComeFromTheDeviceClock)
{
    m_clock.SetNow(1'700'000'000'999);
    EXPECT_EQ(TimeUtils::GetEpochTimeMills(), 1'700'000'000'999);
    // The 999 spare milliseconds are cut off, not rounded up.
    EXPECT_EQ(TimeUtils::GetEpochTimeSeconds(), 1'700'000'000);
    // Until a network time is set the result is empty; the device clock does not stand in for it.
    EXPECT_FALSE(TimeUtils::GetEpochTimeMillsNTP().has_value());
    EXPECT_FALSE(TimeUtils::GetDateTimeNTP().has_value());
}

TEST_F(TimeUtilsTest, DatesConvertInUtc)
{
    EXPECT_EQ(TimeUtils::GetTimeMills(1970, 1, 1), 0);
    EXPECT_EQ(TimeUtils::GetTimeMills(2000, 1, 1), 946'684'800'000);
    // Dates before the epoch give 0, and so do dates that do not exist, such as 29 February 2023
    // or month 13.
    EXPECT_EQ(TimeUtils::GetTimeMills(1969, 12, 31), 0);
    EXPECT_EQ(TimeUtils::GetTimeMills(2023, 2, 29), 0);
    EXPECT_EQ(TimeUtils::GetTimeMills(2023, 13, 1), 0);

    // At 23:00 UTC, a conversion through a zone east of UTC would already say 6 March.
    const std::int64_t march5 = TimeUtils::GetTimeMills(2024, 3, 5) + 23 * TimeUtils::HOUR;
    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(march5), "5 March 2024");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(march5), "5.03.24");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(TimeUtils::GetTimeMills(2009, 11, 20)),
              "20.11.09");

    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(TimeUtils::GetDateTimeFromEpochTime(march5)), march5);
    // Half milliseconds round to the even neighbour.
    const std::pair<std::int64_t, std::int64_t> ticksToMs[] = {{5'000, 0},  {15'000, 2}, {14'999, 1},
                                                               {15'001, 2}, {-5'000, 0}, {-15'000, -2}};
    // One millisecond is 10'000 ticks, so 15'000 ticks are 1.5 ms and go to 2, while 5'000 are 0.5
    // ms and go to 0.
    for (const auto& [ticks, ms] : ticksToMs)
        EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(DateTime(DateTimeTicks(ticks))), ms) << ticks;

    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(0), 0.0);
    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(1'500), 1.5);
}

TEST_F(TimeUtilsTest, DayOfTheWeekWrapsAroundTheWeek)
{
    // 3 March 2024 was a Sunday. The last case starts on Wednesday and goes six days back, to
    // Thursday.
    const std::int64_t sunday = TimeUtils::GetTimeMills(2024, 3, 3) + 12 * TimeUtils::HOUR;
    struct Case
    {
        std::int64_t now;
        int offset;
        DayOfWeek expected;
    };
    const Case cases[] = {
        {sunday, 0, DayOfWeek::Sunday},
        {sunday, -1, DayOfWeek::Saturday},
        {sunday, 6, DayOfWeek::Saturday},
        {sunday + 6 * TimeUtils::DAY, 1, DayOfWeek::Sunday},
        {sunday + 3 * TimeUtils::DAY, -6, DayOfWeek::Thursday},
    };
    for (const Case& c : cases)
    {
        m_clock.SetNow(c.now);
        EXPECT_EQ(TimeUtils::GetDayOfTheWeek(c.offset), c.expected) << c.now << " " << c.offset;
    }
}

TEST_F(TimeUtilsTest, UtcOffsetIsWholeHoursTowardZero)
{
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned.
    const std::string saved = previous ? previous : "";
    // POSIX zone strings count west as positive: "IST-5:30" is 5.5 hours ahead and gives 5,
    // "NST3:30" is 3.5 behind and gives -3, not -4.
    const std::pair<const char*, int> zones[] = {{"UTC0", 0}, {"IST-5:30", 5}, {"NST3:30", -3}, {"EST5", -5}};
    for (const auto& [zone, hours] : zones)
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
        EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), hours) << zone;
    }
    // An unset variable differs from an empty one, so it is removed rather than set to "".
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST_F(TimeUtilsTest, NetworkTimeAdvancesWithRealTimeNotTheWallClock)
{
    const DateTime taken = TimeUtils::GetDateTimeFromEpochTime(1'700'000'000'000);
    VTCore::NTPServerTimeManager::SetTime(taken);
    m_clock.SetNow(0); // the player moves the device clock
    StepSeconds(10.0, 0.5f);
    // The start time plus 10'000 ms; a result tied to the device clock would lie near the epoch.
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), 1'700'000'010'000);
    EXPECT_EQ(TimeUtils::GetDateTimeNTP(), taken + std::chrono::seconds(10));
}

} // namespace
