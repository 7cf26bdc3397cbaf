#pragma once

#include "core/crypto/Compression.h"
#include "core/variant/Variant.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace VTCore
{

class SaveDataManager;

// False when the value, or anything inside it, is a float or double that is not finite.
bool AllNumbersFinite(const Variant& value);

// One save bucket: a fixed set of registered keys whose values live in one table, persisted as
// one string in the preference store under the bucket's storage key. Stored keys are registered
// keys, or a registered key followed directly by a sub-key.
//
// Persisted form: the compact JSON text of {"version": build version, "compressed": true,
// "data": Base64 of the gzip of the table's compact JSON text}. An older plain form, the table
// itself as a JSON object, is read as well. A string that cannot be read loads as an empty table
// and is first copied aside in the preference store (see LoadFromDisk), so no save destroys it.
class BucketBase
{
public:
    using KeyBucketDictionary = std::unordered_map<std::string, BucketBase*>;

    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_DATA = "data";
    static constexpr const char* KEY_COMPRESSED = "compressed";
    // An unreadable bucket string is kept under its storage key followed by this and the MD5 of
    // the text.
    static constexpr const char* CORRUPT_BACKUP_SUFFIX = ".corrupt-";
    // A stored text longer than this cannot hold a bucket the game can read (its data inflates to
    // at most Compression::MAX_DECOMPRESSED_SIZE): it is moved unread out of the store into the file
    // <bucket key> + OVERSIZED_SUFFIX + "-<epoch ms>" in the data folder.
    static constexpr std::size_t MAX_STORED_TEXT_SIZE = 2 * Compression::MAX_DECOMPRESSED_SIZE;
    static constexpr const char* OVERSIZED_SUFFIX = ".oversized";

    BucketBase();
    virtual ~BucketBase();
    BucketBase(const BucketBase&) = delete;
    BucketBase& operator=(const BucketBase&) = delete;

    virtual void AddKeys(KeyBucketDictionary& keyBucketDict);
    virtual void RemoveAnyOldKeys(SaveDataManager& saveDataManager);
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager);
    virtual std::string GetBucketKey() const = 0;
    virtual void ProcessDataFromDisk();
    virtual void HandleLegacyServerData(const VariantTable& data);
    virtual void HandleBucketServerData(const VariantTable& data);
    // The registered key an older stored key maps to; none in the base.
    virtual std::optional<std::string> CutLegacyKey(const std::string& fullKey);
    // When both tables hold param + append as 32-bit integers, takes the server's value when it is
    // greater.
    virtual void CompareKeysGreater(const VariantTable& serverData, const std::string& param,
                                    const std::string& append);

    // Replaces or adds and marks the bucket dirty. A value holding a number that is not finite is
    // refused (logged, the stored value kept): its text could not be read back, and with it the
    // whole bucket.
    void SetValue(const std::string& key, Variant value);
    // The stored value, or (a reference to) defaultValue with hasKey false.
    const Variant& GetValue(const std::string& key, const Variant& defaultValue, bool& hasKey) const;
    // True when something was removed (and the bucket marked dirty).
    bool DeleteKey(const std::string& key);
    // Removes key and its sub-keyed entries: stored keys that start with key, except those that
    // belong to a longer key registered in this bucket in its own right ("stats_boot_count" does
    // not take "stats_boot_count_this_version").
    void DeleteKeyAndSubkeys(const std::string& key);
    // Clears the table, deletes the persisted string and marks the bucket dirty, so that the next
    // save writes an empty bucket.
    void DeleteAll();
    // Moves oldKey and its sub-keyed entries (as DeleteKeyAndSubkeys takes them) to newKey in
    // transferBucket, keeping each sub-key; transferBucket may be this bucket.
    void TransferKeyAndSubkeys(const std::string& oldKey, const std::string& newKey,
                               BucketBase& transferBucket);

    // Writes the persisted form when the bucket is dirty, then clears the flag. Does not flush the
    // preference store.
    void SaveToDisk();
    // Replaces the table from the persisted form (an empty or unreadable string gives an empty
    // table), then runs ProcessDataFromDisk. Leaves the dirty flag as it was.
    void LoadFromDisk();

    // The three-member persisted object of the current table.
    VariantTable BuildCompressedData() const;
    VariantTable GetCompressedData() const { return BuildCompressedData(); }
    // The table a persisted object stands for: the unpacked "data" when "compressed" is true, else
    // the object itself. No value when the packed data cannot be read.
    static std::optional<VariantTable> BuildDecompressedData(const VariantTable& data);

    const VariantTable& GetData() const { return m_data.AsTable(); }
    // Adds the server's entries that are neither stored here nor ignored; local values win.
    void HandleServerData(const VariantTable& data);

    void SetRecievedServerDataFlag(bool received) { m_recievedRecentServerData = received; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }
    bool NeedsSaveToDisk() const { return m_needsSaveToDisk; }

    // The keys the store routed to this bucket; known once the store built its key dictionary.
    void SetRegisteredKeys(std::unordered_set<std::string> keys) { m_registeredKeys = std::move(keys); }
    const std::unordered_set<std::string>& GetRegisteredKeys() const { return m_registeredKeys; }

protected:
    // Registers key for this bucket; a key that another bucket registered first stays with that one.
    void RegisterKey(KeyBucketDictionary& keyBucketDict, const std::string& key);

    // Held as a table value, so that saving encodes it without a copy.
    Variant m_data = Variant::MakeTable();
    std::unordered_set<std::string> m_keysToIgnoreOnServerLoad;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;

private:
    VariantTable& Table() { return *m_data.TryGetTable(); }
    const VariantTable& Table() const { return *m_data.TryGetTable(); }
    // The persisted object; no value when the table cannot be encoded.
    std::optional<VariantTable> Pack() const;
    bool IsOwnedBy(std::string_view storedKey, std::string_view key) const;
    void KeepCorruptText(const std::string& text, std::string_view reason) const;
    static bool WritePrivateFile(const std::filesystem::path& path, std::string_view text);

    std::unordered_set<std::string> m_registeredKeys;
};

} // namespace VTCore
