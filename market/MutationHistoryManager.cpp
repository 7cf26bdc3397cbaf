/*
 * Keeps a numbered log of currency and item changes, in memory and in the preference store, until
 * the backend acknowledges them. AddMutation gives a change the next index or merges it into the
 * latest entry, saves it and, when online, may send the log. A send carries all pending entries;
 * the answer names the highest index taken, and Acknowledge deletes entries up to it. Balances are
 * sums over the remaining entries, cached per key, so code that changes the trees must recalculate
 * them. Two stored indexes, the next to give out and the last acknowledged, bound the pending
 * range across restarts.
 */
#include "market/MutationHistoryManager.h"

#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "market/MarketEvents.h"
#include "server/ServerAccess.h"
#include "server/documents/MutationHistoryData.h"
#include "server/requests/PartialOnlineData.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace VTMarket::Market
{

using VTCore::Variant;
using VTServer::PartialOnlineData;

namespace
{

// The decimal index after the prefix is what LoadMutationTreeFromDisk parses back, so the two must
// change together.
std::string EntryKey(std::int32_t index)
{
    return std::string(MutationHistoryManager::TRANSACTION) + std::to_string(index);
}

engine::PreferenceStore& Prefs()
{
    return engine::PreferenceStore::Current();
}

// Saves the preference store once at the end of a frame in which the log wrote to it.
class MutationLogSaveSystem final : public engine::EngineSystem
{
public:
    // Only raises a flag, so any number of log writes in one frame cost a single save.
    void Request() { m_requested = true; }
    void OnFrameEnd() override
    {
        if (!m_requested) return;
        // Cleared before saving: a failed save is logged and not repeated each frame, and the next
        // log write asks for another.
        m_requested = false;
        if (!engine::PreferenceStore::Current().Save())
            engine::Log::Error("MutationHistoryManager: the preference store could not be saved");
    }

private:
    bool m_requested = false;
};

// Tells whether the device has a network at all, not whether the backend answers.
bool HasInternet()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

} // namespace

// The field names are the storage format that FromJson reads; renaming one makes entries already
// stored unreadable. A failed encoding gives an empty string.
std::string MutationHistoryManager::Mutation::ToJson() const
{
    Variant::Table table;
    table.Set("mutationIndex", Variant(mutationIndex));
    table.Set("amount", Variant(amount));
    table.Set("type", Variant(type));
    table.Set("description", Variant(description));
    table.Set("objectType", Variant(static_cast<std::int32_t>(objectType)));
    table.Set("objectKey", Variant(objectKey));
    return VTCore::JsonSerializer::JsonEncode(Variant(std::move(table))).value_or(std::string());
}

// Returns nothing unless every field but the description is present with the right type. A missing
// or non-text description becomes an empty one.
std::optional<MutationHistoryManager::Mutation>
MutationHistoryManager::Mutation::FromJson(const std::string& json)
{
    bool success = false;
    const Variant value = VTCore::JsonSerializer::JsonDecode(json, success);
    if (!success || !value.IsTable()) return std::nullopt;
    const Variant::Table& table = value.AsTable();
    const Variant* index = table.Find("mutationIndex");
    const Variant* amount = table.Find("amount");
    const Variant* type = table.Find("type");
    const Variant* description = table.Find("description");
    const Variant* objectType = table.Find("objectType");
    const Variant* objectKey = table.Find("objectKey");
    if (!index || !index->IsInteger() || !amount || !amount->IsInteger() || !type || !type->IsString() ||
        !objectType || !objectType->IsInteger() || !objectKey || !objectKey->IsString())
        return std::nullopt;
    // The number is checked before the cast so that no value outside the two known object types
    // gets into the trees.
    const std::int64_t kind = *objectType->TryGetInteger();
    if (kind != 0 && kind != 1) return std::nullopt;
    Mutation mutation;
    mutation.mutationIndex = index->AsInt();
    mutation.amount = amount->AsInt();
    mutation.type = std::string(type->AsString());
    mutation.description = description && description->IsString() ? std::string(description->AsString()) : "";
    mutation.objectType = static_cast<ObjectType>(kind);
    mutation.objectKey = std::string(objectKey->AsString());
    return mutation;
}

MutationHistoryManager::MutationHistoryManager() = default;

MutationHistoryManager::~MutationHistoryManager()
{
    *m_alive = false;
}

// Loading has to precede sending, since the send collects its entries from the trees that loading
// fills.
void MutationHistoryManager::Initialise()
{
    if (VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings())
    {
        const std::shared_ptr<const VTGameSettings::GameSettings> settings = access->GetGameSettings();
        if (settings && settings->mutationHistorySettings)
        {
            const auto& section = *settings->mutationHistorySettings;
            // The settings can only raise the two limits; a configured value below the built-in
            // default gives way to the default.
            m_timeOutMax = std::max(section.defaultTimeOut, DEFAULT_TIMEOUT);
            m_mutationCountMax =
                std::max(section.defaultPositiveMutationsCount, DEFAULT_POSITIVE_MUTATIONS_COUNT);
        }
    }
    LoadMutationTreeFromDisk();
    // Forced, so that entries left over from an earlier run go out without waiting for a new
    // change to close a batch.
    RequestSendToServer(true);
}

void MutationHistoryManager::LoadMutationTreeFromDisk()
{
    // With nothing stored, the next index is 1 and the last acknowledged is 0, which makes an
    // empty pending range.
    m_currentMutationIndex = Prefs().GetInt(MUTATION_INDEX, 1);
    m_lastMutationIndexSent = Prefs().GetInt(LAST_MUTATION_INDEX, 0);
    // Everything derived from the stored entries is emptied first, so loading again does not count
    // them twice. The sums refill on demand.
    m_bankMutationTree.clear();
    m_inventoryMutationTree.clear();
    m_bankMutationValue.clear();
    m_inventoryMutationValue.clear();
    m_lastMutation.reset();
    m_lastMutationIsValid = false;
    // The stored entries, found by their keys: a damaged index key could otherwise make the range
    // to walk billions long.
    const std::string_view prefix = TRANSACTION;
    std::vector<std::int32_t> indexes;
    for (const std::string& key : Prefs().Keys())
    {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        std::int32_t index = 0;
        const char* first = key.data() + prefix.size();
        const char* last = key.data() + key.size();
        const auto [end, error] = std::from_chars(first, last, index);
        // The number must fill the rest of the key and print back identically. A suffix of "007"
        // parses as 7 but prints as "7", so it is skipped; EntryKey would never find it again.
        if (error != std::errc() || end != last ||
            std::to_string(index) != std::string_view(first, last - first))
            continue;
        // Both bounds are exclusive: with 4 acknowledged and 8 next to give out, only 5, 6 and 7
        // are pending.
        if (index > m_lastMutationIndexSent && index < m_currentMutationIndex) indexes.push_back(index);
    }
    // Sorted as numbers so that each list in the trees runs from oldest to newest, as it does when
    // entries are added live.
    std::sort(indexes.begin(), indexes.end());
    for (const std::int32_t index : indexes)
    {
        std::optional<Mutation> mutation = LoadTransactionFromDisk(index);
        // An unreadable entry stays stored for a later version to read; it is not counted.
        if (!mutation)
        {
            engine::Log::Warning("MutationHistoryManager: skipped the unreadable entry ", EntryKey(index));
            continue;
        }
        AddToTree(std::move(*mutation));
    }
}

// A value stored under the key as something other than a string counts as unreadable, just like
// text that FromJson rejects.
std::optional<MutationHistoryManager::Mutation>
MutationHistoryManager::LoadTransactionFromDisk(std::int32_t index) const
{
    if (Prefs().KindOf(EntryKey(index)) != engine::PreferenceStore::Kind::String) return std::nullopt;
    return Mutation::FromJson(Prefs().GetString(EntryKey(index)));
}

// A merged entry keeps its index, so saving it again overwrites its earlier form.
void MutationHistoryManager::SaveTransactionToDisk(const Mutation& mutation)
{
    Prefs().SetString(EntryKey(mutation.mutationIndex), mutation.ToJson());
    SaveAtFrameEnd();
}

void MutationHistoryManager::DeleteTransactionFromDisk(std::int32_t index)
{
    Prefs().DeleteKey(EntryKey(index));
    SaveAtFrameEnd();
}

bool MutationHistoryManager::TransactionExistOnDisk(std::int32_t index) const
{
    return Prefs().HasKey(EntryKey(index));
}

// The raised index is stored along with each new entry, because loading ignores entries at or
// above the stored next index.
void MutationHistoryManager::BumpMutationIndex()
{
    ++m_currentMutationIndex;
    Prefs().SetInt(MUTATION_INDEX, m_currentMutationIndex);
    SaveAtFrameEnd();
}

// Compares instead of subtracting, which could overflow for indexes far apart.
int MutationHistoryManager::CompareMutations(const Mutation& a, const Mutation& b)
{
    return a.mutationIndex < b.mutationIndex ? -1 : (a.mutationIndex > b.mutationIndex ? 1 : 0);
}

// Without an engine there is no end of frame to wait for, so the store is saved at once.
void MutationHistoryManager::SaveAtFrameEnd()
{
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->System<MutationLogSaveSystem>().Request();
    else
        Prefs().Save();
}

// Entries without a type are not kept in the trees and so count towards no balance.
void MutationHistoryManager::AddToTree(Mutation mutation)
{
    if (mutation.type.empty()) return;
    // The key is copied because the entry keeps its own objectKey, which later sends and lookups
    // read.
    std::string key = mutation.objectKey;
    TreeOf(mutation.objectType)[std::move(key)].push_back(std::move(mutation));
}

// Returns whether the log took the change. Online, the change is recorded and a send is attempted
// if a batch is due; offline, a cap set for the key can refuse it before anything is written.
bool MutationHistoryManager::AddMutation(ObjectType objectType, const std::string& mutationType,
                                         const std::string& key, std::int32_t amount,
                                         const std::optional<std::string>& description)
{
    // Indexes are never reused; a log whose index key reached the end takes nothing more.
    if (m_currentMutationIndex == std::numeric_limits<std::int32_t>::max())
    {
        engine::Log::Error("MutationHistoryManager: no mutation index is left; the entry is refused");
        return false;
    }
    if (HasInternet())
    {
        AddMutationInternal(objectType, mutationType, key, amount, description);
        RequestSendToServer(false);
    }
    else
    {
        const std::int32_t cap = GetMutationCap(key, objectType);
        if (cap != 0 && CalculateMutation(key, objectType) + amount <= cap) return false;
        AddMutationInternal(objectType, mutationType, key, amount, description);
    }
    // Refreshes the cached sum before the event below, so that handlers asking for the balance see
    // the new value.
    CalculateMutation(key, objectType);
    if (objectType == ObjectType::BANK) Events::MarketEvents::SendEventCurrencyUpdate();
    return true;
}

// m_lastMutation is a copy, so the live entry has to be found again through its key. Null means it
// is gone, for example because it was acknowledged, or that another entry now ends the list.
MutationHistoryManager::Mutation* MutationHistoryManager::LastMutationInTree()
{
    if (!m_lastMutation) return nullptr;
    Tree& tree = TreeOf(m_lastMutation->objectType);
    const auto found = tree.find(m_lastMutation->objectKey);
    if (found == tree.end() || found->second.empty()) return nullptr;
    Mutation& last = found->second.back();
    return last.mutationIndex == m_lastMutation->mutationIndex ? &last : nullptr;
}

// Records the change and decides whether the current batch is closed. Closing lets the next
// unforced request send and stops later gains from merging into the latest entry.
void MutationHistoryManager::AddMutationInternal(ObjectType objectType, const std::string& mutationType,
                                                 const std::string& key, std::int32_t amount,
                                                 const std::optional<std::string>& description)
{
    Mutation* last = m_lastMutationIsValid ? LastMutationInTree() : nullptr;
    // Only a bank change that is not negative can merge, and only into an open latest entry of the
    // same currency and type. Gains of 10 and 5 in a row become one entry of 15 under one index; a
    // following -3 gets an index of its own.
    const bool newEntry = objectType == ObjectType::INVENTORY || amount < 0 || !last ||
                          last->objectType == ObjectType::INVENTORY || last->objectKey != key ||
                          last->type != mutationType;
    if (newEntry)
    {
        Mutation mutation;
        mutation.mutationIndex = m_currentMutationIndex;
        mutation.amount = amount;
        mutation.type = mutationType;
        mutation.objectKey = key;
        mutation.objectType = objectType;
        if (description)
            mutation.description = *description;
        else if (objectType == ObjectType::BANK)
            mutation.description = NO_DESCRIPTION;
        AddToTree(mutation);
        // Entry and raised index are written in the same call, so they reach the disk with the
        // same save.
        SaveTransactionToDisk(mutation);
        BumpMutationIndex();
        m_lastMutation = std::move(mutation);
        m_lastMutationIsValid = true;
        // Counts new entries of both object types; a merge leaves the count as it is.
        ++m_positiveMutationCount;
    }
    else
    {
        last->amount += amount;
        // Only BANK entries merge (an INVENTORY entry is always new).
        last->description += ";" + description.value_or(std::string());
        SaveTransactionToDisk(*last);
        m_lastMutation = *last;
    }
    const std::int64_t now = engine::Clock::Current().NowMilliseconds();
    // Spending closes the batch at once; otherwise the entry count or the time since the last send
    // does. With a limit of 3, the third new entry closes it and the count restarts at 0.
    if (amount < 0 || m_positiveMutationCount >= m_mutationCountMax || now - m_timeStamp > m_timeOutMax)
    {
        m_positiveMutationCount = 0;
        m_canSendToServer = true;
        m_lastMutationIsValid = false;
    }
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyCode, std::int32_t amount,
                                               const std::string& /*description*/)
{
    // A change of 0 is refused here, so it uses up no index.
    if (amount == 0) return false;
    return AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyCode, amount, std::nullopt);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& itemCode, std::int32_t amount)
{
    if (amount == 0) return false;
    return AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, itemCode, amount, std::nullopt);
}

// Answers from the cached sum when there is one. The first question about a currency calculates it
// and caches the result, even a 0.
std::int32_t MutationHistoryManager::GetBankMutation(const std::string& currencyCode)
{
    const auto cached = m_bankMutationValue.find(currencyCode);
    if (cached != m_bankMutationValue.end()) return cached->second;
    return CalculateMutation(currencyCode, ObjectType::BANK);
}

std::int32_t MutationHistoryManager::GetInventoryMutation(const std::string& itemCode)
{
    const auto cached = m_inventoryMutationValue.find(itemCode);
    if (cached != m_inventoryMutationValue.end()) return cached->second;
    return CalculateMutation(itemCode, ObjectType::INVENTORY);
}

// Adds up the list on each call and leaves the cache alone, which lets it be const.
std::int32_t MutationHistoryManager::GetInventoryItemBalance(const std::string& itemCode) const
{
    const auto found = m_inventoryMutationTree.find(itemCode);
    std::int32_t sum = 0;
    if (found != m_inventoryMutationTree.end())
        for (const Mutation& mutation : found->second)
            sum += mutation.amount;
    return sum;
}

// Looks the key up with find, so asking about an unknown key adds no empty list to the tree; its
// sum is stored as 0.
std::int32_t MutationHistoryManager::CalculateMutation(const std::string& key, ObjectType objectType)
{
    const Tree& tree = TreeOf(objectType);
    std::int32_t sum = 0;
    if (const auto found = tree.find(key); found != tree.end())
        for (const Mutation& mutation : found->second)
            sum += mutation.amount;
    SumsOf(objectType)[key] = sum;
    return sum;
}

// The same strict comparison that closes a batch in AddMutationInternal.
bool MutationHistoryManager::TimeOut() const
{
    return engine::Clock::Current().NowMilliseconds() - m_timeStamp > m_timeOutMax;
}

// The trees group entries by object, so the merged list is sorted by index to restore the order in
// which the changes were made.
std::vector<MutationHistoryManager::Mutation> MutationHistoryManager::GetPendingMutations() const
{
    std::vector<Mutation> all;
    for (const Tree* tree : {&m_bankMutationTree, &m_inventoryMutationTree})
        for (const auto& [key, list] : *tree)
            all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end(),
              [](const Mutation& a, const Mutation& b) { return CompareMutations(a, b) < 0; });
    return all;
}

// Sends every pending entry, not just the new ones; an entry stays pending until it is
// acknowledged and can therefore go out more than once.
void MutationHistoryManager::RequestSendToServer(bool force)
{
    if (!force && !m_canSendToServer) return;
    m_canSendToServer = false;
    // Nothing lies between the two indexes: with 4 acknowledged and 5 next to give out, 4 + 1 >= 5
    // ends the call.
    if (m_lastMutationIndexSent + 1 >= m_currentMutationIndex) return;
    // Restarts the period after which AddMutationInternal closes a batch by time.
    m_timeStamp = engine::Clock::Current().NowMilliseconds();
    const std::vector<Mutation> pending = GetPendingMutations();
    // The range can be open and still hold nothing to send, since unreadable entries use up
    // indexes without being loaded.
    if (pending.empty()) return;

    std::vector<PartialOnlineData::Mutation> queue;
    queue.reserve(pending.size());
    for (const Mutation& mutation : pending)
    {
        PartialOnlineData::Mutation entry;
        entry.mutationIndex = mutation.mutationIndex;
        entry.kind = mutation.objectType == ObjectType::BANK ? PartialOnlineData::Mutation::Kind::Bank
                                                             : PartialOnlineData::Mutation::Kind::Inventory;
        entry.type = mutation.type;
        entry.amount = mutation.amount;
        entry.description = mutation.description;
        entry.key = mutation.objectKey;
        queue.push_back(std::move(entry));
    }
    PartialOnlineData::PartialOnlineDataOptions options(
        std::move(queue),
        std::vector<std::string>{PartialOnlineData::BANK_OBJECT, PartialOnlineData::INVENTORY_OBJECT});
    options.cacheTimeOut = 0;
    // The answer may arrive after this manager is gone. The weak pointer then no longer locks, and
    // the callback leaves the object untouched.
    std::weak_ptr<bool> alive = m_alive;
    PartialOnlineData::SendPartialOnlineData(
        options, [](const Variant::Table&) {},
        [this, alive](VTServer::ResponseObjectHandler* handler)
        {
            if (alive.lock()) MutationSuccess(handler);
        });
}

// Without usable data in the answer, the entries stay pending for a later send. The reported index
// is kept within bounds: with 4 acknowledged and 8 next, an answer of 9 counts as 7 and an answer
// of 3 as 4.
void MutationHistoryManager::MutationSuccess(VTServer::ResponseObjectHandler* handler)
{
    if (VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server()) server->WriteOutCache();
    if (!handler || handler->GetOrder().empty() || !handler->GetOrder().front()) return;
    const std::shared_ptr<VTServer::MutationHistoryData> data =
        handler->GetHit<VTServer::MutationHistoryData>(*handler->GetOrder().front());
    if (!data) return;
    // The backend cannot have taken an entry that was never made; taking its word for one would
    // leave later entries at or below the acknowledged index, never sent and lost at the next start.
    // Nor does a late answer to an earlier send take back a later acknowledgement.
    Acknowledge(
        std::max(m_lastMutationIndexSent, std::min(data->currentMutationIndex, m_currentMutationIndex - 1)));
    // Sends again if another batch was closed while this answer was under way; otherwise the call
    // returns at its first test.
    RequestSendToServer(false);
}

// Takes the index as given; the bounds on a backend answer are applied in MutationSuccess, before
// it calls Acknowledge.
void MutationHistoryManager::ClearQueue(std::int32_t untilIndex)
{
    Acknowledge(untilIndex);
}

// Removes entries up to and including the index from memory and store. For a list of 5, 6 and 7,
// an index of 6 leaves only 7, and the balance then counts that entry alone.
void MutationHistoryManager::Acknowledge(std::int32_t index)
{
    m_lastMutationIndexSent = index;
    Prefs().SetInt(LAST_MUTATION_INDEX, index);
    SaveAtFrameEnd();
    for (ObjectType objectType : {ObjectType::BANK, ObjectType::INVENTORY})
    {
        for (auto& [key, list] : TreeOf(objectType))
        {
            for (auto it = list.rbegin(); it != list.rend();)
            {
                if (it->mutationIndex <= index)
                {
                    DeleteTransactionFromDisk(it->mutationIndex);
                    // For a reverse iterator, next(it).base() is the forward iterator to the same
                    // element. erase returns the position after it, and turning that back gives
                    // the next older entry, so the walk goes on without using an invalidated
                    // iterator.
                    it = std::make_reverse_iterator(list.erase(std::next(it).base()));
                }
                else
                {
                    ++it;
                }
            }
            // Needed for every key, as the cached sum still includes the deleted entries. The key
            // stays in the tree even when its list is now empty, which is why LastMutationInTree
            // tests for that.
            CalculateMutation(key, objectType);
        }
    }
}

// 0 stands for no cap, whether none was ever set or 0 was set.
std::int32_t MutationHistoryManager::GetMutationCap(const std::string& key, ObjectType objectType) const
{
    const Sums& caps = objectType == ObjectType::BANK ? m_bankCapTree : m_inventoryCapTree;
    const auto found = caps.find(key);
    return found == caps.end() ? 0 : found->second;
}

// Replaces any earlier cap for the key. Caps are held in memory only and are not written to the
// preference store, so they have to be set again in each run.
void MutationHistoryManager::SetMutationCap(const std::string& key, ObjectType objectType, std::int32_t cap)
{
    (objectType == ObjectType::BANK ? m_bankCapTree : m_inventoryCapTree)[key] = cap;
}

} // namespace VTMarket::Market
