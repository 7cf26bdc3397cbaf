#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VTServer::HTTP
{

// Header name -> values, as the HTTP wrapper keeps them: names lower-cased and trimmed, values
// trimmed, each name's values in the order added, names in the order first seen. A name's
// value list keeps its address for the life of the map.
class HeaderMap
{
public:
    using Values = std::vector<std::string>;

    static std::string NormaliseName(std::string_view name);
    static std::string NormaliseValue(std::string_view value);

    // Appends value to the name's list, creating the list when missing.
    void Add(std::string_view name, std::string_view value);
    // The name's list holds value alone afterwards.
    void Set(std::string_view name, std::string_view value);
    // The name's list, or nullptr when the name has none.
    const Values* Find(std::string_view name) const;
    // The name's list, created empty and stored when missing.
    Values& GetOrCreate(std::string_view name);
    // "name: value" for every value of every name, names in map order.
    std::vector<std::string> Lines() const;

    const std::deque<std::pair<std::string, Values>>& entries() const { return m_entries; }

private:
    std::pair<std::string, Values>* FindNormalised(std::string_view name);

    std::deque<std::pair<std::string, Values>> m_entries;
};

} // namespace VTServer::HTTP
