/*
 * Finds packaged files under the engine's resources root and builds objects from registered prefab
 * builders. File loads go through the current engine's registry and read from disk on each call,
 * while the prefab table is one per process and is not tied to an engine.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

namespace engine
{
namespace
{
std::unordered_map<std::string, Resources::PrefabBuilder>& Prefabs()
{
    // Built on first use, so a prefab can be registered during static initialisation, whatever
    // order the source files are initialised in.
    static std::unordered_map<std::string, Resources::PrefabBuilder> prefabs;
    return prefabs;
}

// Resource paths name packaged files; never let one climb out of the resources folder.
bool IsSafeResourcePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(path)};
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would stay inside the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

std::optional<std::filesystem::path> ResourceRegistry::Resolve(std::string_view path) const
{
    if (!IsSafeResourcePath(path)) return std::nullopt;
    static constexpr const char* kExtensions[] = {"", ".json", ".txt", ".bytes", ".csv", ".xml"};
    std::error_code ec;
    // The first match wins: "Data/levels" is tried as it stands, then as "Data/levels.json", then
    // ".txt" and so on. The error code overload makes a file that cannot be examined count as
    // absent instead of throwing.
    for (const char* ext : kExtensions)
    {
        auto candidate = m_root / (std::string(path) + ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path)
{
    auto file = Engine::Instance().Assets().Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    auto file = Engine::Instance().Assets().Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Resources::Exists(std::string_view path)
{
    // True for a prefab or a file; typed assets added through RegisterAsset are not looked at.
    return HasPrefab(std::string(path)) || Engine::Instance().Assets().Resolve(path).has_value();
}

void Resources::RegisterPrefab(const std::string& path, PrefabBuilder builder)
{
    Prefabs()[path] = std::move(builder);
}

void Resources::UnregisterPrefab(const std::string& path)
{
    Prefabs().erase(path);
}

bool Resources::HasPrefab(const std::string& path)
{
    return Prefabs().count(path) > 0;
}

std::vector<std::string> Resources::PrefabPaths()
{
    std::vector<std::string> paths;
    paths.reserve(Prefabs().size());
    for (const auto& entry : Prefabs())
        paths.push_back(entry.first);
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::UnloadUnusedAssets()
{
    Engine::Instance().Assets().RecordUnloadUnusedAssets();
}

int Resources::UnloadUnusedAssetsRequests()
{
    return Engine::Instance().Assets().unloadUnusedAssetsRequests();
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent)
{
    auto it = Prefabs().find(path);
    if (it == Prefabs().end())
    {
        Log::Error("Resources: no prefab at '", path, "'");
        return nullptr;
    }
    auto builder = it->second; // the builder may register prefabs itself
    Engine& engine = Engine::Instance();
    // Opened before the root is created and closed after the builder returns, so that activation
    // waits for the whole tree.
    engine.BeginActivationBatch();
    // The object is named after the last path part: "Popups/InfoPopup" gives "InfoPopup", and a
    // path without a slash is used whole.
    std::string name =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    GameObject* root = GameObject::Create(name, parent);
    Engine::Guard(nullptr, ("prefab builder " + path).c_str(), [&] { builder(*root); });
    engine.EndActivationBatch();
    return root;
}

} // namespace engine
