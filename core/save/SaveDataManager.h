#pragma once

#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "core/save/SaveValue.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace VTCore
{

// The save store: routes every typed read and write to the bucket that registered the key, writes
// dirty buckets on request, on pause and on quit, and runs the buckets' migration hooks once at
// start. A key no bucket registered is ignored on write and answers the caller's default on read.
// The stored key is key + subKey (plain concatenation) when subKey is not empty; the owning bucket
// is found by key alone. Main thread only.
//
// Values: SetInt stores a 32-bit integer, SetBool 1 or 0, SetFloat a float, SetLong the decimal text
// of the 64-bit value, SetString the string, SetList and SetDictionary the JSON text of their holder
// record. Typed reads on a stored value of another type:
//   GetInt    any integer within the 32-bit range (so -2147483648, which reloads as a 64-bit integer,
//             reads back), a boolean as 1 or 0, a float with an integral value in range; else the default.
//   GetFloat  any number; a numeric string is parsed; else the default.
//   GetString a string; a null or any other type answers the default.
//   GetLong   a string parsed as a decimal 64-bit integer (0 when it does not parse); any other type
//             answers the default.
// GetInt, GetFloat and GetString (and so GetBool, GetList, GetDictionary) fall back to a preference
// store entry under the bare key when the bucket lacks the stored key; GetLong does not.
class SaveDataManager
{
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // Appends the game's own buckets.
        virtual void CreateProjectBuckets(std::vector<std::unique_ptr<BucketBase>>& bucketsToAdd) = 0;
    };

    using BucketFactory = std::function<std::unique_ptr<BucketBase>()>;

    SaveDataManager();
    virtual ~SaveDataManager();
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;

    // Creates the buckets (the framework's, then the delegate's), registers their keys, loads them,
    // then runs every bucket's transfers and after them every bucket's removals.
    void Initialise(IDelegate* del);

    int GetInt(const std::string& key, const std::string& subKey, int defaultValue) const;
    void SetInt(const std::string& key, const std::string& subKey, int value);
    std::int64_t GetLong(const std::string& key, const std::string& subKey, std::int64_t defaultValue) const;
    void SetLong(const std::string& key, const std::string& subKey, std::int64_t value);
    float GetFloat(const std::string& key, const std::string& subKey, float defaultValue) const;
    void SetFloat(const std::string& key, const std::string& subKey, float value);
    // True exactly when the stored integer is 1.
    bool GetBool(const std::string& key, const std::string& subKey, bool defaultValue) const;
    void SetBool(const std::string& key, const std::string& subKey, bool value);
    std::string GetString(const std::string& key, const std::string& subKey,
                          const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& subKey, const std::string& value);

    // An empty or unreadable text gives an empty list.
    template <typename T> std::vector<T> GetList(const std::string& key, const std::string& subKey) const;
    template <typename T>
    void SetList(const std::string& key, const std::string& subKey, const std::vector<T>& list);
    // An empty or unreadable text gives an empty dictionary; a key list longer than the value list
    // (or the reverse) is read up to the shorter one, and a repeated key keeps its last value.
    template <typename K, typename V>
    std::map<K, V> GetDictionary(const std::string& key, const std::string& subKey) const;
    template <typename K, typename V>
    void SetDictionary(const std::string& key, const std::string& subKey, const std::map<K, V>& dictionary);

    // The typed reads above, as the facade calls them.
    int GetIntInternal(const std::string& key, const std::string& subKey, int defaultValue) const;
    std::int64_t GetLongInternal(const std::string& key, const std::string& subKey,
                                 std::int64_t defaultValue) const;
    float GetFloatInternal(const std::string& key, const std::string& subKey, float defaultValue) const;
    std::string GetStringInternal(const std::string& key, const std::string& subKey,
                                  const std::string& defaultValue) const;
    // Stores value under the stored key in the key's bucket (marking it dirty).
    void SetValue(const std::string& key, const std::string& subKey, Variant value);

    void DeleteKeyInternal(const std::string& key, const std::string& subKey);
    void DeleteKey(const std::string& key, const std::string& subKey);
    void DeleteKey(const std::string& key);
    // Removes key and its sub-keyed entries, never a key registered in its own right.
    void DeleteKeyAndSubkeys(const std::string& key);
    // Moves oldKey and its sub-keyed entries to newKey (keeping each sub-key) in newKey's bucket.
    void TransferBucketKeyAndSubkeys(const std::string& oldKey, const std::string& newKey);
    // Whether some bucket registered key (not whether a value is stored).
    bool KeyExists(const std::string& key) const;
    // The first bucket's mapping of an older stored key, else fullKey.
    std::string CutLegacyKey(const std::string& fullKey) const;

    // Writes every dirty bucket, in bucket order; does not flush the preference store.
    void SaveToDisk();
    // SaveToDisk, then flushes the preference store to storage.
    void Save();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();
    // In play, empties every bucket and deletes its string, so that the next save writes empty
    // buckets; outside play, deletes the whole preference store.
    void DeleteAll();
    // Reloads every bucket and reruns the migration hooks.
    void LoadFromDisk();

    BucketBase* GetBucketForKey(const std::string& key) const;
    // The first bucket of a storage key wins unless allowReplaceBucket.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket);
    void CreateBucketDictionary();
    void RemoveAnyOldKeys();
    void MoveStuffFromDefaultBucket();
    const std::vector<std::unique_ptr<BucketBase>>& GetBuckets() const { return m_buckets; }

    virtual bool WantsServerTransfer();
    virtual void CreateBuckets();
    virtual void TransferAnyDataBetweenBuckets();

    // The backend client's bucket, created between the subscription and audio buckets; without a
    // factory there is none.
    static void SetServerBucketFactory(BucketFactory factory);

private:
    void DeleteAllInternal();
    void Flush();
    // The stored value of key + subKey in key's bucket, or null when the bucket lacks it.
    const Variant* Find(const std::string& key, const std::string& subKey) const;
    // The holder record of a list or dictionary text; no value for an empty or unreadable text.
    static std::optional<VariantTable> ParseHolder(const std::string& text);
    // Stores the holder's text; one holding a number that is not finite is refused like any such
    // value, since its text would not read back.
    void StoreHolder(const std::string& key, const std::string& subKey, const Variant& holder);

    IDelegate* m_delegate = nullptr;
    std::vector<std::unique_ptr<BucketBase>> m_buckets;
    std::unordered_map<std::string, BucketBase*> m_storageKeyBucketDict;
    BucketBase::KeyBucketDictionary m_keyBucketDict;
};

template <typename T>
std::vector<T> SaveDataManager::GetList(const std::string& key, const std::string& subKey) const
{
    std::vector<T> list;
    const std::optional<VariantTable> holder = ParseHolder(GetString(key, subKey, ""));
    const Variant* saved = holder ? holder->Find(ListSaveHolder<T>::SAVED_LIST) : nullptr;
    if (!saved || !saved->IsList()) return list;
    list.reserve(saved->Size());
    for (const Variant& element : saved->AsList())
        list.push_back(SaveValue<T>::FromVariant(element));
    return list;
}

template <typename T>
void SaveDataManager::SetList(const std::string& key, const std::string& subKey, const std::vector<T>& list)
{
    Variant::List elements;
    elements.reserve(list.size());
    for (const T& element : list)
        elements.push_back(SaveValue<T>::ToVariant(element));
    VariantTable holder;
    holder.Set(ListSaveHolder<T>::SAVED_LIST, Variant(std::move(elements)));
    StoreHolder(key, subKey, Variant(std::move(holder)));
}

template <typename K, typename V>
std::map<K, V> SaveDataManager::GetDictionary(const std::string& key, const std::string& subKey) const
{
    using Holder = TemplateDictionary<K, V>;
    std::map<K, V> dictionary;
    const std::optional<VariantTable> holder = ParseHolder(GetString(key, subKey, ""));
    const Variant* keys = holder ? holder->Find(Holder::KEY) : nullptr;
    const Variant* values = holder ? holder->Find(Holder::VALUE) : nullptr;
    if (!keys || !values || !keys->IsList() || !values->IsList()) return dictionary;
    const std::size_t count = std::min(keys->Size(), values->Size());
    for (std::size_t i = 0; i < count; ++i)
        dictionary.insert_or_assign(SaveValue<K>::FromVariant(keys->AsList()[i]),
                                    SaveValue<V>::FromVariant(values->AsList()[i]));
    return dictionary;
}

template <typename K, typename V>
void SaveDataManager::SetDictionary(const std::string& key, const std::string& subKey,
                                    const std::map<K, V>& dictionary)
{
    using Holder = TemplateDictionary<K, V>;
    Variant::List keys;
    Variant::List values;
    keys.reserve(dictionary.size());
    values.reserve(dictionary.size());
    for (const auto& [k, v] : dictionary)
    {
        keys.push_back(SaveValue<K>::ToVariant(k));
        values.push_back(SaveValue<V>::ToVariant(v));
    }
    VariantTable holder;
    holder.Set(Holder::KEY, Variant(std::move(keys)));
    holder.Set(Holder::VALUE, Variant(std::move(values)));
    StoreHolder(key, subKey, Variant(std::move(holder)));
}

} // namespace VTCore
