/*
 * Writes a server object as indented text and answers the logging calls with almost no work.
 * ServerObjectAsString starts AppendDump, which recurses into nested tables and hands the
 * remaining plain values to TextForm. The Sync forms post one empty callback through
 * ActionsDispatcher, while the other logging calls do nothing or merely touch the shared ignore
 * set. Init walks the packaged settings when both an engine instance and the resource exist.
 */
#include "core/debug/Debugger.h"

#include "core/debug/DebuggerSettingsScriptable.h"
#include "core/json/JsonSerializer.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"
#include "engine/packages/formats/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace VTCore
{
namespace
{

// A string comes back without quotes here, so a string inside a list is dumped bare, while one
// held directly by a table gets its quotes in AppendDump.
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
        return engine::NumberFormat::General(value.AsFloat(), engine::NumberCulture::Invariant());
    case Variant::Type::Double:
        return engine::NumberFormat::General(value.AsDouble(), engine::NumberCulture::Invariant());
    case Variant::Type::String:
        return std::string(value.AsString());
    // AppendDump lays out tables, and lists held by a table, itself; from there only a list
    // directly inside another list reaches this case. If its JSON encoding fails, the text is
    // empty.
    case Variant::Type::List:
    case Variant::Type::Table:
        break;
    }
    // A nested collection has no text of its own; its compact JSON stands in.
    return JsonSerializer::JsonEncode(value).value_or("");
}

// Starts the line but does not end it: the caller appends the value next. A nested table begins
// with its own line break, so its brace lands on the line below the key.
void AppendKey(std::string& out, const std::string& tabs, const std::string& key)
{
    out.append("\n").append(tabs).append("\t\"").append(key).append("\" : ");
}

// Each piece begins with a line break instead of ending with one, so the dump opens with an empty
// line and has no final break. A table holding 1 under the key a, at level 0, gives a line break,
// "{", then the tabbed line "a" : 1, then "}". An empty table still gets both braces.
void AppendDump(std::string& out, const VariantTable& table, int level)
{
    const std::string tabs = Debugger::GetTabs(level);
    out.append("\n").append(tabs).append("{");
    size_t ordinal = 0;
    for (const auto& [key, value] : table)
    {
        // The ordinal counts from 1 and must advance for every entry, list entries included, or
        // the last one would not be recognised. In a table of three, the third entry gets no
        // comma.
        const char* comma = ++ordinal == table.Size() ? "" : ",";
        // Lists are handled first and leave through continue, so they must append their own comma.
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
                    // At level + 1 the nested braces stand in the column of the list's key, one
                    // tab to the left of plain elements.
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
        // Null and strings are caught before the fallback because TextForm would write null as
        // nothing and a string without quotes.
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

// One set for the whole process, built on first use, so even a call during static initialisation
// finds it constructed.
std::unordered_set<std::string>& Debugger::IgnoreDebug()
{
    static std::unordered_set<std::string> s_ignoreDebug;
    return s_ignoreDebug;
}

// The log arguments are not passed on, so no string_view or table reference has to outlive the
// calling Sync method. Without a dispatcher nothing is queued.
void Debugger::QueueOnMainThread()
{
    static const std::function<void()> s_emptyCallback = [] {};
    if (ActionsDispatcher* dispatcher = ActionsDispatcher::Instance())
        dispatcher->RunOnMainThread(s_emptyCallback);
}

// The engine check comes before the resource load, so a run without an engine instance returns
// early.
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

// The returned set is not used; the one effect of this call is to create it if it does not exist
// yet.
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
// The condition is not read, so a false one neither stops nor reports anything.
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

// Adding the same trace again leaves a single entry.
void Debugger::IgnoreStackTrace(std::string stackTrace)
{
    IgnoreDebug().insert(std::move(stackTrace));
}

// The last two digits are the alpha, FF for every colour. The names are loose: BLUE is full green
// plus full blue, and WHITE is a light grey.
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

// The check must come before the cast: a negative level turned into size_t would ask for an
// enormous string and throw.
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
