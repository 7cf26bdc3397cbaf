#include "core/debug/Debugger.h"

#include "core/debug/DebuggerSettingsScriptable.h"
#include "core/json/JsonSerializer.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace VTCore
{
namespace
{

// The general numeric format: the shortest digits that read back as the same value, in fixed
// notation unless the decimal point would sit more than max(digits, precision) places right
// of the first digit or more than three places left of it; the exponent has a sign and at
// least two digits ("1E+07", "1.5E-05").
template <typename Number> std::string GeneralFormat(Number value, size_t precision)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t e = text.find('e');
    std::string out;
    std::string digits;
    for (char c : text.substr(0, e))
    {
        if (c == '-')
            out += '-';
        else if (c != '.')
            digits += c;
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    int point = exponent + 1;
    if (point > static_cast<int>(std::max(digits.size(), precision)) || point < -3)
    {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        const std::string magnitude = std::to_string(std::abs(exponent));
        out.append("E")
            .append(exponent < 0 ? "-" : "+")
            .append(magnitude.size() < 2 ? "0" : "")
            .append(magnitude);
        return out;
    }
    size_t next = 0;
    if (point > 0)
        for (; point > 0; --point)
            out += next < digits.size() ? digits[next++] : '0';
    else
        out += '0';
    if (next < digits.size() || point < 0)
    {
        out += '.';
        for (; point < 0; ++point)
            out += '0';
        out.append(digits, next);
    }
    return out;
}

std::string TextForm(const Variant& value)
{
    switch (value.GetType())
    {
    case Variant::Type::Null:
        return "";
    case Variant::Type::Bool:
        return value.AsBool() ? "True" : "False";
    case Variant::Type::Int32:
    case Variant::Type::Int64:
        return std::to_string(value.AsLong());
    case Variant::Type::Float:
        return GeneralFormat(value.AsFloat(), 7);
    case Variant::Type::Double:
        return GeneralFormat(value.AsDouble(), 15);
    case Variant::Type::String:
        return std::string(value.AsString());
    case Variant::Type::List:
    case Variant::Type::Table:
        break;
    }
    // A nested collection has no text of its own; its compact JSON stands in.
    return JsonSerializer::JsonEncode(value).value_or("");
}

void AppendKey(std::string& out, const std::string& tabs, const std::string& key)
{
    out.append("\n").append(tabs).append("\t\"").append(key).append("\" : ");
}

void AppendDump(std::string& out, const VariantTable& table, int level)
{
    const std::string tabs = Debugger::GetTabs(level);
    out.append("\n").append(tabs).append("{");
    size_t ordinal = 0;
    for (const auto& [key, value] : table)
    {
        const char* comma = ++ordinal == table.Size() ? "" : ",";
        if (const auto* list = value.TryGetList())
        {
            out.append("\n\t").append(tabs).append("\"").append(key).append("\": [");
            for (size_t i = 0; i < list->size(); ++i)
            {
                const Variant& element = (*list)[i];
                const bool last = i + 1 == list->size();
                if (element.IsNull())
                    out.append("\n\t\t").append(tabs).append(" null,");
                else if (const auto* nested = element.TryGetTable())
                {
                    AppendDump(out, *nested, level + 1);
                    out.append(last ? "" : ",");
                }
                else
                    out.append("\n\t\t").append(tabs).append(TextForm(element)).append(last ? "" : ",");
            }
            out.append("\n\t").append(tabs).append("]").append(comma);
            continue;
        }
        AppendKey(out, tabs, key);
        if (value.IsNull())
            out.append("null");
        else if (const auto* nested = value.TryGetTable())
            AppendDump(out, *nested, level + 1);
        else if (const auto* text = value.TryGetString())
            out.append("\"").append(*text).append("\"");
        else
            out.append(TextForm(value));
        out.append(comma);
    }
    out.append("\n").append(tabs).append("}");
}

} // namespace

std::unordered_set<std::string>& Debugger::IgnoreDebug()
{
    static std::unordered_set<std::string> s_ignoreDebug;
    return s_ignoreDebug;
}

void Debugger::QueueOnMainThread()
{
    static const std::function<void()> s_emptyCallback = [] {};
    if (ActionsDispatcher* dispatcher = ActionsDispatcher::Instance())
        dispatcher->RunOnMainThread(s_emptyCallback);
}

void Debugger::Init()
{
    IgnoreDebug();
    if (!engine::Engine::TryInstance()) return;
    const auto settings = engine::Resources::Load<DebuggerSettingsScriptable>(SETTINGS_PATH);
    if (!settings) return;
    for (const auto& setting : settings->DebuggerSettings())
        SetLoggingEnabled(setting.IsEnabled(), setting.DebugSystem());
}

void Debugger::SetLoggingEnabled(bool, int) {}
void Debugger::EnableDebugPopups(bool) {}
void Debugger::EnableAllSystems(bool) {}
void Debugger::SetLoggingLevel(int) {}
void Debugger::CloseFileStream() {}
void Debugger::Log(std::string_view, Severity, const engine::Object*, int, Colour) {}
void Debugger::LogHashtableAsJson(std::string_view, const VariantTable&, int) {}
void Debugger::PrintHashTableAsServerObject(const VariantTable&, std::string_view, int) {}
void Debugger::PrintDictionaryAsServerObject(const VariantTable&, std::string_view, int) {}
void Debugger::PrintHashTableKeys(const VariantTable&, std::string_view, int) {}

void Debugger::Log(std::string_view, int, Colour, const engine::Object*)
{
    IgnoreDebug();
}
void Debugger::Warning(std::string_view, int, const engine::Object*)
{
    IgnoreDebug();
}
void Debugger::Error(std::string_view, const engine::Object*)
{
    IgnoreDebug();
}
void Debugger::Assert(bool, std::string_view)
{
    IgnoreDebug();
}

void Debugger::LogSync(std::string_view, int, Colour, const engine::Object*)
{
    QueueOnMainThread();
}
void Debugger::WarningSync(std::string_view, int, const engine::Object*)
{
    QueueOnMainThread();
}
void Debugger::ErrorSync(std::string_view, const engine::Object*)
{
    QueueOnMainThread();
}
void Debugger::LogHashtableAsJsonSync(std::string_view, const VariantTable&, int)
{
    QueueOnMainThread();
}
void Debugger::AssertSync(bool, std::string_view)
{
    QueueOnMainThread();
}

void Debugger::IgnoreStackTrace(std::string stackTrace)
{
    IgnoreDebug().insert(std::move(stackTrace));
}

std::string Debugger::GetColour(Colour colour)
{
    switch (colour)
    {
    case Colour::RED:
        return "FF0000FF";
    case Colour::BLUE:
        return "00FFFFFF";
    case Colour::GREEN:
        return "00FF00FF";
    case Colour::YELLOW:
        return "FFFF00FF";
    case Colour::BLACK:
        return "000000FF";
    case Colour::WHITE:
    default:
        return "C0C0C0FF";
    }
}

std::string Debugger::GetTabs(int level)
{
    return level > 0 ? std::string(static_cast<size_t>(level), '\t') : "";
}

std::string Debugger::ServerObjectAsString(const VariantTable& table, int level)
{
    std::string out;
    AppendDump(out, table, level);
    return out;
}

} // namespace VTCore
