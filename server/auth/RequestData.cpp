/*
 * Moves a request between its fields and the three-key table that is written as JSON text.
 * argsString takes no part in either direction, so a round trip through the table does not carry
 * it.
 */
#include "server/auth/RequestData.h"

#include "core/time/TimeUtils.h"
#include "server/json/JSON.h"

#include <stdexcept>

namespace VTServer
{

using VTCore::Variant;

RequestData::RequestData() : time(VTCore::TimeUtils::GetEpochTimeMills()) {}

Variant::Table RequestData::GenerateHashTable() const
{
    Variant::Table table;
    table.Reserve(3);
    table.Set(std::string(KEY_ARGS), Variant(args));
    table.Set(std::string(KEY_TIME), Variant(time));
    table.Set(std::string(KEY_URI), Variant(uri));
    return table;
}

std::string RequestData::GetJson() const
{
    std::optional<std::string> json = JSON::JsonEncode(Variant(GenerateHashTable()));
    if (!json) throw std::invalid_argument("request arguments cannot be written as JSON");
    return std::move(*json);
}

void RequestData::FromHashtable(const Variant::Table& table)
{
    // args, time and uri are each overwritten, so a missing or mistyped key resets its field and
    // nothing of its earlier content survives.
    const Variant* found = table.Find(KEY_ARGS);
    args = found && found->IsTable() ? found->AsTable() : Variant::Table();
    found = table.Find(KEY_TIME);
    const std::optional<std::int64_t> stamp = found ? found->TryGetInteger() : std::nullopt;
    time = stamp.value_or(0);
    found = table.Find(KEY_URI);
    const std::string* text = found ? found->TryGetString() : nullptr;
    uri = text ? *text : std::string();
}

} // namespace VTServer
