#include "settings/model/ServerObjectFactory.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VTServer
{

namespace
{

struct StringHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
};

struct Registry
{
    // name -> factory callback
    std::unordered_map<std::string, ServerObjectFactory::CreateFunction, StringHash, std::equal_to<>> idFuncs;
    // name -> class, in registration order
    std::vector<std::pair<std::string, std::type_index>> idTypes;
};

// Made at first use, so no static initialisation order is involved.
Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

bool ServerObjectFactory::Register(std::string_view objectType, CreateFunction create, std::type_index type)
{
    Registry& registry = GetRegistry();
    if (registry.idFuncs.contains(objectType)) return false;
    registry.idFuncs.emplace(std::string(objectType), create);
    registry.idTypes.emplace_back(std::string(objectType), type);
    return true;
}

std::unique_ptr<ServerObjectDocument>
ServerObjectFactory::CreateInstance(std::optional<std::string_view> objectType)
{
    if (!objectType) return nullptr;
    const Registry& registry = GetRegistry();
    auto found = registry.idFuncs.find(*objectType);
    return found == registry.idFuncs.end() ? nullptr : found->second();
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index type)
{
    for (const auto& [name, registered] : GetRegistry().idTypes)
        if (registered == type) return name;
    return std::nullopt;
}

} // namespace VTServer
