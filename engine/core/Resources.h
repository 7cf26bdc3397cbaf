#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

// Packaged resources of one engine: files under the resources directory and data assets
// registered by path.
class ResourceRegistry
{
public:
    explicit ResourceRegistry(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& root() const { return m_root; }
    void SetRoot(std::filesystem::path root) { m_root = std::move(root); }

    // The file for a resource path, tried as given and with the usual extensions.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    template <typename T> void RegisterAsset(const std::string& path, std::shared_ptr<T> asset)
    {
        m_assets[path] = Entry{typeid(T), std::move(asset)};
    }
    template <typename T> std::shared_ptr<T> LoadAsset(const std::string& path) const
    {
        auto it = m_assets.find(path);
        if (it == m_assets.end() || it->second.type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(it->second.asset);
    }
    void UnregisterAsset(const std::string& path) { m_assets.erase(path); }
    void RecordUnloadUnusedAssets() { ++m_unloadUnusedAssetsRequests; }
    int unloadUnusedAssetsRequests() const { return m_unloadUnusedAssetsRequests; }

private:
    struct Entry
    {
        std::type_index type = typeid(void);
        std::shared_ptr<void> asset;
    };
    std::filesystem::path m_root;
    std::unordered_map<std::string, Entry> m_assets;
    int m_unloadUnusedAssetsRequests = 0;
};

// Loads packaged resources by path ("Popups/InfoPopup", "Data/levels"); a missing path
// answers none. Prefabs are builder functions registered by path.
class Resources
{
public:
    using PrefabBuilder = std::function<void(GameObject& root)>;

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static bool Exists(std::string_view path);

    // Prefab builders outlive engines: they are code.
    static void RegisterPrefab(const std::string& path, PrefabBuilder builder);
    static void UnregisterPrefab(const std::string& path);
    static bool HasPrefab(const std::string& path);
    // Every registered prefab path, sorted.
    static std::vector<std::string> PrefabPaths();
    // Builds a new object from the prefab at `path` under `parent`; Awake and OnEnable run
    // once the whole tree is built. Null (with an error logged) for an unknown path.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

    // Releases what nothing references any more. Packaged files are read on demand and typed
    // assets are registered by code, so nothing here is held for reuse: the request is recorded.
    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsRequests();

    template <typename T> static void RegisterAsset(const std::string& path, std::shared_ptr<T> asset);
    template <typename T> static std::shared_ptr<T> Load(const std::string& path);
};

} // namespace engine

#include "engine/core/Engine.h"

namespace engine
{
template <typename T> void Resources::RegisterAsset(const std::string& path, std::shared_ptr<T> asset)
{
    Engine::Instance().Assets().RegisterAsset<T>(path, std::move(asset));
}
template <typename T> std::shared_ptr<T> Resources::Load(const std::string& path)
{
    return Engine::Instance().Assets().LoadAsset<T>(path);
}
} // namespace engine
