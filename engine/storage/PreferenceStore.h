#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine
{

// The platform's key-value preference store, where the framework and the game keep all player state.
// Values live in memory; Save() writes every change since the last save to one SQLite file in a single
// transaction, so a crash leaves either the old or the new state on disk, never a mix.
// The file holds one table, preferences(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value), with kind
// 'int' (INTEGER), 'float' (REAL) or 'string' (TEXT); tools read it, so its shape never changes.
// Main thread only (a background save's worker touches only its own copy).
class PreferenceStore
{
public:
    enum class Kind
    {
        None,
        Int,
        Float,
        String,
    };

    // How long a start waits for a file that is locked or cannot be read for the moment.
    static constexpr std::chrono::milliseconds kDefaultLoadRetry{3000};
    // The last good copy of the file, rewritten after each successful save.
    static constexpr std::string_view kBackupSuffix = ".bak";

    // Loads the whole file. A file that cannot be read for the moment (locked by another process,
    // an I/O error) is retried for up to loadRetry; if it stays so, the store starts empty and never
    // saves, so the real file is not written over. A damaged file is renamed to
    // <path>.corrupt-<epoch ms> (never deleted) and the store starts from its last good copy
    // (<path>.bak) if that reads, else fresh; a missing file is created, a zero-length one counts as
    // damaged when a good copy exists and as new otherwise, logged either way.
    explicit PreferenceStore(std::filesystem::path path,
                             std::chrono::milliseconds loadRetry = kDefaultLoadRetry);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one held under another kind, answers the default.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // A set replaces whatever kind the key held.
    void SetInt(const std::string& key, int32_t value);
    // SQLite has no NaN, so a NaN is stored as a NULL float and read back as a quiet NaN.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the pending changes; true when they are on disk (or there were none). On failure the
    // changes stay pending, so the next Save retries them. When the table or the file has gone, the
    // whole in-memory state is written again. Then the last good copy is renewed. Always false for a
    // store whose file could not be read at start.
    bool Save();
    // Save without holding the caller: the changes so far are written by a worker thread from a
    // copy of the values, while this store goes on taking changes. One such save runs at a time;
    // while one runs, the changes since wait for the next save. A failed one is logged and its
    // changes are pending again. Save() (and the destructor) first wait for the one in flight.
    bool SaveInBackground();
    bool IsSavingInBackground() const;

    // False when the file could not be read at start, so this store keeps its changes in memory only.
    bool CanSave() const { return !m_path.empty() && !m_saveBlocked; }

    Kind KindOf(const std::string& key) const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    // The process's store, published by the engine (not owned). With none published, Current() logs an
    // error and answers a process-local in-memory store that cannot be saved.
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);

private:
    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::unordered_map<std::string, Value>;
    struct InMemoryTag
    {
    };

    explicit PreferenceStore(InMemoryTag);
    void Load(std::chrono::milliseconds loadRetry);
    bool RecoverFromBackup();
    struct BackgroundSave;

    static void WriteBackup(const std::filesystem::path& path);
    void Set(const std::string& key, Value value);
    static bool WriteChanges(const std::filesystem::path& path, const Values& values,
                             const std::unordered_set<std::string>& dirty, bool clearAll, std::string& error);
    // Takes in the outcome of the background save, waiting for it when asked; false when it failed.
    bool FinishBackgroundSave(bool wait);

    std::filesystem::path m_path; // empty for the in-memory store
    Values m_values;
    // Keys set or deleted since the last successful save; m_clearAll when DeleteAll came first.
    std::unordered_set<std::string> m_dirty;
    bool m_clearAll = false;
    // The file exists but could not be read: writing would replace what it holds.
    bool m_saveBlocked = false;
    std::unique_ptr<BackgroundSave> m_background;
};

} // namespace engine
