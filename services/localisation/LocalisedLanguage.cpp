/*
 * Parses one decoded language file and looks up its texts. ParseJsonData checks the header members
 * first, then ParseRecursive walks the "text" object, putting texts and groups into a tree and
 * lists into one flat map. GetString follows a dotted key down the tree one group at a time.
 * Problems are returned as descriptions, with no logging here.
 */
#include "services/localisation/LocalisedLanguage.h"

#include <limits>

namespace VTLocalisation
{
namespace
{
constexpr const char* TEXT_KEY = "text";
constexpr const char* VERSION_KEY = "version";
constexpr const char* LOCALE_KEY = "locale";
} // namespace

std::optional<std::string> LocalisedLanguage::ParseJsonData(const VTCore::Variant& root)
{
    const VTCore::VariantTable* table = root.TryGetTable();
    if (!table) return "the root is not an object";
    const VTCore::Variant* text = table->Find(TEXT_KEY);
    if (!text || !text->IsTable()) return "\"text\" is not an object";
    const VTCore::Variant* version = table->Find(VERSION_KEY);
    // The range is checked on the wide value before the cast, so 2147483648 is refused instead of
    // wrapping to a negative version.
    if (!version || !version->IsInteger() || version->AsLong() < std::numeric_limits<int32_t>::min() ||
        version->AsLong() > std::numeric_limits<int32_t>::max())
        return "\"version\" is not a 32-bit integer";
    m_version = static_cast<int32_t>(version->AsLong());
    // A missing locale is no error here, but it leaves ID() without a value on a fresh object. It
    // is read before the texts, so the id is already set if a text fails.
    if (const VTCore::Variant* locale = table->Find(LOCALE_KEY))
    {
        if (!locale->IsString()) return "\"locale\" is not a string";
        m_id = std::string(locale->AsString());
    }
    m_strings = Group{};
    return ParseRecursive(text->AsTable(), m_strings, "");
}

std::optional<std::string> LocalisedLanguage::ParseRecursive(const VTCore::VariantTable& table, Group& group,
                                                             const std::string& path)
{
    for (const auto& [name, value] : table)
    {
        if (const std::string* text = value.TryGetString())
        {
            group.members[name] = *text;
        }
        else if (const VTCore::Variant::List* list = value.TryGetList())
        {
            std::vector<std::string> entries;
            entries.reserve(list->size());
            for (const VTCore::Variant& element : *list)
            {
                const std::string* entry = element.TryGetString();
                // The list is stored only once it is complete, so a bad entry leaves none of it
                // behind.
                if (!entry) return "an entry of the list \"" + path + "." + name + "\" is not a text";
                entries.push_back(*entry);
            }
            // Lists are keyed by their full path: "tips" inside "menu" becomes "menu.tips", while
            // one at the top, where the path is empty, becomes ".tips".
            m_arrays[path + "." + name] = std::move(entries);
        }
        else if (const VTCore::VariantTable* child = value.TryGetTable())
        {
            auto nested = std::make_unique<Group>();
            // Taken before the pointer is moved into the tree; the group's address stays the same.
            // Attaching it first means that members read before an error are kept.
            Group& target = *nested;
            group.members[name] = std::move(nested);
            if (auto error = ParseRecursive(*child, target, path.empty() ? name : path + "." + name))
                return error;
        }
        else
        {
            // Numbers, booleans and nulls end up here and stop the whole parse.
            return "the member \"" + name + "\" is not a text, a list or a group";
        }
    }
    return std::nullopt;
}

std::optional<std::string> LocalisedLanguage::GetString(std::string_view key) const
{
    const Group* current = &m_strings;
    size_t start = 0;
    while (true)
    {
        // For "menu.play" the first pass takes "menu" and descends into that group; the second
        // finds no further dot and takes "play" as the text's name. A member whose own name
        // contains a dot cannot be reached.
        const size_t dot = key.find('.', start);
        const std::string_view part =
            key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Searching with a string_view works because the map uses std::less<>; no temporary string
        // is built.
        auto it = current->members.find(part);
        if (it == current->members.end()) return std::nullopt;
        if (dot == std::string_view::npos)
        {
            if (const std::string* text = std::get_if<std::string>(&it->second)) return *text;
            return std::nullopt;
        }
        const auto* group = std::get_if<std::unique_ptr<Group>>(&it->second);
        if (!group) return std::nullopt;
        current = group->get();
        start = dot + 1;
    }
}

} // namespace VTLocalisation
