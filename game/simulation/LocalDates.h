#pragma once

#include "engine/packages/formats/DateRules.h"

#include <optional>
#include <string>

namespace Tazzaroll::LocalDates
{

// Today's local date at midnight.
engine::DateTime Today();
// The current moment.
engine::DateTime Now();
// The moment stored under `key` as the invariant date-time text; none when absent, and none
// with a warning when the text does not read back.
std::optional<engine::DateTime> Read(const std::string& key);
// The years the stored text holds (four digits).
constexpr int FIRST_STORED_YEAR = 1;
constexpr int LAST_STORED_YEAR = 9999;
// Whether the moment falls within those years.
bool Storable(engine::DateTime moment);
// Stores the moment under `key` as the invariant date-time text; a moment beyond the stored
// years is refused with a warning, and the last stored one stays.
void Write(const std::string& key, engine::DateTime moment);
// Whole calendar days from the local date of `from` to today's (negative when `from` lies after
// today, as after the device clock was set back).
int DaysUntilToday(engine::DateTime from);
// Whole calendar days from the local date of `from` to that of `to`.
int DaysBetween(engine::DateTime from, engine::DateTime to);
// The moment as epoch milliseconds.
long long Milliseconds(engine::DateTime moment);
engine::DateTime FromMilliseconds(long long epochMs);

} // namespace Tazzaroll::LocalDates
