/*
 * Converts between the engine's date-time type and epoch milliseconds, and keeps moments as text
 * in the preference store. Write checks the year range before it formats a moment, and Read parses
 * the text back. The day counts go through milliseconds to the engine's date rules, with Now as
 * the end point when counting up to today.
 */
#include "game/simulation/LocalDates.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <chrono>

namespace Tazzaroll::LocalDates
{

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}
} // namespace

long long Milliseconds(engine::DateTime moment)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

engine::DateTime FromMilliseconds(long long epochMs)
{
    return engine::DateTime(
        std::chrono::duration_cast<engine::DateTimeTicks>(std::chrono::milliseconds(epochMs)));
}

engine::DateTime Today()
{
    return FromMilliseconds(engine::DateRules::TodayLocalMidnight());
}

engine::DateTime Now()
{
    return FromMilliseconds(engine::DateRules::NowMilliseconds());
}

std::optional<engine::DateTime> Read(const std::string& key)
{
    // An absent key is an ordinary case and stays silent; a text that does not parse is logged.
    if (!Prefs().HasKey(key)) return std::nullopt;
    auto stored = engine::DateRules::ParseDateTime(Prefs().GetString(key));
    if (!stored)
        engine::Log::Warning("The date stored under \"", key, "\" does not read back: counted as none");
    return stored;
}

bool Storable(engine::DateTime moment)
{
    // Floor rounds down on both sides of the epoch. One hour before it belongs to the day before,
    // where a truncating cast would give the epoch day itself.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const int year =
        static_cast<int>(std::chrono::year_month_day{std::chrono::sys_days{day.time_since_epoch()}}.year());
    return year >= FIRST_STORED_YEAR && year <= LAST_STORED_YEAR;
}

void Write(const std::string& key, engine::DateTime moment)
{
    // A date the stored text cannot hold would read back as none, or as another date.
    if (!Storable(moment))
    {
        engine::Log::Warning("The date for \"", key, "\" lies beyond the stored range: the last one is kept");
        return;
    }
    Prefs().SetString(key, engine::DateRules::FormatDateTime(moment));
}

int DaysBetween(engine::DateTime from, engine::DateTime to)
{
    return engine::DateRules::DaysBetween(Milliseconds(from), Milliseconds(to));
}

int DaysUntilToday(engine::DateTime from)
{
    return DaysBetween(from, Now());
}

} // namespace Tazzaroll::LocalDates
