/*
 * Represents one answer as object ids, hits in their order plus helper objects, whose documents
 * live in the shared ServerCache. FromResponse validates the resource table, brings it into the
 * standard shape, stores the documents in the cache and keeps the returned entries in
 * m_cacheFallback. The getters check the id against this handler's sets, ask the cache first and
 * the fallback second. A handler can also be built from existing documents or restored from saved
 * ids. The order, the id sets and the fallback are separate state, so an id may have a place in
 * the order without being a known hit.
 */
#include "server/response/ResponseObjectHandler.h"

#include "server/cache/ServerCache.h"
#include "server/response/ResponseEnvelope.h"
#include "settings/model/ServerObjectFactory.h"

#include <algorithm>
#include <utility>

namespace VTServer
{

using VTCore::Variant;
using VTCore::VariantTable;

namespace
{

bool IsStandardKey(std::string_view key)
{
    const auto& keys = ResponseObjectHandler::s_standardServerProperties;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsAbsentOrNull(const Variant* value)
{
    return value == nullptr || value->IsNull();
}

bool IsStringOrNull(const Variant& value)
{
    return value.IsNull() || value.IsString();
}

// An object table whose "object_type" is there but not a string; other values are not objects
// at all and are skipped when parsing.
bool HasBadObjectType(const Variant& value)
{
    const VariantTable* table = value.TryGetTable();
    if (!table) return false;
    const Variant* type = table->Find(ServerObjectDocument::KEY_OBJECT_TYPE);
    return type && !IsStringOrNull(*type);
}

// The table under key, made empty when it is missing or null.
VariantTable* EnsureTable(VariantTable& table, const char* key)
{
    Variant* value = table.Find(key);
    // A value of the wrong type is not replaced; the null returned for it makes
    // FixNonStandardObject stop.
    if (IsAbsentOrNull(value)) value = &table.Set(key, Variant::MakeTable());
    return value->TryGetTable();
}

// The list counterpart of EnsureTable: null when the key holds something other than a list.
Variant::List* EnsureList(VariantTable& table, const char* key)
{
    Variant* value = table.Find(key);
    if (IsAbsentOrNull(value)) value = &table.Set(key, Variant::MakeList());
    return value->TryGetList();
}

} // namespace

// The set answers membership and the list keeps the order of insertion, so both must change
// together. A repeated id is refused before it reaches the list, which keeps the list free of
// duplicates.
bool ResponseObjectHandler::IdSet::Add(const std::string& id)
{
    if (!m_members.insert(id).second) return false;
    m_items.push_back(id);
    return true;
}

bool ResponseObjectHandler::IdSet::Contains(std::string_view id) const
{
    return m_members.find(id) != m_members.end();
}

// An unknown id is ignored. The argument must not view a string held in m_members, because that
// string is destroyed before the list is searched.
void ResponseObjectHandler::IdSet::Remove(std::string_view id)
{
    auto member = m_members.find(id);
    if (member == m_members.end()) return;
    m_members.erase(member);
    m_items.erase(std::find(m_items.begin(), m_items.end(), id));
}

void ResponseObjectHandler::IdSet::Clear()
{
    m_items.clear();
    m_members.clear();
}

// Sets nothing but the cache pointer; FromResponse or LoadFromHashtable fills in the rest. The
// cache is not owned and must outlive its use by the handler.
ResponseObjectHandler::ResponseObjectHandler(ServerCache& cache) : m_cache(&cache) {}

ResponseObjectHandler::ResponseObjectHandler(const Documents& hits, const Documents* helperObjects,
                                             ServerCache& cache)
    : ResponseObjectHandler(hits, helperObjects, cache, cache.GetServerAdjustedEpochTimeMills())
{
}

ResponseObjectHandler::ResponseObjectHandler(const Documents& hits, const Documents* helperObjects,
                                             ServerCache& cache, std::int64_t createdOnTime)
    : m_creationTime(createdOnTime), m_cache(&cache)
{
    BuildFromCache(hits, helperObjects);
}

ObjectHandlerResult ResponseObjectHandler::FromResponse(VariantTable resourceData, ServerCache& cache)
{
    // Checked before a document is created, so a refused answer puts nothing into the cache and
    // the parse steps can count on the types. The caller gets either a handler or an error table.
    if (std::optional<VariantTable> error = ValidateResourceData(resourceData))
        return {nullptr, std::move(error)};
    auto handler = std::make_shared<ResponseObjectHandler>(cache);
    handler->m_creationTime = cache.GetServerAdjustedEpochTimeMills();
    handler->ParseResponseData(resourceData);
    return {std::move(handler), std::nullopt};
}

// Returns the error table for the first fault found, or none. For the containers a null counts as
// absent, and null entries in the order are accepted because they become empty places. The table
// itself is not changed.
std::optional<VariantTable> ResponseObjectHandler::ValidateResourceData(const VariantTable& resourceData)
{
    auto malformed = [](std::string_view what)
    { return std::optional(ResponseEnvelope::MalformedTable(what)); };

    const Variant* hits = resourceData.Find(KEY_HITS);
    if (!IsAbsentOrNull(hits))
    {
        if (!hits->IsTable()) return malformed("\"hits\" is not an object");
        for (const auto& [id, object] : hits->AsTable())
            if (HasBadObjectType(object)) return malformed("a hit's \"object_type\" is not a string");
    }
    const Variant* order = resourceData.Find(KEY_ORDER);
    if (!IsAbsentOrNull(order))
    {
        if (!order->IsList()) return malformed("\"order\" is not an array");
        for (const Variant& id : order->AsList())
            if (!IsStringOrNull(id)) return malformed("an \"order\" entry is not a string");
    }
    const Variant* helpers = resourceData.Find(KEY_HELPER_OBJECTS);
    if (!IsAbsentOrNull(helpers))
    {
        if (!helpers->IsTable()) return malformed("\"helper_objects\" is not an object");
        // Settings are exempt, because ParseHelperObjects overwrites their type before a document
        // is created.
        for (const auto& [key, object] : helpers->AsTable())
            if (key != KEY_SETTINGS && HasBadObjectType(object))
                return malformed("a helper object's \"object_type\" is not a string");
    }
    const Variant* creationKey = resourceData.Find(KEY_CREATION_KEY);
    if (creationKey && !IsStringOrNull(*creationKey)) return malformed("\"creation_key\" is not a string");
    const Variant* extraData = resourceData.Find(KEY_EXTRA_DATA);
    if (!IsAbsentOrNull(extraData))
    {
        if (!extraData->IsTable()) return malformed("\"extra_data\" is not an object");
        const Variant* extraKey = extraData->AsTable().Find(KEY_CREATION_KEY);
        if (extraKey && !IsStringOrNull(*extraKey))
            return malformed("\"extra_data\" \"creation_key\" is not a string");
    }

    // This must cover what FixNonStandardObject moves, since moved values are parsed as hits or
    // helper objects without a further check.
    if (CheckForNonStandardObject(resourceData))
    {
        // The keys the normalisation moves into hits and helper objects.
        std::optional<std::string> movedId;
        if (const Variant* objectId = resourceData.Find(ServerObjectDocument::KEY_OBJECT_ID))
        {
            // Here a null is refused too, unlike for the creation key.
            if (!objectId->IsString()) return malformed("\"object_id\" is not a string");
            movedId = *objectId->TryGetString();
        }
        for (const auto& [key, value] : resourceData)
        {
            // A loose settings entry goes to the helper objects, where its type is overwritten, so
            // it is skipped. When object_id names it, it becomes a hit instead and its type is
            // checked like the others.
            if (IsStandardKey(key) || (key == KEY_SETTINGS && key != movedId)) continue;
            if (HasBadObjectType(value)) return malformed("an object's \"object_type\" is not a string");
        }
    }
    return std::nullopt;
}

// Standard means that hits and order are present and there are at most three keys. Hits, order and
// helper objects pass; a fourth key or a missing order leads to normalisation.
bool ResponseObjectHandler::CheckForNonStandardObject(const VariantTable& resourceData)
{
    return resourceData.Size() > 3 || !resourceData.Contains(KEY_HITS) || !resourceData.Contains(KEY_ORDER);
}

// Gathers loose objects into the standard containers. With object_id "a" and loose objects "a" and
// "b", neither a standard key, "a" moves into hits and to the end of the order, while "b" moves
// into the helper objects.
void ResponseObjectHandler::FixNonStandardObject(VariantTable& resourceData)
{
    // Pointers into the table go stale whenever a key is added or removed, so each step looks
    // its containers up again.
    if (!EnsureTable(resourceData, KEY_HITS) || !EnsureList(resourceData, KEY_ORDER) ||
        !EnsureTable(resourceData, KEY_HELPER_OBJECTS))
        return; // wrong types; FromResponse refuses these before

    const Variant* objectId = resourceData.Find(ServerObjectDocument::KEY_OBJECT_ID);
    if (objectId && objectId->IsString())
    {
        // A copy, because the pointer into the table is no longer valid once Erase has run.
        const std::string id = *objectId->TryGetString();
        // An id equal to a standard key must stay where it is, or the move could take away the
        // containers looked up below.
        if (!IsStandardKey(id) && id != ServerObjectDocument::KEY_OBJECT_ID)
        {
            Variant* object = resourceData.Find(id);
            // If the table has no entry under the id, a null hit is stored and the id still enters
            // the order; ParseHits then creates no document for it.
            Variant moved = object ? std::move(*object) : Variant();
            resourceData.Erase(id);
            resourceData.Find(KEY_HITS)->TryGetTable()->Set(id, std::move(moved));
            resourceData.Find(KEY_ORDER)->TryGetList()->push_back(Variant(id));
        }
    }

    // The keys are collected first, because erasing from the table while walking it would upset
    // the loop.
    std::vector<std::string> keys;
    for (const auto& [key, value] : resourceData)
        if (!IsStandardKey(key)) keys.push_back(key);
    for (const std::string& key : keys)
    {
        Variant moved = std::move(*resourceData.Find(key));
        resourceData.Erase(key);
        resourceData.Find(KEY_HELPER_OBJECTS)->TryGetTable()->Set(key, std::move(moved));
    }
}

// Normalising must come first, as the parse steps look into the standard containers. Extra data
// comes last, so that its creation key replaces the top-level one.
void ResponseObjectHandler::ParseResponseData(VariantTable& resourceData)
{
    if (CheckForNonStandardObject(resourceData)) FixNonStandardObject(resourceData);
    const Variant* creationKey = resourceData.Find(KEY_CREATION_KEY);
    m_creationKey =
        creationKey && creationKey->IsString() ? std::optional(*creationKey->TryGetString()) : std::nullopt;
    ParseHits(resourceData);
    ParseHelperObjects(resourceData);
    ParseExtraData(resourceData);
}

// Gives null when the type is missing, not a string or unknown to the factory, and then leaves the
// table untouched. Otherwise the table is moved into the document, so it cannot be parsed a second
// time.
ResponseObjectHandler::DocumentPtr ResponseObjectHandler::CreateDocument(VariantTable& table)
{
    const Variant* type = table.Find(ServerObjectDocument::KEY_OBJECT_TYPE);
    if (!type || !type->IsString()) return nullptr;
    std::unique_ptr<ServerObjectDocument> document =
        ServerObjectFactory::CreateInstance(*type->TryGetString());
    if (!document) return nullptr;
    document->ParseResponse(std::move(table), true);
    return DocumentPtr(std::move(document));
}

void ResponseObjectHandler::ParseHits(VariantTable& resourceData)
{
    Variant* hitsValue = resourceData.Find(KEY_HITS);
    VariantTable* hits = hitsValue ? hitsValue->TryGetTable() : nullptr;
    const Variant* orderValue = resourceData.Find(KEY_ORDER);

    std::vector<std::optional<std::string>> order;
    // Without an order, the hits are taken in the table's own iteration order.
    if (IsAbsentOrNull(orderValue))
    {
        if (hits)
            for (const auto& [id, object] : *hits)
                order.emplace_back(id);
    }
    else if (const Variant::List* listed = orderValue->TryGetList())
    {
        // Entries that are not strings become empty places, so the later ids keep their positions.
        order.reserve(listed->size());
        for (const Variant& id : *listed)
            order.push_back(id.IsString() ? std::optional(*id.TryGetString()) : std::nullopt);
    }

    m_order.assign(order.size(), std::nullopt);
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        const std::optional<std::string>& id = order[i];
        // A repeated id must not be parsed again, since its table was moved into the first
        // document.
        if (id && hits && !m_hitObjectIDs.Contains(*id))
        {
            Variant* object = hits->Find(*id);
            VariantTable* table = object ? object->TryGetTable() : nullptr;
            if (DocumentPtr document = table ? CreateDocument(*table) : nullptr)
            {
                m_hitObjectIDs.Add(*id);
                // The entry returned by the cache is kept as well, so the document can still be
                // reached when the cache no longer has it.
                m_cacheFallback.Set(*id, m_cache->SetObject(*id, std::move(document)));
            }
        }
        // The place is filled even without a document. An order of a, a, x with hits for a alone
        // gives three places but one hit id, and GetHitFromIndex(2) returns null.
        m_order[i] = id;
    }
}

void ResponseObjectHandler::ParseHelperObjects(VariantTable& resourceData)
{
    Variant* helpersValue = resourceData.Find(KEY_HELPER_OBJECTS);
    VariantTable* helpers = helpersValue ? helpersValue->TryGetTable() : nullptr;
    if (!helpers) return;
    std::vector<std::string> keys;
    keys.reserve(helpers->Size());
    for (const auto& [key, value] : *helpers)
        keys.push_back(key);
    for (const std::string& key : keys)
    {
        VariantTable* table = helpers->Find(key)->TryGetTable();
        if (!table) continue;
        if (key == KEY_SETTINGS)
        {
            // Both fields are overwritten whatever the server sent, so the factory is asked for
            // SETTINGS_OBJECT_TYPE. Other helpers must bring their own type or they are skipped.
            table->Set(ServerObjectDocument::KEY_OBJECT_TYPE, Variant(SETTINGS_OBJECT_TYPE));
            table->Set(ServerObjectDocument::KEY_OBJECT_ID, Variant(KEY_SETTINGS));
        }
        if (DocumentPtr document = CreateDocument(*table))
        {
            m_helperObjectIDs.Add(key);
            m_cacheFallback.Set(key, m_cache->SetObject(key, std::move(document)));
        }
    }
}

void ResponseObjectHandler::ParseExtraData(const VariantTable& resourceData)
{
    const Variant* extraValue = resourceData.Find(KEY_EXTRA_DATA);
    const VariantTable* extraData = extraValue ? extraValue->TryGetTable() : nullptr;
    if (!extraData) return;
    // Presence is enough: a null here clears the creation key read from the top level.
    if (const Variant* creationKey = extraData->Find(KEY_CREATION_KEY))
        m_creationKey = creationKey->IsString() ? std::optional(*creationKey->TryGetString()) : std::nullopt;
    m_cache->GetServer().SendExtraDataEvent(*extraData);
}

// Takes just the ids from the given documents and looks the entries up in the cache. A null
// document or one without an id keeps an empty place in the order, but is skipped among the
// helpers. If the cache has no entry, a null may be stored, which the lookups test for.
void ResponseObjectHandler::BuildFromCache(const Documents& hits, const Documents* helperObjects)
{
    m_order.clear();
    m_order.reserve(hits.size());
    for (const DocumentPtr& hit : hits)
    {
        std::optional<std::string> id = hit ? hit->GetObjectID() : std::nullopt;
        if (id)
        {
            m_hitObjectIDs.Add(*id);
            m_cacheFallback.Set(*id, m_cache->GetObject(*id));
        }
        m_order.push_back(std::move(id));
    }
    if (!helperObjects) return;
    for (const DocumentPtr& helper : *helperObjects)
    {
        std::optional<std::string> id = helper ? helper->GetObjectID() : std::nullopt;
        if (!id) continue;
        m_helperObjectIDs.Add(*id);
        m_cacheFallback.Set(*id, m_cache->GetObject(*id));
    }
}

// Populating is left to the moment a getter hands the object out; parsing does not do it.
ResponseObjectHandler::DocumentPtr ResponseObjectHandler::Populated(const DocumentPtr& object)
{
    if (object) object->Populate();
    return object;
}

// The cache wins, so an object replaced there after this answer is seen in its present state. The
// fallback serves when the cache has no entry or the entry has no data.
ResponseObjectHandler::DocumentPtr ResponseObjectHandler::FindObject(std::string_view key) const
{
    if (ItemPtr cached = m_cache->GetObject(key); cached && cached->objectData) return cached->objectData;
    const ItemPtr* fallback = m_cacheFallback.Find(key);
    return fallback && *fallback ? (*fallback)->objectData : nullptr;
}

// An object that is cached but does not belong to this handler's hits gives null.
ResponseObjectHandler::DocumentPtr ResponseObjectHandler::GetHit(std::string_view key) const
{
    if (!m_hitObjectIDs.Contains(key)) return nullptr;
    return Populated(FindObject(key));
}

ResponseObjectHandler::DocumentPtr ResponseObjectHandler::GetHelperObject(std::string_view key) const
{
    if (!m_helperObjectIDs.Contains(key)) return nullptr;
    return Populated(FindObject(key));
}

// Null for an index out of range, for an empty place and for an id whose object was not created.
ResponseObjectHandler::DocumentPtr ResponseObjectHandler::GetHitFromIndex(int idx) const
{
    if (idx < 0 || static_cast<std::size_t>(idx) >= m_order.size()) return nullptr;
    const std::optional<std::string>& id = m_order[static_cast<std::size_t>(idx)];
    return id ? GetHit(*id) : nullptr;
}

// Bypasses the id sets and the live cache: the result comes from the entry this handler kept,
// which can differ from what GetHit returns.
ResponseObjectHandler::DocumentPtr ResponseObjectHandler::GetCacheFallbackObject(std::string_view key) const
{
    const ItemPtr* fallback = m_cacheFallback.Find(key);
    return fallback && *fallback ? Populated((*fallback)->objectData) : nullptr;
}

// Gives the first place as it stands, which may be empty even when later places hold ids.
std::optional<std::string> ResponseObjectHandler::GetObjectId() const
{
    return m_order.empty() ? std::nullopt : m_order.front();
}

std::string ResponseObjectHandler::ToString() const
{
    return "\n\t\t\t\tm_creationTime " + std::to_string(m_creationTime) + "\n\t\t\t\tm_creationKey " +
           m_creationKey.value_or("") + "\n\t\t\t\tm_hitObjectIDs " + std::to_string(m_hitObjectIDs.Size()) +
           "\n\t\t\t\tm_helperObjectIDs " + std::to_string(m_helperObjectIDs.Size()) + "\n\t\t\t";
}

// Both setters end in SetObjectsAsImportant, so for the cache items the later call decides:
// SetWriteToDisk(false) also withdraws an importance set through SetImportant(true).
void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk)
{
    m_writeToDisk = writeToDisk;
    SetObjectsAsImportant(writeToDisk);
}

void ResponseObjectHandler::SetImportant(bool isImportant)
{
    m_important = isImportant;
    SetObjectsAsImportant(isImportant);
}

void ResponseObjectHandler::SetObjectsAsImportant(bool important)
{
    for (const std::string& id : m_hitObjectIDs.Items())
        m_cache->SetCacheItemImportant(id, important);
    for (const std::string& id : m_helperObjectIDs.Items())
        m_cache->SetCacheItemImportant(id, important);
}

void ResponseObjectHandler::SearchCache(
    const CacheSearchCriteria* hitCacheSearch,
    const std::vector<std::shared_ptr<const CacheSearchCriteria>>* helperCacheSearch)
{
    // Without hit criteria nothing happens, and the helper criteria are not looked at either.
    if (!hitCacheSearch) return;
    Documents found = m_cache->SearchCache(*hitCacheSearch);
    // The matches are put in front in reverse: found a, b, c with an existing order of x gives c,
    // b, a, x.
    std::reverse(found.begin(), found.end());
    std::vector<std::optional<std::string>> order;
    for (const DocumentPtr& document : found)
    {
        std::optional<std::string> id = document->GetObjectID();
        // Ids added in this loop count as well, so a match neither repeats an existing hit nor
        // appears twice.
        if (!id || m_hitObjectIDs.Contains(*id)) continue;
        ItemPtr entry = m_cache->GetObject(*id);
        if (!entry) continue;
        order.emplace_back(*id);
        m_hitObjectIDs.Add(*id);
        m_cacheFallback.Set(*id, std::move(entry));
    }
    // The old places follow the new ones, empty ones included.
    order.insert(order.end(), m_order.begin(), m_order.end());
    m_order = std::move(order);

    if (helperCacheSearch)
    {
        Documents helpers;
        for (const auto& criteria : *helperCacheSearch)
        {
            if (!criteria) continue;
            Documents matches = m_cache->SearchCache(*criteria);
            helpers.insert(helpers.end(), matches.begin(), matches.end());
        }
        for (const DocumentPtr& document : helpers)
        {
            std::optional<std::string> id = document->GetObjectID();
            if (!id) continue;
            m_helperObjectIDs.Add(*id);
            m_cacheFallback.Set(*id, m_cache->GetObject(*id));
        }
    }
    CheckForRemovedObjects();
}

void ResponseObjectHandler::CheckForRemovedObjects()
{
    std::vector<std::optional<std::string>> kept;
    kept.reserve(m_order.size());
    for (const std::optional<std::string>& id : m_order)
    {
        if (id)
        {
            const ItemPtr* fallback = m_cacheFallback.Find(*id);
            // The flag is read from the kept entry, because the cache may no longer have the
            // object. An id without a kept entry counts as not temporary and stays.
            const bool temporary =
                fallback && *fallback && (*fallback)->objectData && (*fallback)->objectData->isTempObject;
            // A temporary object that is still in the cache keeps its place.
            if (temporary && !m_cache->GetObject(*id)) continue;
        }
        kept.push_back(id);
    }
    if (kept.size() != m_hitObjectIDs.Size()) m_order = std::move(kept);
}

void ResponseObjectHandler::RemoveDeletedHits()
{
    // Walks backwards, so an erase does not shift places still to be visited. The test runs before
    // the decrement: three entries give 2, 1, 0, and the loop ends without using a wrapped index.
    for (std::size_t i = m_order.size(); i-- > 0;)
    {
        // A copy, because the place is erased before the id is used for the last time.
        const std::optional<std::string> id = m_order[i];
        if (!id) continue;
        DocumentPtr hit = GetHit(*id);
        // A hit whose object cannot be found stays; removal needs a deletedOn other than zero.
        if (!hit || hit->deletedOn == 0) continue;
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(i));
        // The fallback entry is left in place, so GetCacheFallbackObject can still return the
        // removed object.
        m_hitObjectIDs.Remove(*id);
    }
}

// Copies from the cache into the fallback. An id the cache no longer has keeps its old entry,
// which may be the last one through which the object can be reached.
void ResponseObjectHandler::UpdateFromCacheFallback()
{
    for (const std::string& id : m_hitObjectIDs.Items())
        if (ItemPtr entry = m_cache->GetObject(id)) m_cacheFallback.Set(id, std::move(entry));
    for (const std::string& id : m_helperObjectIDs.Items())
        if (ItemPtr entry = m_cache->GetObject(id)) m_cacheFallback.Set(id, std::move(entry));
}

// Works in the opposite direction to UpdateFromCacheFallback: the kept objects are put into the
// cache again and marked for writing.
void ResponseObjectHandler::StuffCache()
{
    for (const auto& [id, entry] : m_cacheFallback)
    {
        if (!entry || !entry->objectData) continue;
        // Marked first, so the object already carries the mark when the cache receives it.
        entry->objectData->SetWriteToDisk();
        m_cache->SetObject(id, entry->objectData);
    }
}

// Looks in the live cache and not in the fallback; an id without a cached object is passed over.
void ResponseObjectHandler::MarkCachedObjectToWrite(const std::string& id) const
{
    if (ItemPtr entry = m_cache->GetObject(id); entry && entry->objectData)
        entry->objectData->SetWriteToDisk();
}

// Copies the ids into the plain lists that HandlePostDeserialize reads back. The objects are not
// copied; marking them for writing is what lets the ids be resolved through a cache later.
void ResponseObjectHandler::PrepareForSerialize()
{
    m_serializableHitObjectIDs = m_hitObjectIDs.Items();
    m_serializableHelperObjectIDs = m_helperObjectIDs.Items();
    for (const std::string& id : m_hitObjectIDs.Items())
        MarkCachedObjectToWrite(id);
    for (const std::string& id : m_helperObjectIDs.Items())
        MarkCachedObjectToWrite(id);
}

// Binds the handler to a cache and rebuilds the id sets and the fallback from the saved lists. The
// order, creation time and creation key are not touched here.
void ResponseObjectHandler::HandlePostDeserialize(ServerCache& serverCache)
{
    m_cache = &serverCache;
    m_hitObjectIDs.Clear();
    m_helperObjectIDs.Clear();
    m_cacheFallback.Clear();
    if (m_serializableHitObjectIDs)
        for (const std::string& id : *m_serializableHitObjectIDs)
            m_hitObjectIDs.Add(id);
    if (m_serializableHelperObjectIDs)
        for (const std::string& id : *m_serializableHelperObjectIDs)
            m_helperObjectIDs.Add(id);
    // A hit missing from the cache gets no fallback entry, while a helper's lookup is stored as it
    // comes; the getters return null in both cases.
    for (const std::string& id : m_hitObjectIDs.Items())
        if (ItemPtr entry = serverCache.GetObject(id)) m_cacheFallback.Set(id, std::move(entry));
    for (const std::string& id : m_helperObjectIDs.Items())
        m_cacheFallback.Set(id, serverCache.GetObject(id));
    // The lists are used up, so a second call without PrepareForSerialize in between would leave
    // both sets empty.
    m_serializableHitObjectIDs.reset();
    m_serializableHelperObjectIDs.reset();
}

// Writes ids, time and creation key, but not the documents, which are marked for writing by the
// cache's own objects. Empty places are stored as null, so an order of a, empty, b comes back from
// LoadFromHashtable with the same positions.
VariantTable ResponseObjectHandler::GenerateHashTable()
{
    Variant::List order;
    order.reserve(m_order.size());
    for (const std::optional<std::string>& id : m_order)
        order.push_back(id ? Variant(*id) : Variant());
    Variant::List hits;
    for (const std::string& id : m_hitObjectIDs.Items())
    {
        hits.emplace_back(id);
        MarkCachedObjectToWrite(id);
    }
    Variant::List helpers;
    for (const std::string& id : m_helperObjectIDs.Items())
    {
        helpers.emplace_back(id);
        MarkCachedObjectToWrite(id);
    }
    VariantTable table;
    table.Set(KEY_CREATION_TIME, Variant(m_creationTime));
    table.Set(KEY_CREATION_KEY, m_creationKey ? Variant(*m_creationKey) : Variant());
    table.Set(KEY_ORDER, Variant(std::move(order)));
    table.Set(KEY_HIT_IDS, Variant(std::move(hits)));
    table.Set(KEY_HELPER_OBJECT_IDS, Variant(std::move(helpers)));
    return table;
}

// Reverses GenerateHashTable and needs m_cache to be set. The order is replaced, but ids are added
// to those already in the sets, so it fits a freshly made handler.
void ResponseObjectHandler::LoadFromHashtable(const VariantTable& table)
{
    const Variant* time = table.Find(KEY_CREATION_TIME);
    // A missing or non-integer time becomes 0 and does not make the load fail.
    m_creationTime = time && time->IsInteger() ? time->AsLong() : 0;
    const Variant* creationKey = table.Find(KEY_CREATION_KEY);
    m_creationKey =
        creationKey && creationKey->IsString() ? std::optional(*creationKey->TryGetString()) : std::nullopt;

    m_order.clear();
    if (const Variant* order = table.Find(KEY_ORDER); order && order->IsList())
        for (const Variant& id : order->AsList())
            m_order.push_back(id.IsString() ? std::optional(*id.TryGetString()) : std::nullopt);

    // A missing or non-list value adds nothing, and entries that are not strings are skipped. An
    // id whose object has left the cache still joins the set, but its getter returns null until
    // the cache has the object again.
    auto readIds = [&](const char* key, IdSet& into)
    {
        const Variant* ids = table.Find(key);
        if (!ids || !ids->IsList()) return;
        for (const Variant& id : ids->AsList())
        {
            const std::string* text = id.TryGetString();
            if (!text) continue;
            into.Add(*text);
            m_cacheFallback.Set(*text, m_cache->GetObject(*text));
        }
    };
    readIds(KEY_HIT_IDS, m_hitObjectIDs);
    readIds(KEY_HELPER_OBJECT_IDS, m_helperObjectIDs);
}

} // namespace VTServer
