#include "settings/model/ServerObjectMappings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>

namespace VTServer
{

namespace
{
// A key warns once per engine: every engine (one in the game, one per test) starts a new round.
std::atomic<unsigned> s_warningRound{1};
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { s_warningRound.fetch_add(1, std::memory_order_relaxed); }), true);
} // namespace

std::string_view ValueKindName(ValueKind kind) noexcept
{
    switch (kind)
    {
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Long:
        return "long";
    case ValueKind::Float:
        return "float";
    case ValueKind::String:
        return "string";
    case ValueKind::Table:
        return "table";
    case ValueKind::Object:
        return "object";
    case ValueKind::Array:
        return "array";
    case ValueKind::Dictionary:
        return "dictionary";
    }
    return "?";
}

void FieldSite::Warn(std::string_view reason) const
{
    map->WarnOnce(index, reason);
}

ServerObjectMap::ServerObjectMap(std::string typeName, std::vector<MapObject> entries)
    : m_typeName(std::move(typeName)), m_entries(std::move(entries)),
      m_warned(std::make_unique<std::atomic<unsigned>[]>(m_entries.size()))
{
    (void)s_resetRegistered;
    m_keys.reserve(m_entries.size());
    m_index.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        m_keys.push_back(m_entries[i].key);
        m_index.emplace(m_entries[i].key, i);
    }
}

const MapObject* ServerObjectMap::Find(std::string_view key) const noexcept
{
    auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

void ServerObjectMap::WarnOnce(std::size_t index, std::string_view reason) const
{
    if (index >= m_entries.size()) return;
    const unsigned round = s_warningRound.load(std::memory_order_relaxed);
    if (m_warned[index].exchange(round, std::memory_order_relaxed) == round) return;
    engine::Log::Warning("Server object ", m_typeName, ", key \"", m_entries[index].key, "\": ", reason);
}

namespace detail
{

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace detail

} // namespace VTServer
