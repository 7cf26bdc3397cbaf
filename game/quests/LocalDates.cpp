/*
 * Converts between engine::DateTime and the epoch milliseconds DateRules works in, and keeps dates
 * as text in the preference store. Read and Write share the DateRules text format, so a date
 * written here can be read back.
 */
#include "game/quests/LocalDates.h"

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
    // The cast drops anything finer than a millisecond.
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
    // A missing key and an unreadable text both give nullopt, but only the second is logged.
    if (!Prefs().HasKey(key)) return std::nullopt;
    auto stored = engine::DateRules::ParseDateTime(Prefs().GetString(key));
    if (!stored)
        engine::Log::Warning("The date stored under \"", key, "\" does not read back: counted as none");
    return stored;
}

void Write(const std::string& key, engine::DateTime moment)
{
    Prefs().SetString(key, engine::DateRules::FormatDateTime(moment));
}

int DaysBetween(engine::DateTime from, engine::DateTime to)
{
    return engine::DateRules::DaysBetween(Milliseconds(from), Milliseconds(to));
}

int DaysUntilToday(engine::DateTime from)
{
    // LoyaltyCardController takes a negative result to mean that the given date lies ahead of now.
    return DaysBetween(from, Now());
}

} // namespace Tazzaroll::LocalDates
