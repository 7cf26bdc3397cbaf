#pragma once

#include "core/variant/Variant.h"
#include "server/cache/CacheItem.h"
#include "server/cache/CacheSearchCriteria.h"
#include "server/cache/InsertionOrderedMap.h"
#include "settings/model/ServerObjectDocument.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace VTServer
{

class ServerCache;
class ResponseObjectHandler;

// A handler built from an answer's resources, or the error table {"code", "status"} that ends
// the answer instead (its parts had the wrong types); exactly one of the two is set.
struct ObjectHandlerResult
{
    std::shared_ptr<ResponseObjectHandler> handler;
    std::optional<VTCore::VariantTable> error;

    explicit operator bool() const noexcept { return handler != nullptr; }
};

// The answer of one backend request as every success and cache callback receives it. It holds
// the ids of the answer's hits and helper objects and their order; the objects themselves live
// in the object cache, and the getters always prefer the newest cached object over the one
// parsed with this answer (which stays reachable through GetCacheFallbackObject).
class ResponseObjectHandler
{
public:
    using DocumentPtr = std::shared_ptr<ServerObjectDocument>;
    using Documents = std::vector<DocumentPtr>;
    using ItemPtr = std::shared_ptr<CacheItem>;

    static constexpr const char* KEY_HITS = "hits";
    static constexpr const char* KEY_ORDER = "order";
    static constexpr const char* KEY_HELPER_OBJECTS = "helper_objects";
    static constexpr const char* KEY_CREATION_KEY = "creation_key";
    static constexpr const char* KEY_EXTRA_DATA = "extra_data";
    static constexpr const char* KEY_SETTINGS = "settings";
    static constexpr const char* SETTINGS_OBJECT_TYPE = "game";
    // Keys of the table form (the legacy JSON request cache).
    static constexpr const char* KEY_CREATION_TIME = "creation_time";
    static constexpr const char* KEY_HIT_IDS = "hit_ids";
    static constexpr const char* KEY_HELPER_OBJECT_IDS = "helper_object_ids";

    static inline const std::vector<std::string> s_mandatoryServerProperties = {KEY_HITS, KEY_ORDER};
    static inline const std::vector<std::string> s_standardServerProperties = {
        KEY_HITS, KEY_ORDER, KEY_HELPER_OBJECTS, KEY_CREATION_KEY, KEY_EXTRA_DATA};

    // Empty, creation time 0; filled by HandlePostDeserialize or LoadFromHashtable.
    explicit ResponseObjectHandler(ServerCache& cache);
    // From cached documents, created now (server-adjusted).
    ResponseObjectHandler(const Documents& hits, const Documents* helperObjects, ServerCache& cache);
    ResponseObjectHandler(const Documents& hits, const Documents* helperObjects, ServerCache& cache,
                          std::int64_t createdOnTime);

    // From the resources of a successful answer, created now (server-adjusted): parses the hits
    // and helper objects into documents stored in the cache, reads the creation key and hands
    // "extra_data" on. An answer whose parts have the wrong types changes nothing and gives the
    // error table instead.
    static ObjectHandlerResult FromResponse(VTCore::VariantTable resourceData, ServerCache& cache);
    // The error table for a resource table whose parts have the wrong types; none when it can be
    // read. FromResponse runs it first; the response processing may run it earlier.
    static std::optional<VTCore::VariantTable> ValidateResourceData(const VTCore::VariantTable& resourceData);

    // The short forms: more than 3 keys, or "hits" or "order" missing.
    static bool CheckForNonStandardObject(const VTCore::VariantTable& resourceData);
    // Rewrites a short form into hits, order and helper objects, in place.
    static void FixNonStandardObject(VTCore::VariantTable& resourceData);

    // Reading the answer. Unknown ids and indexes give null; objects come back populated.
    DocumentPtr GetHit(std::string_view key) const;
    DocumentPtr GetHelperObject(std::string_view key) const;
    DocumentPtr GetHitFromIndex(int idx) const;
    DocumentPtr GetCacheFallbackObject(std::string_view key) const;

    // Typed forms: the object when its class is T or derives from T.
    template <typename T>
    requires std::derived_from<T, ServerObjectBase> std::shared_ptr<T> GetHit(std::string_view key)
    const { return std::dynamic_pointer_cast<T>(GetHit(key)); }
    template <typename T>
    requires std::derived_from<T, ServerObjectBase> std::shared_ptr<T> GetHitFromIndex(int idx)
    const { return std::dynamic_pointer_cast<T>(GetHitFromIndex(idx)); }
    template <typename T>
    requires std::derived_from<T, ServerObjectBase> std::shared_ptr<T> GetHelperObject(std::string_view key)
    const { return std::dynamic_pointer_cast<T>(GetHelperObject(key)); }
    // The first helper, in the order the answer gave them, of class T or derived.
    template <typename T>
    requires std::derived_from<T, ServerObjectBase> std::shared_ptr<T> GetHelperObject()
    const
    {
        for (const std::string& id : m_helperObjectIDs.Items())
            if (auto typed = std::dynamic_pointer_cast<T>(GetHelperObject(id))) return typed;
        return nullptr;
    }
    // Every helper of class T or derived.
    template <typename T>
    requires std::derived_from<T, ServerObjectBase> std::vector<std::shared_ptr<T>> GetHelperObjects()
    const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& id : m_helperObjectIDs.Items())
            if (auto typed = std::dynamic_pointer_cast<T>(GetHelperObject(id)))
                found.push_back(std::move(typed));
        return found;
    }
    // id -> helper of exactly class T (a derived class does not match).
    template <typename T>
    requires std::derived_from<T, ServerObjectBase> std::map<std::string, std::shared_ptr<T>, std::less<>>
    GetHelperObjectsDictionary()
    const
    {
        std::map<std::string, std::shared_ptr<T>, std::less<>> found;
        for (const std::string& id : m_helperObjectIDs.Items())
        {
            DocumentPtr object = GetHelperObject(id);
            if (!object) continue;
            const ServerObjectDocument& held = *object;
            if (typeid(held) == typeid(T)) found.emplace(id, std::static_pointer_cast<T>(object));
        }
        return found;
    }

    // Ids in answer order; an entry may be null (a non-string id) or name no hit.
    const std::vector<std::optional<std::string>>& GetOrder() const noexcept { return m_order; }
    int GetNumHits() const noexcept { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const noexcept { return static_cast<int>(m_hitObjectIDs.Size()); }
    // The first id of the order: the object of a create request.
    std::optional<std::string> GetObjectId() const;
    const std::optional<std::string>& GetCreationKey() const noexcept { return m_creationKey; }
    std::int64_t GetCreationTime() const noexcept { return m_creationTime; }
    std::string ToString() const;

    void SetWriteToDisk(bool writeToDisk);
    bool ShouldWriteToDisk() const noexcept { return m_writeToDisk; }
    void SetImportant(bool isImportant);
    bool IsImportant() const noexcept { return m_important; }
    void SetObjectsAsImportant(bool important);
    const std::optional<std::string>& DeletedDependantObjectID() const noexcept
    {
        return m_deletedDependantObjectID;
    }
    void SetDeletedDependantObjectID(std::optional<std::string> id)
    {
        m_deletedDependantObjectID = std::move(id);
    }

    // Adds cached objects matching the searches: new hits first, most recently cached first.
    void SearchCache(const CacheSearchCriteria* hitCacheSearch,
                     const std::vector<std::shared_ptr<const CacheSearchCriteria>>* helperCacheSearch);
    // Drops from the order the temporary objects that the cache no longer holds.
    void CheckForRemovedObjects();
    // Drops the hits whose object is marked deleted.
    void RemoveDeletedHits();
    // Points the fall-back entries at the cache's current entries, where it has one.
    void UpdateFromCacheFallback();
    // Puts the fall-back objects back into the cache (a newer cached object stays), to be written.
    void StuffCache();
    // Copies the id sets into the stored lists and marks the cached objects to be written.
    void PrepareForSerialize();
    // After loading from disk: rebuilds the id sets and the fall-back map from the stored lists.
    void HandlePostDeserialize(ServerCache& serverCache);

    // The table form {"creation_time", "creation_key", "order", "hit_ids", "helper_object_ids"}.
    VTCore::VariantTable GenerateHashTable();
    void LoadFromHashtable(const VTCore::VariantTable& table);

private:
    friend class CacheBinaryFormat;

    // Ids in insertion order, with hashed membership.
    class IdSet
    {
    public:
        bool Add(const std::string& id);
        bool Contains(std::string_view id) const;
        void Remove(std::string_view id);
        void Clear();
        std::size_t Size() const noexcept { return m_items.size(); }
        const std::vector<std::string>& Items() const noexcept { return m_items; }

    private:
        struct Hash
        {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const noexcept
            {
                return std::hash<std::string_view>{}(text);
            }
        };

        std::vector<std::string> m_items;
        std::unordered_set<std::string, Hash, std::equal_to<>> m_members;
    };

    void ParseResponseData(VTCore::VariantTable& resourceData);
    void ParseHits(VTCore::VariantTable& resourceData);
    void ParseHelperObjects(VTCore::VariantTable& resourceData);
    void ParseExtraData(const VTCore::VariantTable& resourceData);
    void BuildFromCache(const Documents& hits, const Documents* helperObjects);
    // Makes a document from an object table; null for no, a null or an unknown "object_type".
    static DocumentPtr CreateDocument(VTCore::VariantTable& table);
    DocumentPtr FindObject(std::string_view key) const;
    static DocumentPtr Populated(const DocumentPtr& object);
    void MarkCachedObjectToWrite(const std::string& id) const;

    std::int64_t m_creationTime = 0;
    std::optional<std::string> m_creationKey;
    std::vector<std::optional<std::string>> m_order;
    // Filled only while the handler is being written to disk, or just read back.
    std::optional<std::vector<std::string>> m_serializableHitObjectIDs;
    std::optional<std::vector<std::string>> m_serializableHelperObjectIDs;
    IdSet m_hitObjectIDs;
    IdSet m_helperObjectIDs;
    ServerCache* m_cache;
    std::optional<std::string> m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
    // id -> the cache entry made or found when the handler was built; may be null.
    InsertionOrderedMap<ItemPtr> m_cacheFallback;
};

} // namespace VTServer
