/*
 * Owns the save buckets and routes each read, write and deletion to the one that registered the
 * key. Initialise creates the buckets, builds the key dictionary and loads the tables, in that
 * order, since routing and sub-key matching depend on the dictionary. Getters convert what the
 * bucket holds to the requested type, and some fall back to a plain preference-store entry.
 * Setters change only the tables in memory. Save writes dirty buckets into the preference store
 * and then flushes it, which happens on pause and on quit.
 */
#include "core/save/SaveDataManager.h"

#include "core/save/buckets/BucketAds.h"
#include "core/save/buckets/BucketAnalytics.h"
#include "core/save/buckets/BucketAnalyticsProviderLocalStorage.h"
#include "core/save/buckets/BucketAttribution.h"
#include "core/save/buckets/BucketAudio.h"
#include "core/save/buckets/BucketClientAB.h"
#include "core/save/buckets/BucketCore.h"
#include "core/save/buckets/BucketDebug.h"
#include "core/save/buckets/BucketDevice.h"
#include "core/save/buckets/BucketGDPR.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/buckets/BucketHaptic.h"
#include "core/save/buckets/BucketProducts.h"
#include "core/save/buckets/BucketRating.h"
#include "core/save/buckets/BucketSpecialOffer.h"
#include "core/save/buckets/BucketSubscription.h"
#include "core/save/buckets/BucketUseStats.h"
#include "engine/core/Application.h"
#include "engine/core/EngineStatic.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace VTCore
{

namespace
{

// Shared by all managers and created on first use, so a factory can be installed before a manager
// exists.
SaveDataManager::BucketFactory& ServerBucketFactory()
{
    static engine::EngineStatic<SaveDataManager::BucketFactory> factory;
    return *factory;
}

// Joined without a separator: "level" and "3" give "level3". Routing uses the key alone; the
// joined name is used only inside the bucket.
std::string StoredKey(const std::string& key, const std::string& subKey)
{
    return subKey.empty() ? key : key + subKey;
}

std::string_view Trim(std::string_view text)
{
    // The cast matters: isspace has undefined behaviour for a negative char, which a byte above
    // 127 can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// from_chars accepts neither leading spaces nor a plus sign, so both are removed first. The whole
// text must then be used up: " +42 " gives 42, while "12x" and a number beyond 64 bits give no
// value.
std::optional<std::int64_t> ParseLong(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Follows the rules of ParseLong. from_chars ignores the locale, so "1.5" reads the same
// everywhere and "1,5" gives no value, because parsing stops at the comma.
std::optional<float> ParseFloat(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Converts only what an int holds exactly: 3.0 gives 3, while 3.5 and 3000000000 give no value. A
// bool counts as 1 or 0.
std::optional<int> IntFrom(const Variant& value)
{
    if (const std::optional<std::int64_t> integer = value.TryGetInteger())
    {
        if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*integer);
    }
    if (const std::optional<bool> flag = value.TryGetBool()) return *flag ? 1 : 0;
    if (value.IsFloat() || value.IsDouble())
    {
        const double number = value.AsDouble();
        // NaN differs from its own truncation and fails the first test; infinity passes that one
        // and fails the range tests. The cast below would be undefined for either.
        if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

} // namespace

SaveDataManager::SaveDataManager() = default;
SaveDataManager::~SaveDataManager() = default;

void SaveDataManager::SetServerBucketFactory(BucketFactory factory)
{
    // Read only in CreateBuckets, so a factory set after Initialise has no effect until the next
    // Initialise.
    ServerBucketFactory() = std::move(factory);
}

void SaveDataManager::Initialise(IDelegate* del)
{
    m_delegate = del;
    // Both dictionaries hold plain pointers to buckets owned by m_buckets, so they are emptied
    // together with it. Nothing here saves the old buckets first: calling Initialise again drops
    // their unsaved changes.
    m_buckets.clear();
    m_storageKeyBucketDict.clear();
    m_keyBucketDict.clear();
    CreateBuckets();
    CreateBucketDictionary();
    LoadFromDisk();
}

bool SaveDataManager::WantsServerTransfer()
{
    return false;
}

void SaveDataManager::CreateBuckets()
{
    // Order matters: with replacement off, the first bucket under a storage key stays, and
    // RegisterKey likewise leaves a key with the bucket that registered it first.
    AddBucket(std::make_unique<BucketDevice>(), false);
    AddBucket(std::make_unique<BucketUseStats>(), false);
    AddBucket(std::make_unique<BucketDebug>(), false);
    AddBucket(std::make_unique<BucketGameCore>(), false);
    AddBucket(std::make_unique<BucketCore>(), false);
    AddBucket(std::make_unique<BucketAds>(), false);
    AddBucket(std::make_unique<BucketGDPR>(), false);
    AddBucket(std::make_unique<BucketProducts>(), false);
    AddBucket(std::make_unique<BucketSpecialOffer>(), false);
    AddBucket(std::make_unique<BucketSubscription>(), false);
    // Without a factory, or when it returns null, the store simply has no server bucket.
    if (const BucketFactory& factory = ServerBucketFactory())
        if (std::unique_ptr<BucketBase> serverBucket = factory()) AddBucket(std::move(serverBucket), false);
    AddBucket(std::make_unique<BucketAudio>(), false);
    AddBucket(std::make_unique<BucketRating>(), false);
    AddBucket(std::make_unique<BucketHaptic>(), false);
    AddBucket(std::make_unique<BucketClientAB>(), false);
    AddBucket(std::make_unique<BucketAnalyticsProviderLocalStorage>(), false);
    AddBucket(std::make_unique<BucketAnalytics>(), false);
    AddBucket(std::make_unique<BucketAttribution>(), false);
    // The project's buckets come last, so one that reuses a storage key from above is dropped
    // instead of replacing the earlier bucket.
    if (m_delegate)
    {
        std::vector<std::unique_ptr<BucketBase>> bucketsToAdd;
        m_delegate->CreateProjectBuckets(bucketsToAdd);
        for (std::unique_ptr<BucketBase>& bucket : bucketsToAdd)
            if (bucket) AddBucket(std::move(bucket), false);
    }
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket)
{
    const std::string storageKey = bucket->GetBucketKey();
    const auto known = m_storageKeyBucketDict.find(storageKey);
    if (known == m_storageKeyBucketDict.end())
    {
        m_storageKeyBucketDict.emplace(storageKey, bucket.get());
        m_buckets.push_back(std::move(bucket));
        return;
    }
    // The rejected bucket is destroyed on return, since the parameter owns it.
    if (!allowReplaceBucket) return;
    BucketBase* previous = known->second;
    // Keys are removed by pointer before the old bucket is destroyed, so none is left pointing at
    // it. The new bucket's keys are not added here; CreateBucketDictionary has to run for that.
    std::erase_if(m_keyBucketDict, [previous](const auto& entry) { return entry.second == previous; });
    std::erase_if(m_buckets, [previous](const auto& owned) { return owned.get() == previous; });
    // The raw pointer must be read before the move on the next line empties the unique_ptr.
    known->second = bucket.get();
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::CreateBucketDictionary()
{
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->AddKeys(m_keyBucketDict);
    // Inverts the finished dictionary, so a key that two buckets claimed lands only in the set of
    // the one that got it. A bucket without keys receives an empty set.
    std::unordered_map<BucketBase*, std::unordered_set<std::string>> keysOfBucket;
    for (const auto& [key, bucket] : m_keyBucketDict)
        keysOfBucket[bucket].insert(key);
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->SetRegisteredKeys(std::move(keysOfBucket[bucket.get()]));
}

void SaveDataManager::LoadFromDisk()
{
    // All buckets load before any transfer: loading clears a bucket's table, so entries moved into
    // a bucket that had yet to load would be lost. Old keys are removed last, once transfers have
    // had the chance to read them.
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->LoadFromDisk();
    TransferAnyDataBetweenBuckets();
    RemoveAnyOldKeys();
}

void SaveDataManager::TransferAnyDataBetweenBuckets()
{
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->TransferAnyKeysToAnotherBucket(*this);
}

void SaveDataManager::RemoveAnyOldKeys()
{
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->RemoveAnyOldKeys(*this);
}

void SaveDataManager::MoveStuffFromDefaultBucket() {}

// Matches the exact registered key. If only "level" is registered, "level3" finds nothing and has
// to be passed as key "level" with sub-key "3".
BucketBase* SaveDataManager::GetBucketForKey(const std::string& key) const
{
    const auto found = m_keyBucketDict.find(key);
    return found == m_keyBucketDict.end() ? nullptr : found->second;
}

// Null means either that the key is unregistered or that nothing is stored. The pointer leads into
// the bucket's table, so use it before that entry is changed or removed.
const Variant* SaveDataManager::Find(const std::string& key, const std::string& subKey) const
{
    const BucketBase* bucket = GetBucketForKey(key);
    if (!bucket) return nullptr;
    // Static, because GetValue may return a reference to it.
    static const Variant absent;
    bool hasKey = false;
    const Variant& value = bucket->GetValue(StoredKey(key, subKey), absent, hasKey);
    return hasKey ? &value : nullptr;
}

int SaveDataManager::GetIntInternal(const std::string& key, const std::string& subKey, int defaultValue) const
{
    if (!GetBucketForKey(key)) return defaultValue;
    // A stored value that does not convert gives the default and ends the lookup; only a missing
    // one goes on to the preference store.
    if (const Variant* value = Find(key, subKey)) return IntFrom(*value).value_or(defaultValue);
    const engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // The fallback looks under the key alone, without the sub-key.
    return store.HasKey(key) ? store.GetInt(key, defaultValue) : defaultValue;
}

float SaveDataManager::GetFloatInternal(const std::string& key, const std::string& subKey,
                                        float defaultValue) const
{
    if (!GetBucketForKey(key)) return defaultValue;
    if (const Variant* value = Find(key, subKey))
    {
        // Numbers convert directly and text is parsed, so a stored "2.5" reads as 2.5. Other types
        // give the default.
        if (value->IsNumber()) return value->AsFloat(defaultValue);
        if (const std::string* text = value->TryGetString()) return ParseFloat(*text).value_or(defaultValue);
        return defaultValue;
    }
    const engine::PreferenceStore& store = engine::PreferenceStore::Current();
    return store.HasKey(key) ? store.GetFloat(key, defaultValue) : defaultValue;
}

std::string SaveDataManager::GetStringInternal(const std::string& key, const std::string& subKey,
                                               const std::string& defaultValue) const
{
    if (!GetBucketForKey(key)) return defaultValue;
    if (const Variant* value = Find(key, subKey))
    {
        // Only stored text is returned; a stored number is not turned into text and gives the
        // default.
        const std::string* text = value->TryGetString();
        return text ? *text : defaultValue;
    }
    const engine::PreferenceStore& store = engine::PreferenceStore::Current();
    return store.HasKey(key) ? store.GetString(key, defaultValue) : defaultValue;
}

// Reads the decimal text that SetLong writes and has no preference-store fallback. A missing entry
// or one that is not text gives the default, while text that does not parse gives 0.
std::int64_t SaveDataManager::GetLongInternal(const std::string& key, const std::string& subKey,
                                              std::int64_t defaultValue) const
{
    const Variant* value = Find(key, subKey);
    if (!value) return defaultValue;
    const std::string* text = value->TryGetString();
    if (!text) return defaultValue;
    return ParseLong(*text).value_or(0);
}

int SaveDataManager::GetInt(const std::string& key, const std::string& subKey, int defaultValue) const
{
    return GetIntInternal(key, subKey, defaultValue);
}

std::int64_t SaveDataManager::GetLong(const std::string& key, const std::string& subKey,
                                      std::int64_t defaultValue) const
{
    return GetLongInternal(key, subKey, defaultValue);
}

float SaveDataManager::GetFloat(const std::string& key, const std::string& subKey, float defaultValue) const
{
    return GetFloatInternal(key, subKey, defaultValue);
}

bool SaveDataManager::GetBool(const std::string& key, const std::string& subKey, bool defaultValue) const
{
    // Only 1 counts as true: a stored 2 reads as false even when the default is true.
    return GetIntInternal(key, subKey, defaultValue ? 1 : 0) == 1;
}

std::string SaveDataManager::GetString(const std::string& key, const std::string& subKey,
                                       const std::string& defaultValue) const
{
    return GetStringInternal(key, subKey, defaultValue);
}

void SaveDataManager::SetValue(const std::string& key, const std::string& subKey, Variant value)
{
    // A write to an unregistered key is dropped without a message.
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->SetValue(StoredKey(key, subKey), std::move(value));
}

void SaveDataManager::SetInt(const std::string& key, const std::string& subKey, int value)
{
    SetValue(key, subKey, Variant(static_cast<std::int32_t>(value)));
}

void SaveDataManager::SetLong(const std::string& key, const std::string& subKey, std::int64_t value)
{
    // Kept as decimal text, so the full 64-bit value survives the JSON form and GetLong can parse
    // it back.
    SetValue(key, subKey, Variant(std::to_string(value)));
}

void SaveDataManager::SetFloat(const std::string& key, const std::string& subKey, float value)
{
    SetValue(key, subKey, Variant(value));
}

void SaveDataManager::SetBool(const std::string& key, const std::string& subKey, bool value)
{
    SetValue(key, subKey, Variant(static_cast<std::int32_t>(value ? 1 : 0)));
}

void SaveDataManager::SetString(const std::string& key, const std::string& subKey, const std::string& value)
{
    SetValue(key, subKey, Variant(value));
}

void SaveDataManager::StoreHolder(const std::string& key, const std::string& subKey, const Variant& holder)
{
    // Checked here because the holder is stored as text, and the bucket's own check would see only
    // a string.
    if (!AllNumbersFinite(holder))
    {
        engine::Log::Error("Save key \"", StoredKey(key, subKey),
                           "\" keeps its value: the new one holds a number that is not finite");
        return;
    }
    // If encoding fails, the previous value stays.
    if (std::optional<std::string> text = JsonSerializer::JsonEncode(holder)) SetString(key, subKey, *text);
}

// Reads back what StoreHolder wrote. Empty text, text that does not parse and JSON other than an
// object all give no value.
std::optional<VariantTable> SaveDataManager::ParseHolder(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    bool parsed = false;
    Variant holder = JsonSerializer::JsonDecode(text, parsed);
    if (!parsed || !holder.IsTable()) return std::nullopt;
    return std::move(*holder.TryGetTable());
}

void SaveDataManager::DeleteKeyInternal(const std::string& key, const std::string& subKey)
{
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->DeleteKey(StoredKey(key, subKey));
}

void SaveDataManager::DeleteKey(const std::string& key, const std::string& subKey)
{
    DeleteKeyInternal(key, subKey);
}

void SaveDataManager::DeleteKey(const std::string& key)
{
    DeleteKeyInternal(key, "");
}

void SaveDataManager::DeleteKeyAndSubkeys(const std::string& key)
{
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->DeleteKeyAndSubkeys(key);
}

void SaveDataManager::TransferBucketKeyAndSubkeys(const std::string& oldKey, const std::string& newKey)
{
    BucketBase* source = GetBucketForKey(oldKey);
    BucketBase* target = GetBucketForKey(newKey);
    // Both keys must be registered; otherwise nothing moves and the old entries stay where they
    // are.
    if (source && target) source->TransferKeyAndSubkeys(oldKey, newKey, *target);
}

bool SaveDataManager::KeyExists(const std::string& key) const
{
    // Tells whether a bucket registered the key, not whether a value is stored: a registered key
    // that was never written gives true.
    return GetBucketForKey(key) != nullptr;
}

std::string SaveDataManager::CutLegacyKey(const std::string& fullKey) const
{
    // The first bucket with a non-empty answer wins, in the order the buckets were added. A key
    // that no bucket maps is returned unchanged.
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        if (std::optional<std::string> key = bucket->CutLegacyKey(fullKey); key && !key->empty()) return *key;
    return fullKey;
}

void SaveDataManager::SaveToDisk()
{
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->SaveToDisk();
}

void SaveDataManager::Flush()
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // A store that could not be read at start saves nothing by design, and said so then.
    if (!store.Save() && store.CanSave())
        engine::Log::Error("The preference store could not be written; the changes stay pending");
}

void SaveDataManager::Save()
{
    // The order is needed: Flush writes only what the preference store already holds, so the
    // buckets must put their strings there first.
    SaveToDisk();
    Flush();
}

void SaveDataManager::DoOnApplicationPause(bool pause)
{
    // Mobile systems may end a paused app without a quit call, so the changes are written on
    // entering the pause; resuming does nothing.
    if (pause) Save();
}

void SaveDataManager::DoOnApplicationQuit()
{
    Save();
}

void SaveDataManager::DeleteAll()
{
    // Outside play the entire preference store is emptied, entries of other code included, and the
    // bucket tables in memory are left alone. During play only the buckets are cleared, and the
    // next save writes them out empty.
    if (!engine::Application::isPlaying())
    {
        engine::PreferenceStore::Current().DeleteAll();
        return;
    }
    DeleteAllInternal();
}

void SaveDataManager::DeleteAllInternal()
{
    for (const std::unique_ptr<BucketBase>& bucket : m_buckets)
        bucket->DeleteAll();
}

} // namespace VTCore
