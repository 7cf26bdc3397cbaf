/*
 * Keeps headers as a deque of name and value-list pairs, searched front to back. Names and values
 * are normalised on the way in, and a looked-up name the same way, so matching is a plain string
 * comparison. Adding and replacing share one find-or-append path, while the const lookup creates
 * nothing.
 */
#include "server/http/HeaderMap.h"

namespace VTServer::HTTP
{
namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
} // namespace

std::string HeaderMap::NormaliseName(std::string_view name)
{
    std::string normalised(Trim(name));
    // Only A to Z is folded, whatever the locale: " Content-Type " ends as "content-type".
    for (char& c : normalised)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return normalised;
}

std::string HeaderMap::NormaliseValue(std::string_view value)
{
    return std::string(Trim(value));
}

// Expects a name already through NormaliseName; "Accept" as typed would match nothing.
std::pair<std::string, HeaderMap::Values>* HeaderMap::FindNormalised(std::string_view name)
{
    for (auto& entry : m_entries)
        if (entry.first == name) return &entry;
    return nullptr;
}

void HeaderMap::Add(std::string_view name, std::string_view value)
{
    GetOrCreate(name).push_back(NormaliseValue(value));
}

void HeaderMap::Set(std::string_view name, std::string_view value)
{
    Values& values = GetOrCreate(name);
    values.clear();
    values.push_back(NormaliseValue(value));
}

const HeaderMap::Values* HeaderMap::Find(std::string_view name) const
{
    const std::string normalised = NormaliseName(name);
    for (const auto& entry : m_entries)
        if (entry.first == normalised) return &entry.second;
    return nullptr;
}

HeaderMap::Values& HeaderMap::GetOrCreate(std::string_view name)
{
    std::string normalised = NormaliseName(name);
    if (auto* entry = FindNormalised(normalised)) return entry->second;
    // Appending to a deque moves no existing element, so value-list references handed out earlier
    // stay valid; a vector here could break them.
    return m_entries.emplace_back(std::move(normalised), Values()).second;
}

std::vector<std::string> HeaderMap::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& [name, values] : m_entries)
        for (const auto& value : values)
            lines.push_back(name + ": " + value);
    return lines;
}

} // namespace VTServer::HTTP
