#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VTLocalisation
{

// One language file: its texts as a tree of groups, its string arrays by dotted key, its
// version and the language id it declares.
class LocalisedLanguage
{
public:
    struct Group;
    // A member of the text tree: a text or a group of further members.
    using Member = std::variant<std::string, std::unique_ptr<Group>>;
    struct Group
    {
        std::map<std::string, Member, std::less<>> members;
    };
    using StringArrays = std::map<std::string, std::vector<std::string>, std::less<>>;

    LocalisedLanguage() = default;
    LocalisedLanguage(const LocalisedLanguage&) = delete;
    LocalisedLanguage& operator=(const LocalisedLanguage&) = delete;

    // Fills the language from a decoded file's root. Stops at the first member that breaks the
    // format and answers its description; what was read before it stays. None on success.
    std::optional<std::string> ParseJsonData(const VTCore::Variant& root);

    // The text of a dotted key; none for a missing key, a key naming a group, or a path that
    // runs through a text.
    std::optional<std::string> GetString(std::string_view key) const;

    int32_t Version() const { return m_version; }
    const Group& Strings() const { return m_strings; }
    const StringArrays& Arrays() const { return m_arrays; }
    // None until the file's "locale" has been read.
    const std::optional<std::string>& ID() const { return m_id; }

private:
    std::optional<std::string> ParseRecursive(const VTCore::VariantTable& table, Group& group,
                                              const std::string& path);

    Group m_strings;
    StringArrays m_arrays;
    int32_t m_version = 0;
    std::optional<std::string> m_id;
};

} // namespace VTLocalisation
