/*
 * Keeps a bucket's values in one variant table and carries them to and from a single string in the
 * preference store. SetValue and the deletions change the table and set the dirty flag; SaveToDisk
 * then packs the table as JSON and gzip, stores it and clears the flag. LoadFromDisk goes the
 * other way, puts unreadable text aside and ends in the ProcessDataFromDisk hook. Server data
 * passes through the same unpacking and is merged into the table. Sub-key matching relies on the
 * registered keys, so these must be set before keys are deleted or transferred with their
 * sub-keys.
 */
#include "core/save/BucketBase.h"

#include "core/crypto/Compression.h"
#include "core/crypto/Encryption.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/Application.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace VTCore
{

BucketBase::BucketBase() = default;
BucketBase::~BucketBase() = default;

void BucketBase::AddKeys(KeyBucketDictionary&) {}
void BucketBase::RemoveAnyOldKeys(SaveDataManager&) {}
void BucketBase::TransferAnyKeysToAnotherBucket(SaveDataManager&) {}
void BucketBase::ProcessDataFromDisk() {}
void BucketBase::HandleLegacyServerData(const VariantTable&) {}
void BucketBase::HandleBucketServerData(const VariantTable&) {}
std::optional<std::string> BucketBase::CutLegacyKey(const std::string&)
{
    return std::nullopt;
}

void BucketBase::RegisterKey(KeyBucketDictionary& keyBucketDict, const std::string& key)
{
    // emplace leaves an existing entry alone, so the first bucket to register a key keeps it; the
    // same bucket registering it twice passes without a warning.
    const auto [it, added] = keyBucketDict.emplace(key, this);
    if (!added && it->second != this)
        engine::Log::Warning("Save key \"", key, "\" of ", GetBucketKey(), " is already registered by ",
                             it->second->GetBucketKey());
}

void BucketBase::CompareKeysGreater(const VariantTable& serverData, const std::string& param,
                                    const std::string& append)
{
    const std::string key = param + append;
    const Variant* server = serverData.Find(key);
    const Variant* local = Table().Find(key);
    // A key missing on either side, or of another type, changes nothing. With 3 stored here, a
    // server value of 5 is taken and a server value of 2 is not.
    if (!server || !local || !server->IsInt32() || !local->IsInt32()) return;
    if (server->AsInt() > local->AsInt()) SetValue(key, *server);
}

// Descends through lists and tables at any depth; values that are neither floating-point numbers
// nor containers count as finite. JSON has no notation for NaN or infinity.
bool AllNumbersFinite(const Variant& value)
{
    if (value.IsFloat()) return std::isfinite(value.AsFloat());
    if (value.IsDouble()) return std::isfinite(value.AsDouble());
    if (const Variant::List* list = value.TryGetList())
        return std::all_of(list->begin(), list->end(),
                           [](const Variant& item) { return AllNumbersFinite(item); });
    if (const VariantTable* table = value.TryGetTable())
    {
        for (const auto& [name, item] : *table)
            if (!AllNumbersFinite(item)) return false;
    }
    return true;
}

void BucketBase::SetValue(const std::string& key, Variant value)
{
    if (!AllNumbersFinite(value))
    {
        engine::Log::Error("Save key \"", key, "\" of ", GetBucketKey(),
                           " keeps its value: the new one holds a number that is not finite");
        return;
    }
    Table().Set(key, std::move(value));
    m_needsSaveToDisk = true;
}

// The result refers into the table or to the caller's defaultValue, so a temporary passed as the
// default must not be used after the calling expression ends.
const Variant& BucketBase::GetValue(const std::string& key, const Variant& defaultValue, bool& hasKey) const
{
    const Variant* value = Table().Find(key);
    hasKey = value != nullptr;
    return value ? *value : defaultValue;
}

bool BucketBase::DeleteKey(const std::string& key)
{
    if (!Table().Erase(key)) return false;
    m_needsSaveToDisk = true;
    return true;
}

// Only longer registered keys can take an entry away from key. With "boot" and "boot_total"
// registered, "boot_total7" starts with both and belongs to "boot_total", while "boot7" belongs to
// "boot".
bool BucketBase::IsOwnedBy(std::string_view storedKey, std::string_view key) const
{
    if (storedKey == key) return true;
    if (!storedKey.starts_with(key)) return false;
    // The entry belongs to the longest registered key it starts with.
    for (const std::string& registered : m_registeredKeys)
        if (registered.size() > key.size() && storedKey.starts_with(registered)) return false;
    return true;
}

void BucketBase::DeleteKeyAndSubkeys(const std::string& key)
{
    // The names are collected first because erasing from the table while looping over it would
    // disturb the iteration.
    std::vector<std::string> owned;
    for (const auto& [storedKey, value] : Table())
        if (IsOwnedBy(storedKey, key)) owned.push_back(storedKey);
    for (const std::string& storedKey : owned)
        Table().Erase(storedKey);
    if (!owned.empty()) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll()
{
    Table().Clear();
    // The persisted string goes from the store at once, without waiting for a save. Copies of
    // corrupt text lie under other keys and stay.
    engine::PreferenceStore::Current().DeleteKey(GetBucketKey());
    m_needsSaveToDisk = true;
}

void BucketBase::TransferKeyAndSubkeys(const std::string& oldKey, const std::string& newKey,
                                       BucketBase& transferBucket)
{
    // Collected first, so that a transfer within one bucket reads nothing it has written.
    std::vector<std::pair<std::string, Variant>> moved;
    // The part after oldKey is carried over: moving "lvl" to "level" turns "lvl7" into "level7".
    for (const auto& [storedKey, value] : Table())
        if (IsOwnedBy(storedKey, oldKey)) moved.emplace_back(newKey + storedKey.substr(oldKey.size()), value);
    if (moved.empty()) return;
    // Must come before the writes: within one bucket newKey may equal oldKey or start with it, and
    // a later deletion could take the entries just moved.
    DeleteKeyAndSubkeys(oldKey);
    for (auto& [key, value] : moved)
        transferBucket.SetValue(key, std::move(value));
}

std::optional<VariantTable> BucketBase::Pack() const
{
    const std::optional<std::string> table = JsonSerializer::JsonEncode(m_data);
    if (!table) return std::nullopt;
    VariantTable data;
    data.Reserve(3);
    data.Set(KEY_VERSION, Variant(Application::GetApplicationVersion()));
    data.Set(KEY_COMPRESSED, Variant(true));
    data.Set(KEY_DATA, Variant(Compression::CompressStringGZip(*table)));
    return data;
}

// Keeps the three-member shape even when the table cannot be encoded. "data" then holds no text,
// which BuildDecompressedData answers with no value.
VariantTable BucketBase::BuildCompressedData() const
{
    std::optional<VariantTable> data = Pack();
    if (data) return std::move(*data);
    VariantTable empty;
    empty.Set(KEY_VERSION, Variant(Application::GetApplicationVersion()));
    empty.Set(KEY_COMPRESSED, Variant(true));
    empty.Set(KEY_DATA, Variant());
    return empty;
}

std::optional<VariantTable> BucketBase::BuildDecompressedData(const VariantTable& data)
{
    const Variant* compressed = data.Find(KEY_COMPRESSED);
    // A missing flag, one that is not a bool and false all differ from true here, so the object
    // itself is taken as the table.
    if (!compressed || compressed->TryGetBool() != true) return data;
    const std::string* packed = data.Find(KEY_DATA) ? data.Find(KEY_DATA)->TryGetString() : nullptr;
    if (!packed) return std::nullopt;
    const std::optional<std::string> text = Compression::DecompressStringGZip(*packed);
    if (!text) return std::nullopt;
    bool parsed = false;
    Variant table = JsonSerializer::JsonDecode(*text, parsed);
    if (!parsed || !table.IsTable()) return std::nullopt;
    return std::move(*table.TryGetTable());
}

void BucketBase::SaveToDisk()
{
    if (!m_needsSaveToDisk) return;
    std::optional<VariantTable> data = Pack();
    if (!data)
    {
        // The table stays the truth in memory and dirty; the persisted string keeps its last state.
        engine::Log::Error("Save bucket ", GetBucketKey(),
                           " cannot be written: a value is nested too deeply");
        return;
    }
    // The outer encoding is dereferenced without a test: the object holds just a version, a flag
    // and a text, so it stays one level deep however deeply the table nests.
    engine::PreferenceStore::Current().SetString(GetBucketKey(),
                                                 *JsonSerializer::JsonEncode(Variant(std::move(*data))));
    m_needsSaveToDisk = false;
}

void BucketBase::LoadFromDisk()
{
    // Cleared first, so that each failing path below leaves an empty table.
    Table().Clear();
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    std::string text = store.GetString(GetBucketKey());
    if (text.size() > MAX_STORED_TEXT_SIZE)
    {
        // Decoded it would cost many times its size; it leaves the store for a file of its own, so
        // no later start reads it either.
        const std::size_t size = text.size();
        const std::filesystem::path aside = engine::Application::persistentDataPath() /
                                            (GetBucketKey() + OVERSIZED_SUFFIX + "-" +
                                             std::to_string(engine::Clock::Current().NowMilliseconds()));
        // The store gives up its copy only after the file is completely written. Clearing the text
        // makes the decoding step below skip it.
        const bool kept = WritePrivateFile(aside, text);
        text.clear();
        if (kept) store.DeleteKey(GetBucketKey());
        engine::Log::Error("Save bucket ", GetBucketKey(), " is ", size, " bytes, over the ",
                           MAX_STORED_TEXT_SIZE, " a bucket may take; it starts empty and its text is ",
                           kept ? "moved unread to " + aside.string()
                                : std::string("left unread in the store"));
    }
    if (!text.empty())
    {
        bool parsed = false;
        const Variant decoded = JsonSerializer::JsonDecode(text, parsed);
        // Text that is no JSON object and an object whose packed data fails are both kept aside;
        // m_data is replaced only after the whole chain has succeeded.
        if (!parsed || !decoded.IsTable())
            KeepCorruptText(text, "it is not a JSON object");
        else if (std::optional<VariantTable> table = BuildDecompressedData(decoded.AsTable()))
            m_data = Variant(std::move(*table));
        else
            KeepCorruptText(text, "its data is not Base64 of gzip of a JSON object");
    }
    ProcessDataFromDisk();
}

bool BucketBase::WritePrivateFile(const std::filesystem::path& path, std::string_view text)
{
    // O_EXCL refuses a path that already exists and O_NOFOLLOW a symbolic link, so no existing
    // file is overwritten. The mode lets only the owner read and write.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool written = true;
    // write may take part of the text: if 4 of 10 bytes go out, the next round sends the other 6.
    // An interrupted call is repeated; other errors and a count of zero end the loop as a failure.
    while (written && !text.empty())
    {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) text.remove_prefix(static_cast<std::size_t>(n));
    }
    // close stands first in the condition so that it also runs after a failed write; the other way
    // round the descriptor would stay open. A failing close counts as a failed write too.
    written = ::close(fd) == 0 && written;
    if (!written) ::unlink(path.c_str());
    return written;
}

void BucketBase::KeepCorruptText(const std::string& text, std::string_view reason) const
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // The hash in the name leads the same text to the same key at each start, so it is stored
    // once. If that key holds a different text, "-2", "-3" and so on are tried until one is free
    // or holds this text.
    const std::string base = GetBucketKey() + CORRUPT_BACKUP_SUFFIX + Encryption::CalculateMD5Hash(text);
    std::string backupKey = base;
    for (int n = 2; store.HasKey(backupKey) && store.GetString(backupKey) != text; ++n)
        backupKey = base + "-" + std::to_string(n);
    const bool alreadyKept = store.HasKey(backupKey);
    if (!alreadyKept) store.SetString(backupKey, text);
    engine::Log::Error("Save bucket ", GetBucketKey(), " cannot be read (", reason,
                       "); it starts empty and its text ", alreadyKept ? "is already kept" : "is kept",
                       " under \"", backupKey, "\"");
}

void BucketBase::HandleServerData(const VariantTable& data)
{
    const std::optional<VariantTable> decoded = BuildDecompressedData(data);
    if (!decoded)
    {
        engine::Log::Warning("Server data for save bucket ", GetBucketKey(), " cannot be read");
        return;
    }
    // Entries taken over go through SetValue, which marks the bucket dirty and refuses numbers
    // that are not finite.
    for (const auto& [key, value] : *decoded)
        if (!Table().Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) SetValue(key, value);
    // The hook gets the whole decoded table, including entries not taken over above, so an
    // override can still compare them with the local values.
    HandleBucketServerData(*decoded);
}

} // namespace VTCore
