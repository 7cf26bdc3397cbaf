/*
 * Hands out property ids from a process-wide table; a mutex guards both lookups.
 */
#include "engine/rendering/Shader.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine
{
namespace
{
struct Table
{
    std::mutex mutex;
    // The transparent comparison allows lookup by string_view without building a string.
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

Table& Ids()
{
    static Table table;
    return table;
}
} // namespace

int Shader::PropertyToID(std::string_view name)
{
    Table& table = Ids();
    std::lock_guard lock(table.mutex);
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    // The id is the name's index in `names`: after three names the next id is 3. Entries are never
    // removed, so ids stay valid.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id)
{
    Table& table = Ids();
    std::lock_guard lock(table.mutex);
    if (id < 0 || id >= static_cast<int>(table.names.size())) return {};
    return table.names[static_cast<size_t>(id)];
}

} // namespace engine
