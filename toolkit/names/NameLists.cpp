/*
 * Turns a packaged JSON document into two lists of names, or into empty lists and a reason. Load
 * fetches the text and hands it to Parse, which decodes it and runs ReadList once per key. Failure
 * is told through `error`, which success leaves untouched, so callers pass it in empty and test it
 * afterwards.
 */
#include "toolkit/names/NameLists.h"

#include "core/json/JsonSerializer.h"
#include "engine/core/Resources.h"

namespace DEZarudiza
{
namespace
{

bool ReadList(const VTCore::Variant& doc, std::string_view key, std::vector<std::string>& out,
              std::string& error)
{
    const VTCore::Variant* list = doc.Find(key);
    if (!list || !list->IsList())
    {
        error = std::string("no list \"") + std::string(key) + "\"";
        return false;
    }
    for (const VTCore::Variant& entry : list->AsList())
    {
        if (!entry.IsString())
        {
            error = std::string("a non-text entry in \"") + std::string(key) + "\"";
            return false;
        }
        out.emplace_back(entry.AsString());
    }
    return true;
}

} // namespace

NameLists NameLists::Parse(std::string_view json, std::string& error)
{
    bool success = false;
    const VTCore::Variant doc = VTCore::JsonSerializer::JsonDecode(json, success);
    NameLists lists;
    if (!success || !doc.IsTable())
    {
        error = "not a JSON object";
        return lists;
    }
    // ReadList appends as it goes, so a non-text third entry leaves two names behind; returning a
    // fresh NameLists drops them.
    if (!ReadList(doc, "names", lists.names, error) || !ReadList(doc, "restricted", lists.restricted, error))
        return NameLists{};
    return lists;
}

NameLists NameLists::Load(std::string_view path, std::string& error)
{
    const auto text = engine::Resources::LoadText(path);
    if (!text)
    {
        error = std::string(path) + ": missing";
        return NameLists{};
    }
    NameLists lists = Parse(*text, error);
    if (!error.empty()) error = std::string(path) + ": " + error;
    return lists;
}

} // namespace DEZarudiza
