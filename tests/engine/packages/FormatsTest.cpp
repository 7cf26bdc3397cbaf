/*
 * Checks how numbers, rounding, calendar weeks, time spans and date-times turn into text and back.
 * Most tests are tables of input and expected result run through one loop, with the input streamed
 * into the failure message. Instants are UTC milliseconds built by Utc, while time spans and
 * DateTime values count ticks of 100 ns. Tests about local time hold a ZoneScope, which changes
 * the time zone of the whole process until it is destroyed. The current number culture is also
 * shared state, and restarting the engine resets it.
 */
#include "engine/packages/formats/DateRules.h"
#include "engine/packages/formats/NumberCulture.h"
#include "engine/packages/formats/NumberFormat.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

using namespace engine;

namespace
{
class FormatsTest : public testsupport::EngineTest
{
};

// Puts the process in a time zone for one test.
class ZoneScope
{
public:
    explicit ZoneScope(const char* zone)
    {
        // The old value is copied into a string because the pointer from getenv may become invalid
        // once setenv changes the variable.
        if (const char* old = std::getenv("TZ")) m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope()
    {
        // A variable that was not set before is removed again rather than left empty, since the
        // two can mean different zones. The tzset call then makes the C library read the restored
        // value.
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> m_old;
};

// Gives milliseconds since 1970 for a UTC date and time. timegm ignores TZ, so the result is the
// same inside a ZoneScope, whereas mktime would shift it. The month is passed as 1 to 12 and
// lowered by one for tm_mon, and tm_year counts from 1900: 2026 becomes 126.
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return static_cast<int64_t>(::timegm(&t)) * 1000;
}

TEST_F(FormatsTest, NumbersByFormatString)
{
    const NumberCulture german = NumberCulture::ForLanguage("de-DE");
    const NumberCulture& invariant = NumberCulture::Invariant();
    // Exact ties go to the even digit: 2.5 gives 2, 3.5 gives 4 and 0.125 gives 0.12. -12.345 is
    // no tie, as its stored value lies slightly beyond the half, so it becomes -12.35. A # drops a
    // digit that is not needed, which is why 0 under "#" is empty and 0.5 under "#.##" has no
    // leading zero.
    struct Case
    {
        double value;
        const char* format;
        const NumberCulture* culture;
        const char* expected;
    } cases[] = {
        {2.5, "0", &invariant, "2"},
        {3.5, "0", &invariant, "4"},
        {-2.5, "0", &invariant, "-2"},
        {0, "0.00", &invariant, "0.00"},
        {-0.001, "0.00", &invariant, "0.00"}, // no minus on a zero
        {-12.345, "0.00", &invariant, "-12.35"},
        {0.125, "F2", &invariant, "0.12"},
        {1234.5678, "F2", &invariant, "1234.57"},
        {1.5, "F", &invariant, "1.50"},
        {1234.5678, "N0", &invariant, "1,235"},
        {1234567.891, "N2", &invariant, "1,234,567.89"},
        {-1234.5, "n1", &invariant, "-1,234.5"},
        {0, "N0", &invariant, "0"},
        {0, "#", &invariant, ""},
        {1234, "#,#", &invariant, "1,234"},
        {0, "#,##0", &invariant, "0"},
        {-1234567, "#,##0", &invariant, "-1,234,567"},
        {3.14159, "#.##", &invariant, "3.14"},
        {3.1, "#.##", &invariant, "3.1"},
        {3, "#.##", &invariant, "3"},
        {0.5, "#.##", &invariant, ".5"},
        {7, "00", &invariant, "07"},
        {12.5, "$0.0 'each'", &invariant, "$12.5 each"},
        {1234.5, "N2", &german, "1.234,50"},
        {2.75, "0.00", &german, "2,75"},
        {1234.5, "#,##0.#", &german, "1.234,5"},
        {2.5, "", &german, "2,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format, *c.culture), c.expected)
            << c.value << " as " << c.format;

    // This is 2^53 + 1, the first whole number a double cannot hold. Going through double would
    // end in 992, so the integer overload has to work on the integer itself.
    EXPECT_EQ(NumberFormat::Format(int64_t{9'007'199'254'740'993}, "N0", invariant), "9,007,199,254,740,993");
    // The width counts digits only: 42 is padded to four and the minus comes on top.
    EXPECT_EQ(NumberFormat::Format(-42, "D4", invariant), "-0042");
    EXPECT_EQ(NumberFormat::Format(5, "F2", invariant), "5.00");
    EXPECT_EQ(NumberFormat::Format(2.675f, "F2", invariant), "2.67"); // its exact value is below the half
    // The French group separator is U+202F, three bytes in UTF-8. The literal is split after each
    // one because a hex escape takes in all hex digits that follow, and the 2 of 234 would become
    // part of \xAF.
    EXPECT_EQ(NumberFormat::Format(1234567.0, "N0", NumberCulture::ForLanguage("fr")), "1\xE2\x80\xAF"
                                                                                       "234\xE2\x80\xAF"
                                                                                       "567");
}

TEST_F(FormatsTest, GeneralFormIsShortestWithoutTrailingZeros)
{
    const NumberCulture& invariant = NumberCulture::Invariant();
    // Shortest means the fewest digits that read back as the same value, so 0.1 + 0.2 shows its
    // rounding error while 0.1 does not.
    EXPECT_EQ(NumberFormat::General(0.1 + 0.2, invariant), "0.30000000000000004");
    EXPECT_EQ(NumberFormat::General(100.0, invariant), "100");
    EXPECT_EQ(NumberFormat::General(2.50, invariant), "2.5");
    EXPECT_EQ(NumberFormat::General(-0.0001, invariant), "-0.0001");
    // Small values switch to an exponent below 0.0001, which itself is still written plainly, and
    // the exponent has at least two digits.
    EXPECT_EQ(NumberFormat::General(1.5e-5, invariant), "1.5E-05");
    EXPECT_EQ(NumberFormat::General(1e20, invariant), "1E+20");
    // Floats need their own overload: widened to double, 0.1f would print as 0.10000000149011612.
    // The switch to an exponent also comes earlier, as 1e8f already uses one.
    EXPECT_EQ(NumberFormat::General(0.1f, invariant), "0.1");
    EXPECT_EQ(NumberFormat::General(16777216.f, invariant), "16777216");
    EXPECT_EQ(NumberFormat::General(1e8f, invariant), "1E+08");
    EXPECT_EQ(NumberFormat::General(std::nan(""), invariant), "NaN");
}

TEST_F(FormatsTest, UnreadableFormatsGiveTheGeneralFormWithAWarning)
{
    testsupport::LogCapture log;
    for (const char* format : {"0.0.0", "X", "0;0", "0 '", "Q9"})
    {
        // Without clearing, the warning from an earlier format would satisfy the check for the
        // next one.
        log.Clear();
        EXPECT_EQ(NumberFormat::Format(2.5, format, NumberCulture::Invariant()), "2.5") << format;
        EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Warning)) << format;
    }
}

TEST_F(FormatsTest, CompositeFormatsFillTheirPlaceholders)
{
    const NumberCulture& invariant = NumberCulture::Invariant();
    EXPECT_EQ(NumberFormat::Composite("{0:0.00}", {2.5f}, invariant), "2.50");
    EXPECT_EQ(NumberFormat::Composite("{0:0}:{1:00}", {3, 7}, invariant), "3:07");
    EXPECT_EQ(NumberFormat::Composite("{0:N0} coins", {12345}, invariant), "12,345 coins");
    EXPECT_EQ(NumberFormat::Composite("{{0}} is {0}, {1}", {"x", 0.5}, invariant), "{0} is x, 0.5");
    // A positive width pads on the left and a negative one on the right: 42 becomes three spaces
    // and 42 in width 5, and 42 and two spaces in width 4.
    EXPECT_EQ(NumberFormat::Composite("[{0,5}|{0,-4}]", {42}, invariant), "[   42|42  ]");
    EXPECT_EQ(NumberFormat::Composite("{2} and {x}", {1}, invariant), "{2} and {x}"); // left as they stand
    // 2.25 is an exact tie, so it rounds to the even 2.2, written with the Italian decimal comma.
    EXPECT_EQ(NumberFormat::Composite("{0:0.0}", {2.25}, NumberCulture::ForLanguage("it")), "2,2");
    testsupport::LogCapture log;
    EXPECT_EQ(NumberFormat::Composite("a {0", {1}, invariant), "a {0");
    EXPECT_TRUE(log.Contains("unclosed brace", LogLevel::Warning));

    // The current culture is the default and every engine starts invariant.
    NumberCulture::SetCurrent(NumberCulture::ForLanguage("es"));
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1"), "1.234,5");
    RestartEngine();
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1"), "1,234.5");
}

TEST_F(FormatsTest, RoundingGoesHalfToEven)
{
    struct Case
    {
        float value;
        int expected;
    } whole[] = {{2.5f, 2},    {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4},
                 {2.4999f, 2}, {0.5f, 0}, {1.5f, 2},   {7.f, 7}};
    for (const Case& c : whole)
    {
        EXPECT_EQ(Rounding::ToInt(c.value), c.expected) << c.value;
        // Widening a float to double is exact, so both overloads must agree even on the ties.
        EXPECT_EQ(Rounding::ToInt(static_cast<double>(c.value)), c.expected) << c.value;
    }
    // Values beyond the int range stop at its limit and NaN becomes 0; a plain cast would be
    // undefined behaviour for both.
    EXPECT_EQ(Rounding::ToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Rounding::ToInt(std::nanf("")), 0);
    EXPECT_EQ(Rounding::ToInt64(4.5e12 + 0.5), 4'500'000'000'000);
    EXPECT_DOUBLE_EQ(Rounding::ToTenths(0.25), 0.2);
    EXPECT_DOUBLE_EQ(Rounding::ToTenths(0.35), 0.4);
    EXPECT_DOUBLE_EQ(Rounding::ToTenths(-1.25), -1.2);
    EXPECT_FLOAT_EQ(Rounding::ToTenths(2.25f), 2.2f);
    EXPECT_DOUBLE_EQ(Rounding::ToHundredths(0.125), 0.12);
    // The double 2.675 is stored slightly below the half, yet the answer is 2.68, so these helpers
    // do not decide on the exact stored value as NumberFormat does. 0.35 above behaves the same
    // way and gives 0.4.
    EXPECT_DOUBLE_EQ(Rounding::ToHundredths(2.675), 2.68);
    EXPECT_FLOAT_EQ(Rounding::ToHundredths(1.005f), 1.f);
}

TEST_F(FormatsTest, WeeksStartOnMondayAndWeekOneHoldsFourDays)
{
    struct Case
    {
        int y, m, d;
        WeekOfYear expected;
    } cases[] = {
        {2021, 1, 1, {2020, 53}}, {2022, 1, 1, {2021, 52}},  {2023, 1, 1, {2022, 52}},
        {2024, 1, 1, {2024, 1}},  {2024, 12, 30, {2025, 1}}, {2026, 12, 31, {2026, 53}},
        {2027, 1, 1, {2026, 53}}, {2026, 6, 15, {2026, 25}}, {2026, 2, 30, {0, 0}}, // no such day
    };
    // A week belongs to the year that holds at least four of its days. 1 January 2021 is a Friday,
    // so its week has only three days in 2021 and counts as week 53 of 2020. 30 December 2024 is a
    // Monday whose week has five days in 2025, so it is already week 1. An impossible date answers
    // year 0, week 0.
    for (const Case& c : cases)
    {
        const WeekOfYear week = DateRules::WeekOf(c.y, c.m, c.d);
        EXPECT_EQ(week.year, c.expected.year) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(week.week, c.expected.week) << c.y << "-" << c.m << "-" << c.d;
    }
    ZoneScope zone("America/New_York");
    // 1 January 2021, 03:00 UTC, is still 31 December 2020 in New York: week 53 of 2020.
    EXPECT_EQ(DateRules::LocalWeekOf(Utc(2021, 1, 1, 3)), (WeekOfYear{2020, 53}));
}

TEST_F(FormatsTest, LocalMidnightAndDaysBetweenFollowTheZone)
{
    ZoneScope zone("Europe/Berlin");
    // The day clocks go forward: it started at 23:00 UTC the evening before.
    EXPECT_EQ(DateRules::LocalMidnight(Utc(2026, 3, 29, 12)), Utc(2026, 3, 28, 23));
    // Berlin is two hours ahead in summer. 21:59 UTC is 23:59 on 1 July, which began at 22:00 UTC
    // the evening before; one minute later it is midnight of 2 July, and that instant is its own
    // answer.
    EXPECT_EQ(DateRules::LocalMidnight(Utc(2026, 7, 1, 21, 59)), Utc(2026, 6, 30, 22));
    EXPECT_EQ(DateRules::LocalMidnight(Utc(2026, 7, 1, 22, 0)), Utc(2026, 7, 1, 22));
    struct Case
    {
        int64_t from, to;
        int days;
    } cases[] = {
        {Utc(2026, 3, 28, 22, 30), Utc(2026, 3, 28, 23, 30), 1}, // 23:30 to 00:30 local, an hour apart
        {Utc(2026, 3, 28, 0), Utc(2026, 3, 30, 20), 2},          // across the short day
        {Utc(2026, 10, 25, 23), Utc(2026, 10, 24, 23), -1},
        {Utc(2026, 12, 31, 12), Utc(2027, 1, 1, 12), 1},
        {Utc(2026, 5, 1, 1), Utc(2026, 5, 1, 20), 0},
    };
    // Local calendar dates are counted, not spans of 24 hours. In the October row 25 October 23:00
    // UTC is 00:00 on the 26th in Berlin and the other instant is 01:00 on the 25th, so going back
    // gives -1.
    for (const Case& c : cases)
        EXPECT_EQ(DateRules::DaysBetween(c.from, c.to), c.days) << c.from << " to " << c.to;

    // "Now" is the engine's clock.
    m_clock.SetNow(Utc(2027, 1, 1, 0, 30)); // 01:30 in Berlin
    EXPECT_EQ(DateRules::TodayLocalMidnight(), Utc(2026, 12, 31, 23));
    EXPECT_EQ(DateRules::LocalWeekOf(DateRules::NowMilliseconds()), (WeekOfYear{2026, 53}));
}

TEST_F(FormatsTest, TimeSpanTextsReadBack)
{
    // Ticks in one second, at 100 ns each.
    constexpr int64_t second = 10'000'000;
    // 90061 s is 86400 + 3600 + 60 + 1, hence 1.01:01:01. Days and fraction are left out when
    // zero, and a fraction is written with seven digits, one per decimal place of a tick.
    struct Case
    {
        int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {1, "00:00:00.0000001"},
        {-3600 * second, "-01:00:00"},
        {(90061 * second) + second / 2, "1.01:01:01.5000000"},
        {(12 * 86400 + 23 * 3600 + 59 * 60 + 59) * second, "12.23:59:59"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DateRules::FormatTimeSpan(DateTimeTicks(c.ticks)), c.text);
        const auto read = DateRules::ParseTimeSpan(c.text);
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(read->count(), c.ticks) << c.text;
    }
    // Parsing accepts more than formatting writes: a lone number is days, seconds may be missing,
    // and .25 is a quarter second. Hours stop at 23 and minutes at 59, and an eighth fraction
    // digit is refused because it is finer than a tick.
    struct Read
    {
        const char* text;
        std::optional<int64_t> ticks;
    } reads[] = {
        {"  3 ", 3 * 86400 * second},
        {"12:30", (12 * 3600 + 30 * 60) * second},
        {"-1.02:03", -(86400 + 2 * 3600 + 3 * 60) * second},
        {"00:00:01.25", second + second / 4},
        {"24:00:00", std::nullopt},
        {"1:60", std::nullopt},
        {"00:00:00.12345678", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"5:", std::nullopt},
    };
    for (const Read& r : reads)
    {
        const auto read = DateRules::ParseTimeSpan(r.text);
        EXPECT_EQ(read.has_value(), r.ticks.has_value()) << r.text;
        // EXPECT_EQ does not stop the test, so a mismatch must not lead to reading an empty
        // optional.
        if (read && r.ticks)
        {
            EXPECT_EQ(read->count(), *r.ticks) << r.text;
        }
    }
}

TEST_F(FormatsTest, DateTimeTextReadsBack)
{
    const DateTime epoch{};
    EXPECT_EQ(DateRules::FormatDateTime(epoch), "1970-01-01T00:00:00.0000000Z");
    // Ticks before 1970 are negative, and the date has to step back to the day before instead of
    // showing a negative time.
    EXPECT_EQ(DateRules::FormatDateTime(epoch - DateTimeTicks(10'000'000)), "1969-12-31T23:59:59.0000000Z");
    // Milliseconds times 10,000 are ticks, and the added 1234567 ticks are 0.1234567 s.
    const DateTime moment{DateTimeTicks(Utc(2026, 12, 28, 22, 47, 5) * 10'000 + 1234567)};
    const std::string text = DateRules::FormatDateTime(moment);
    EXPECT_EQ(text, "2026-12-28T22:47:05.1234567Z");
    EXPECT_EQ(DateRules::ParseDateTime(text), moment);
    // The offset is subtracted: 23:47:05 at +01:00 is 22:47:05 UTC, the same moment. An empty
    // result would fail too, as an empty optional never equals a value.
    EXPECT_EQ(DateRules::ParseDateTime("2026-12-28T23:47:05.1234567+01:00"), moment);
    EXPECT_EQ(DateRules::ParseDateTime("2026-12-28T22:47:05Z"),
              DateTime(DateTimeTicks(Utc(2026, 12, 28, 22, 47, 5) * 10'000)));
    // Refused are an impossible day, a space in place of the T, a missing zone, hour 25, a point
    // without digits, and text that is no date.
    for (const char* bad : {"2026-02-30T00:00:00Z", "2026-12-28 22:47:05Z", "2026-12-28T22:47:05",
                            "2026-12-28T25:00:00Z", "2026-12-28T22:47:05.Z", "yesterday", ""})
        EXPECT_FALSE(DateRules::ParseDateTime(bad).has_value()) << bad;
}
} // namespace
