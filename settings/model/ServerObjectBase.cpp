#include "settings/model/ServerObjectBase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace VTServer
{

using VTCore::Variant;
using VTCore::VariantTable;

bool ServerObjectBase::IsNewer(const ServerObjectBase*) const
{
    return true;
}

void ServerObjectBase::Initialise(const std::string&) {}

void ServerObjectBase::ParseResponePartial(const VariantTable&, bool) {}

std::optional<std::string> ServerObjectBase::GetObjectID() const
{
    return std::nullopt;
}

std::optional<std::vector<std::string>> ServerObjectBase::GetCacheDependecies()
{
    Populate();
    return std::nullopt;
}

void ServerObjectBase::ParseResponse(const VariantTable& responseData, bool populateNow)
{
    if (&responseData != &m_responseData) m_responseData = responseData;
    ParseKept(populateNow);
}

void ServerObjectBase::ParseResponse(VariantTable&& responseData, bool populateNow)
{
    if (&responseData != &m_responseData) m_responseData = std::move(responseData);
    ParseKept(populateNow);
}

void ServerObjectBase::ParseKept(bool populateNow)
{
    if (populateNow)
    {
        ParseAllKeys(m_responseData, false);
        m_populated = true;
    }
    else
    {
        ParseResponePartial(m_responseData, false);
    }
}

void ServerObjectBase::Populate()
{
    if (m_populated || m_responseData.Empty()) return;
    ParseAllKeys(m_responseData, false);
    m_populated = true;
}

void ServerObjectBase::ParseResponseInternal(const VariantTable& responseData, bool initEmptyArrays)
{
    ParseAllKeys(responseData, initEmptyArrays);
}

void ServerObjectBase::ParseResponseForKeys(const VariantTable& responseData,
                                            std::span<const std::string> keysToParse, bool initEmptyArrays)
{
    const ServerObjectMap& map = GetMappings();
    for (const std::string& key : keysToParse)
    {
        const Variant* value = responseData.Find(key);
        if (!value || value->IsNull()) continue;
        const MapObject* entry = map.Find(key);
        if (!entry) continue;
        entry->field->Parse(*this, *value, initEmptyArrays,
                            FieldSite{&map, static_cast<std::size_t>(entry - map.Entries().data())});
    }
}

void ServerObjectBase::ParseAllKeys(const VariantTable& responseData, bool initEmptyArrays)
{
    const ServerObjectMap& map = GetMappings();
    const std::vector<MapObject>& entries = map.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const Variant* value = responseData.Find(entries[i].key);
        if (!value || value->IsNull()) continue;
        entries[i].field->Parse(*this, *value, initEmptyArrays, FieldSite{&map, i});
    }
}

void ServerObjectBase::ParseNested(const VariantTable& responseData)
{
    ParseAllKeys(responseData, false);
    m_populated = true;
}

VariantTable ServerObjectBase::GenerateHashTable(bool onlyUploadableFields)
{
    Populate();
    // Built from its entries at once: the keys are distinct, so nothing needs looking up.
    const std::vector<MapObject>& entries = GetMappings().Entries();
    std::vector<VariantTable::Entry> written;
    written.reserve(entries.size());
    for (const MapObject& entry : entries)
    {
        if (onlyUploadableFields && !entry.uploadable) continue;
        written.emplace_back(entry.key, entry.field->Write(*this, onlyUploadableFields));
    }
    return VariantTable(std::move(written));
}

void ServerObjectBase::PopulateHashTable(VariantTable& table, bool onlyUploadableFields)
{
    Populate();
    const std::vector<MapObject>& entries = GetMappings().Entries();
    table.Reserve(table.Size() + entries.size());
    for (const MapObject& entry : entries)
    {
        if (onlyUploadableFields && !entry.uploadable) continue;
        table.Set(entry.key, entry.field->Write(*this, onlyUploadableFields));
    }
}

void ServerObjectBase::WriteFields(FieldWriter& out)
{
    Populate();
    const std::vector<MapObject>& entries = GetMappings().Entries();
    out.BeginTable(entries.size());
    for (const MapObject& entry : entries)
    {
        out.Key(entry.key);
        entry.field->WriteTo(*this, out);
    }
    out.End();
}

void ServerObjectBase::Clone(ServerObjectBase& serverObject)
{
    VariantTable table = serverObject.GenerateHashTable(false);
    ParseAllKeys(table, true);
}

void ServerObjectBase::GetValue(VariantTable& out, std::string_view key, const VariantTable& responseData)
{
    const Variant* value = responseData.Find(key);
    if (value && value->IsTable()) out = value->AsTable();
}

void ServerObjectBase::GetValue(Variant::List& out, std::string_view key, const VariantTable& responseData)
{
    const Variant* value = responseData.Find(key);
    if (value && value->IsList()) out = value->AsList();
}

bool ServerObjectBase::IsNumber(ValueKind checkType) noexcept
{
    return checkType == ValueKind::Int || checkType == ValueKind::Long || checkType == ValueKind::Float;
}

namespace detail
{

namespace
{

std::string_view TrimAscii(std::string_view text) noexcept
{
    constexpr std::string_view space = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// The digits of a number text: trimmed, with an optional leading "+" removed.
bool NumberBody(std::string_view text, std::string_view& body) noexcept
{
    body = TrimAscii(text);
    if (!body.empty() && body.front() == '+')
    {
        body.remove_prefix(1);
        if (!body.empty() && body.front() == '-') return false;
    }
    return !body.empty();
}

template <typename Int> bool ParseInteger(std::string_view text, Int& out) noexcept
{
    std::string_view body;
    if (!NumberBody(text, body)) return false;
    Int value{};
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) return false;
    out = value;
    return true;
}

bool ParseFloat(std::string_view text, float& out) noexcept
{
    std::string_view body;
    if (!NumberBody(text, body)) return false;
    float value = 0.0f;
    auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Nearest integer, halves to even, independent of the floating-point rounding mode.
template <typename Int> bool RoundHalfEven(double value, Int& out) noexcept
{
    if (!std::isfinite(value)) return false;
    double floor = std::floor(value);
    double fraction = value - floor; // exact
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    // Both bounds are powers of two, so exact as doubles.
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double upper = -lower;
    if (rounded < lower || rounded >= upper) return false;
    out = static_cast<Int>(rounded);
    return true;
}

template <typename Number> std::string ShortestText(Number value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

bool NumberText(const Variant& value, std::string& out)
{
    switch (value.GetType())
    {
    case Variant::Type::Int32:
    case Variant::Type::Int64:
        out = std::to_string(value.AsLong());
        return true;
    case Variant::Type::Float:
        out = ShortestText(value.AsFloat());
        return true;
    case Variant::Type::Double:
        out = ShortestText(value.AsDouble());
        return true;
    default:
        return false;
    }
}

} // namespace

bool CastValue(const Variant&, bool&) noexcept
{
    return false; // nothing converts to a bool
}

bool CastValue(const Variant& value, std::int32_t& out) noexcept
{
    switch (value.GetType())
    {
    case Variant::Type::Int64:
    {
        std::int64_t wide = value.AsLong();
        if (wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(wide);
        return true;
    }
    case Variant::Type::Float:
    case Variant::Type::Double:
        return RoundHalfEven(value.AsDouble(), out);
    case Variant::Type::String:
        return ParseInteger(value.AsString(), out);
    default:
        return false;
    }
}

bool CastValue(const Variant& value, std::int64_t& out) noexcept
{
    switch (value.GetType())
    {
    case Variant::Type::Int32:
        out = value.AsLong();
        return true;
    case Variant::Type::Float:
    case Variant::Type::Double:
        return RoundHalfEven(value.AsDouble(), out);
    case Variant::Type::String:
        return ParseInteger(value.AsString(), out);
    default:
        return false;
    }
}

bool CastValue(const Variant& value, float& out) noexcept
{
    switch (value.GetType())
    {
    case Variant::Type::Int32:
    case Variant::Type::Int64:
        out = static_cast<float>(value.AsLong());
        return true;
    case Variant::Type::Double:
    {
        double number = value.AsDouble();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(number);
        return true;
    }
    case Variant::Type::String:
        return ParseFloat(value.AsString(), out);
    default:
        return false;
    }
}

bool CastValue(const Variant& value, std::string& out)
{
    return NumberText(value, out);
}

bool CastValue(const Variant& value, std::optional<std::string>& out)
{
    std::string text;
    if (!NumberText(value, text)) return false;
    out = std::move(text);
    return true;
}

std::string_view VariantTypeName(const Variant& value) noexcept
{
    switch (value.GetType())
    {
    case Variant::Type::Null:
        return "null";
    case Variant::Type::Bool:
        return "bool";
    case Variant::Type::Int32:
        return "int";
    case Variant::Type::Int64:
        return "long";
    case Variant::Type::Float:
        return "float";
    case Variant::Type::Double:
        return "double";
    case Variant::Type::String:
        return "string";
    case Variant::Type::List:
        return "list";
    case Variant::Type::Table:
        return "table";
    }
    return "?";
}

const VariantTable& EmptyTable() noexcept
{
    static const VariantTable empty;
    return empty;
}

void WarnMismatch(const FieldSite& site, std::string_view expected, const Variant& value)
{
    std::string reason = "expected ";
    reason += expected;
    reason += ", got ";
    reason += VariantTypeName(value);
    if (value.IsString())
    {
        reason += " \"";
        reason += value.AsString().substr(0, 40);
        reason += "\"";
    }
    reason += "; value ignored";
    site.Warn(reason);
}

void WarnTooLarge(const FieldSite& site, std::size_t size)
{
    site.Warn("holds " + std::to_string(size) + " entries, more than " +
              std::to_string(ServerObjectBase::MAX_COLLECTION_SIZE) + "; value ignored");
}

} // namespace detail

} // namespace VTServer
