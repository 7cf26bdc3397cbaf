/*
 * Keeps typed key-value settings in memory and writes the changed ones to an SQLite file. Load
 * fills the map, telling a damaged file, which is moved aside, from one that is only unavailable,
 * which is retried and then left alone with saving blocked. Setters and deletions touch only the
 * map and note what changed; Save or SaveInBackground hands that to WriteChanges as one
 * transaction, and after a success WriteBackup renews the copy that RecoverFromBackup reads. One
 * background save runs at a time, and FinishBackgroundSave has to collect it before another write
 * starts.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// Used to recognise the table in ReadFile. The SQL strings spell the name out themselves, so a
// change here has to be made in each of them too.
constexpr const char* kTableName = "preferences";
constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
constexpr const char* kHasTableSql =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'";
// ReadRow picks the columns by position, key 0, kind 1 and value 2, so the order of this list
// matters.
constexpr const char* kSelectAllSql = "SELECT key, kind, value FROM preferences";
constexpr const char* kUpsertSql =
    "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM preferences";
// These words are stored in the kind column. Changing one makes ReadRow reject the rows already
// written with the old word.
constexpr std::string_view kKindInt = "int";
constexpr std::string_view kKindFloat = "float";
constexpr std::string_view kKindString = "string";
// The length is given because the sixteenth byte is a zero, which a plain conversion from the
// literal would cut off.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};
constexpr std::string_view kCorruptSuffix = ".corrupt-";
// Sidecar files that belong to the database and must travel with it when it is moved aside.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};
constexpr int kBusyTimeoutMs = 2000;
// Pause between two attempts to read a file that is unavailable for the moment.
constexpr std::chrono::milliseconds kLoadRetryPause{100};
constexpr std::string_view kBackupPendingSuffix = ".bak-new";

// The published store, not owned. The destructor withdraws it, so Current() does not hand out a
// store that has been destroyed.
std::atomic<PreferenceStore*> g_current{nullptr};

using StoredValue = std::variant<int32_t, float, std::string>;
using ValueMap = std::unordered_map<std::string, StoredValue>;

struct DbCloser
{
    // The v2 close accepts a connection that still has open statements and frees it once the last
    // of them is finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Without a connection only the bare result code can be explained. With one, the message belongs
// to its latest call, so this has to run before anything else uses the connection.
std::string Describe(sqlite3* db, int rc)
{
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(db ? sqlite3_extended_errcode(db) : rc) + ")";
}

Db Open(const fs::path& path, int flags, int& rc, int busyTimeoutMs = kBusyTimeoutMs)
{
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Wrapped before rc is checked, because SQLite usually hands back a connection even when
    // opening fails. That connection must be closed, and it carries the error text for Describe.
    Db db(raw);
    if (rc == SQLITE_OK)
    {
        sqlite3_busy_timeout(db.get(), busyTimeoutMs);
        sqlite3_extended_result_codes(db.get(), 1);
    }
    return db;
}

Stmt Prepare(sqlite3* db, const char* sql, int& rc)
{
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Stmt(raw);
}

std::string ColumnText(sqlite3_stmt* stmt, int column)
{
    // The text is fetched before its size, since the fetch may convert the value and so change the
    // byte count. Taking the size from SQLite keeps zero bytes inside a string; NULL becomes an
    // empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) {
                          // The casts matter: tolower is undefined for negative values, which
                          // plain char can hold for bytes above 127.
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}

// Looks at the link itself, so a dangling symbolic link counts as existing. A status that cannot
// be read counts as absent.
bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// The first bytes of the file, up to the length of the SQLite header; empty for an empty file.
std::string ReadHeader(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string header(kSqliteHeader.size(), '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // Cut to what was really read, so a file of 5 bytes gives 5 bytes and cannot match the header.
    // A file that cannot be opened gives an empty string, like an empty file.
    header.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return header;
}

enum class ReadOutcome
{
    Loaded,
    Unreadable,  // damaged or not ours: move it aside
    Unavailable, // locked, out of memory, read-only: leave the file as it is
};

// Errors that say nothing about the file's contents: the file may be whole, so it is left alone.
bool IsTransient(int rc)
{
    // Extended codes keep the primary code in their low byte: 517, a form of SQLITE_BUSY, is
    // masked to 5. Codes outside the list, such as corruption, make the caller treat the file as
    // unreadable.
    switch (rc & 0xff)
    {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
        return true;
    default:
        return false;
    }
}

ReadOutcome Fail(sqlite3* db, int rc, std::string& reason)
{
    reason = Describe(db, rc);
    return IsTransient(rc) ? ReadOutcome::Unavailable : ReadOutcome::Unreadable;
}

// The table must have the fixed shape: tools and older builds read it column by column.
bool HasExpectedColumns(sqlite3* db, std::string& reason, int& rc)
{
    struct Column
    {
        std::string_view name, type;
        bool primaryKey;
    };
    // The value column has no declared type, so SQLite stores each value as it was bound. A float
    // of 1.0 stays a real, which ReadRow insists on.
    constexpr Column expected[] = {{"key", "TEXT", true}, {"kind", "TEXT", false}, {"value", "", false}};
    Stmt stmt = Prepare(db, "PRAGMA table_info(preferences)", rc);
    if (rc != SQLITE_OK) return false;
    size_t count = 0;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
    {
        // table_info columns: cid, name, type, notnull, dflt_value, pk
        if (count < std::size(expected))
        {
            // Only the first three columns are compared here; further ones are just counted and
            // fail the check after the loop.
            const Column& want = expected[count];
            if (!SameIgnoringCase(ColumnText(stmt.get(), 1), want.name) ||
                !SameIgnoringCase(ColumnText(stmt.get(), 2), want.type) ||
                (sqlite3_column_int(stmt.get(), 5) != 0) != want.primaryKey)
            {
                reason = "column " + std::to_string(count) + " of the preferences table is not '" +
                         std::string(want.name) + "'";
                // The caller tells two kinds of false apart by rc: SQLITE_OK means the table has
                // the wrong shape and reason is set, anything else is an SQLite error that may be
                // transient.
                rc = SQLITE_OK;
                return false;
            }
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    if (count != std::size(expected))
    {
        reason = "the preferences table has " + std::to_string(count) + " columns";
        return false;
    }
    return true;
}

// Reads one row into a value; answers the reason when the row cannot be used.
std::string ReadRow(sqlite3_stmt* stmt, std::string& key, StoredValue& value)
{
    // The type is asked before any text is fetched, because the fetch could convert the value and
    // hide that the row is not as written.
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return "key is not text";
    key = ColumnText(stmt, 0);
    const std::string kind =
        sqlite3_column_type(stmt, 1) == SQLITE_TEXT ? ColumnText(stmt, 1) : std::string();
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == kKindInt)
    {
        if (type != SQLITE_INTEGER) return "int value is not an integer";
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        // Compared in 64 bits before narrowing, so 2147483648 is refused instead of wrapping to a
        // negative number.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return "int value " + std::to_string(v) + " is out of range";
        value = static_cast<int32_t>(v);
        return {};
    }
    if (kind == kKindFloat)
    {
        if (type == SQLITE_NULL) // how SQLite keeps a NaN
        {
            value = std::numeric_limits<float>::quiet_NaN();
            return {};
        }
        if (type != SQLITE_FLOAT) return "float value is not a real";
        const double v = sqlite3_column_double(stmt, 2);
        const auto f = static_cast<float>(v);
        // Refuses a finite double that float can only show as infinity, such as 1e39. A stored
        // infinity passes, since it was infinite to begin with.
        if (std::isfinite(v) && !std::isfinite(f)) return "float value is out of range";
        value = f;
        return {};
    }
    if (kind == kKindString)
    {
        if (type != SQLITE_TEXT) return "string value is not text";
        value = ColumnText(stmt, 2);
        return {};
    }
    return "unknown kind '" + kind + "'";
}

// Checks go from cheap to thorough: header, integrity, tables, columns, then rows. A file that
// fails as a whole gives Unreadable or Unavailable with a reason, while a single bad row is only
// skipped with a warning. RecoverFromBackup reads the backup through the same checks.
ReadOutcome ReadFile(const fs::path& path, ValueMap& out, std::string& reason, int busyTimeoutMs)
{
    // SQLite takes some short files for empty databases and would write over them.
    if (std::string header = ReadHeader(path); !header.empty() && header != kSqliteHeader)
    {
        reason = "not an SQLite database";
        return ReadOutcome::Unreadable;
    }

    int rc = SQLITE_OK;
    // Opened for writing although it mostly reads: SQLite may have to roll back a journal left by
    // a crash, and an empty database gets its table here. Without the create flag a file that
    // vanished is an error, not a new file.
    Db db = Open(path, SQLITE_OPEN_READWRITE, rc, busyTimeoutMs);
    if (rc != SQLITE_OK) return Fail(db.get(), rc, reason);

    {
        // The limit of 1 stops at the first problem found. A sound file answers with the single
        // row "ok".
        Stmt check = Prepare(db.get(), "PRAGMA integrity_check(1)", rc);
        if (rc != SQLITE_OK) return Fail(db.get(), rc, reason);
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return Fail(db.get(), rc, reason);
        const std::string verdict = ColumnText(check.get(), 0);
        if (verdict != "ok")
        {
            reason = "integrity check failed: " + verdict;
            return ReadOutcome::Unreadable;
        }
    }

    bool hasTable = false;
    bool hasOtherObjects = false;
    {
        Stmt objects = Prepare(db.get(), "SELECT type, name FROM sqlite_master", rc);
        if (rc != SQLITE_OK) return Fail(db.get(), rc, reason);
        while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW)
        {
            const std::string type = ColumnText(objects.get(), 0);
            const std::string name = ColumnText(objects.get(), 1);
            if (type == "table" && name == kTableName)
                hasTable = true;
            else if (name.rfind("sqlite_", 0) != 0)
                hasOtherObjects = true;
        }
        if (rc != SQLITE_DONE) return Fail(db.get(), rc, reason);
    }
    if (!hasTable)
    {
        if (hasOtherObjects)
        {
            reason = "a database without a preferences table";
            return ReadOutcome::Unreadable;
        }
        // An empty database: make it ours.
        if ((rc = sqlite3_exec(db.get(), kCreateTableSql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return Fail(db.get(), rc, reason);
        return ReadOutcome::Loaded;
    }
    if (!HasExpectedColumns(db.get(), reason, rc))
        return rc == SQLITE_OK ? ReadOutcome::Unreadable : Fail(db.get(), rc, reason);

    Stmt rows = Prepare(db.get(), kSelectAllSql, rc);
    if (rc != SQLITE_OK) return Fail(db.get(), rc, reason);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
    {
        std::string key;
        StoredValue value;
        if (std::string why = ReadRow(rows.get(), key, value); !why.empty())
            Log::Warning("PreferenceStore: skipping row '", key, "' of ", path.string(), ": ", why);
        else
            out.insert_or_assign(std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE)
    {
        // Rows read before the failure are dropped, so a half-read file never passes for the full
        // set of values.
        out.clear();
        return Fail(db.get(), rc, reason);
    }
    return ReadOutcome::Loaded;
}

// A free name beside the file to set it aside under, stamped with the time.
std::string AsideName(const fs::path& path)
{
    const std::string base =
        path.string() + std::string(kCorruptSuffix) + std::to_string(Clock::Current().NowMilliseconds());
    // rename replaces an existing target, so a taken name gets a counter: after ".corrupt-1000"
    // come ".corrupt-1000-1" and ".corrupt-1000-2".
    std::string target = base;
    for (int n = 1; Exists(target); ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

// Renames the file (and its journal, if any) out of the way; answers the new name, empty on failure.
fs::path MoveAside(const fs::path& path)
{
    const std::string target = AsideName(path);
    if (std::rename(path.c_str(), target.c_str()) != 0)
    {
        Log::Error("PreferenceStore: could not move ", path.string(), " aside: ", std::strerror(errno));
        return {};
    }
    // A journal left at the old name would be taken for the journal of the new file created there.
    // Each sidecar keeps its suffix behind the new name, so the set still opens as one database. A
    // failure here is logged, but the move still counts as done.
    for (const char* sidecar : kSidecars)
    {
        const std::string from = path.string() + sidecar;
        if (Exists(from) && std::rename(from.c_str(), (target + sidecar).c_str()) != 0)
            Log::Error("PreferenceStore: could not move ", from, " aside: ", std::strerror(errno));
    }
    return target;
}

int BindKind(sqlite3_stmt* stmt, std::string_view kind)
{
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so kind must outlive the step.
    // The callers pass constants that live as long as the program.
    return sqlite3_bind_text(stmt, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix)
{
    return fs::path(path.string() + std::string(suffix));
}

bool SyncFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Makes a rename in the file's folder durable; best effort.
void SyncFolderOf(const fs::path& path)
{
    // A bare file name such as "prefs.db" has no parent path, so the current folder is opened
    // instead.
    const int folder = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    (void)::fsync(folder);
    ::close(folder);
}

// The player's values are theirs alone, whatever the umask made of a new file.
void KeepPrivate(const fs::path& path)
{
    struct stat info = {};
    // lstat does not follow a symbolic link, and anything but a regular file is left alone, so the
    // mode of a link's target is not changed here.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if ((info.st_mode & 0777) != (S_IRUSR | S_IWUSR) && ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        Log::Warning("PreferenceStore: cannot make ", path.string(), " private: ", std::strerror(errno));
}

// Made empty and private before SQLite opens it, since SQLite creates files after the umask (an
// empty file is an empty database to SQLite).
void CreatePrivate(const fs::path& path)
{
    // O_EXCL makes the call fail on an existing file, whose contents stay untouched; only its mode
    // is then corrected. Other failures are not reported here, because opening the database
    // afterwards runs into them.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd >= 0) ::close(fd);
    KeepPrivate(path);
}

// A folder (or anything else that is no regular file) where one of the store's files belongs
// stops every read or write of that file for good: it is renamed out of the way, kept. True when
// the slot is free or holds a regular file.
bool ClearSlot(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // A status error counts as a free slot, since a missing file may be reported that way. The
    // link itself is examined, so a symbolic link is not a regular file and is moved.
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) return true;
    const std::string target = AsideName(path);
    if (std::rename(path.c_str(), target.c_str()) != 0)
    {
        Log::Error("PreferenceStore: ", path.string(),
                   " is not a regular file and cannot be moved aside: ", std::strerror(errno));
        return false;
    }
    Log::Warning("PreferenceStore: ", path.string(), " is not a regular file; moved to ", target);
    return true;
}

void ClearSidecarSlots(const fs::path& path)
{
    for (const char* sidecar : kSidecars)
        ClearSlot(WithSuffix(path, sidecar));
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path path, std::chrono::milliseconds loadRetry)
    : m_path(std::move(path))
{
    // An empty path leaves a working store whose values live in memory only. The in-memory
    // constructor gives the same without the error message.
    if (m_path.empty())
        Log::Error("PreferenceStore: no file given; values will not persist");
    else
        Load(loadRetry);
}

PreferenceStore::PreferenceStore(InMemoryTag) {}

PreferenceStore::~PreferenceStore()
{
    // Waits for a running save, because its thread uses the job object owned by this store.
    // Changes not yet handed to a save are not written here.
    FinishBackgroundSave(true);
    PreferenceStore* self = this;
    // Clears the published pointer only if it still names this store; another store published in
    // the meantime stays.
    g_current.compare_exchange_strong(self, nullptr);
}

// Each pass of the loop ends in one of three ways: loaded, which returns; missing or damaged,
// which leaves the loop to create a new file; or unavailable, which tries again until the
// deadline. Running out of time blocks saving for good, because the file may still hold good
// values.
void PreferenceStore::Load(std::chrono::milliseconds loadRetry)
{
    const auto deadline = std::chrono::steady_clock::now() + loadRetry;
    // SQLite waits for a lock within each attempt, so that wait follows the retry time: 0 becomes
    // 1 ms, 500 stays 500, and 5000 is cut to 2000.
    const int busyTimeoutMs =
        static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(loadRetry.count(), 1, kBusyTimeoutMs));
    for (const std::string_view slot : {kBackupSuffix, kBackupPendingSuffix})
        ClearSlot(WithSuffix(m_path, slot));
    ClearSidecarSlots(m_path);
    // Looked up before the loop, since it decides whether a zero-length file is a fresh start or
    // damage worth restoring from.
    const bool hasBackup = Exists(WithSuffix(m_path, kBackupSuffix));
    bool damaged = false;
    std::string reason;
    for (;;)
    {
        struct stat info = {};
        ReadOutcome outcome = ReadOutcome::Unavailable;
        if (::stat(m_path.c_str(), &info) != 0)
        {
            // A missing file is a first start, not damage, so the backup is not consulted for it.
            if (errno == ENOENT) break;
            reason = std::strerror(errno);
        }
        else if (!S_ISREG(info.st_mode))
        {
            // A folder where the file belongs can never be read nor written.
            reason = "it is not a regular file";
            damaged = true;
            break;
        }
        else if (info.st_size == 0)
        {
            // What a crash right after creating the file leaves, or a copy that went wrong.
            if (!hasBackup)
            {
                Log::Warning("PreferenceStore: ", m_path.string(),
                             " is empty (zero length); starting a new store");
                break;
            }
            reason = "the file is empty (zero length)";
            outcome = ReadOutcome::Unreadable;
        }
        else
        {
            outcome = ReadFile(m_path, m_values, reason, busyTimeoutMs);
        }
        if (outcome == ReadOutcome::Loaded) return;
        if (outcome == ReadOutcome::Unreadable)
        {
            damaged = true;
            break;
        }
        m_values.clear();
        const auto now = std::chrono::steady_clock::now();
        // Tested after the attempt, so even a retry time of 0 reads the file once.
        if (now >= deadline)
        {
            // Starting empty and saving later would write over values that may be whole.
            m_saveBlocked = true;
            Log::Error("PreferenceStore: cannot read ", m_path.string(), " (", reason, ") after trying for ",
                       loadRetry.count(),
                       " ms; this run starts empty and saves nothing, so the file is kept as it is");
            return;
        }
        // The last pause is shortened to the time left: with 30 ms to go it sleeps 30, not 100.
        std::this_thread::sleep_for(
            std::min(kLoadRetryPause, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)));
    }

    if (damaged)
    {
        const fs::path aside = MoveAside(m_path);
        // A file that cannot be moved still sits at the path, so saving is blocked to keep it from
        // being written over.
        if (aside.empty())
        {
            m_saveBlocked = true;
            Log::Error("PreferenceStore: ", m_path.string(), " is unreadable (", reason,
                       ") and cannot be moved aside; this run starts empty and saves nothing");
            return;
        }
        Log::Error("PreferenceStore: ", m_path.string(), " is unreadable (", reason, "); moved to ",
                   aside.string(), hasBackup ? ", restoring its last good copy" : ", starting a fresh store");
    }

    // Reached with no file, an empty one, or after a damaged one was moved away. A failure to
    // create the table is only logged, since WriteChanges creates both file and table again when
    // it needs to.
    CreatePrivate(m_path);
    int rc = SQLITE_OK;
    Db db = Open(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), kCreateTableSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Log::Error("PreferenceStore: cannot create ", m_path.string(), ": ", Describe(db.get(), rc));
    // Closed before the restore, which saves through a connection of its own.
    db.reset();
    if (damaged && hasBackup) RecoverFromBackup();
}

bool PreferenceStore::RecoverFromBackup()
{
    const fs::path backup = WithSuffix(m_path, kBackupSuffix);
    // Read into a separate map, so a backup that fails halfway leaves the store's own values
    // untouched.
    ValueMap values;
    std::string reason;
    std::error_code ec;
    // ReadFile would take a zero-length file for an empty database and create a table in it, so
    // this case is caught first and the copy is left as found.
    if (fs::is_regular_file(backup, ec) && fs::file_size(backup, ec) == 0 && !ec)
    {
        Log::Error("PreferenceStore: the last good copy ", backup.string(),
                   " is empty (zero length) too; nothing could be restored, starting a fresh store");
        return false;
    }
    if (ReadFile(backup, values, reason, kBusyTimeoutMs) != ReadOutcome::Loaded)
    {
        Log::Error("PreferenceStore: the last good copy ", backup.string(), " is unreadable too (", reason,
                   "); starting a fresh store");
        return false;
    }
    if (values.empty())
    {
        Log::Error("PreferenceStore: the last good copy ", backup.string(),
                   " holds no values; nothing could be restored, starting a fresh store");
        return false;
    }
    m_values = std::move(values);
    // The new file holds none of these values, so each key counts as changed and the save below
    // writes them all.
    for (const auto& [key, value] : m_values)
        m_dirty.insert(key);
    Log::Warning("PreferenceStore: restored ", m_values.size(), " values from the last good copy ",
                 backup.string());
    // The result does not depend on this save: the values are in memory, and if writing fails the
    // keys stay dirty for the next one.
    Save();
    return true;
}

// Works on the path alone and uses no member state, so the background thread can call it. It runs
// after WriteChanges has committed; a failure only warns and keeps the older copy.
void PreferenceStore::WriteBackup(const std::filesystem::path& path)
{
    // Written whole under another name and renamed over the old copy, so a good copy exists at
    // every moment.
    const fs::path pending = WithSuffix(path, kBackupPendingSuffix);
    const fs::path backup = WithSuffix(path, kBackupSuffix);
    std::error_code ec;
    ClearSlot(pending);
    ClearSlot(backup);
    // VACUUM INTO refuses a target that already has contents, so a leftover from an interrupted
    // run is removed first.
    fs::remove(pending, ec);
    // VACUUM INTO fills an empty file; made first so that the copy is private from the start.
    CreatePrivate(pending);
    int rc = SQLITE_OK;
    Db db = Open(path, SQLITE_OPEN_READONLY, rc);
    Stmt vacuum;
    if (rc == SQLITE_OK) vacuum = Prepare(db.get(), "VACUUM INTO ?1", rc);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(vacuum.get(), 1, pending.c_str(), pending.string().size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    if (rc == SQLITE_OK && (rc = sqlite3_step(vacuum.get())) == SQLITE_DONE) rc = SQLITE_OK;
    // The text is taken while the connection is open; both handles are then released before the
    // file is synced and renamed.
    const std::string error = rc == SQLITE_OK ? std::string() : Describe(db.get(), rc);
    vacuum.reset();
    db.reset();
    // The order of the tests is the order of work: the copy's data is forced to disk before the
    // rename puts it in place, so a crash cannot leave the backup name on unwritten data. The
    // comma runs the rename and then tests its error code.
    if (!error.empty() || !SyncFile(pending) || (fs::rename(pending, backup, ec), ec))
    {
        Log::Warning("PreferenceStore: the last good copy ", backup.string(), " was not renewed: ",
                     error.empty() ? (ec ? ec.message() : std::string(std::strerror(errno))) : error);
        fs::remove(pending, ec);
        return;
    }
    SyncFolderOf(backup);
}

// A value of another kind counts as missing: GetInt on a key that holds 1.5 as a float gives the
// default, without conversion. The float and string getters follow the same rule.
int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const
{
    auto it = m_values.find(key);
    const auto* v = it == m_values.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    auto it = m_values.find(key);
    const auto* v = it == m_values.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = m_values.find(key);
    const auto* v = it == m_values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::Set(const std::string& key, Value value)
{
    m_values.insert_or_assign(key, std::move(value));
    // Marked even when the value is equal to the old one, so it is written again at the next save.
    m_dirty.insert(key);
}

void PreferenceStore::SetInt(const std::string& key, int32_t value)
{
    Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, std::string value)
{
    Set(key, std::move(value));
}

bool PreferenceStore::HasKey(const std::string& key) const
{
    return m_values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    // A dirty key that is absent from the map tells WriteChanges to delete its row. A key that
    // never was in the map adds no work.
    if (m_values.erase(key) > 0) m_dirty.insert(key);
}

void PreferenceStore::DeleteAll()
{
    m_values.clear();
    // Earlier changes are covered by clearing the table, so only keys touched after this call need
    // writing on top of it.
    m_dirty.clear();
    m_clearAll = true;
}

PreferenceStore::Kind PreferenceStore::KindOf(const std::string& key) const
{
    auto it = m_values.find(key);
    if (it == m_values.end()) return Kind::None;
    // Goes by the position in the variant, int first, float second, string last, so reordering the
    // alternatives changes the answers.
    switch (it->second.index())
    {
    case 0:
        return Kind::Int;
    case 1:
        return Kind::Float;
    default:
        return Kind::String;
    }
}

std::vector<std::string> PreferenceStore::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    // The map has no order of its own; sorting makes the list the same for the same set of keys.
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool PreferenceStore::Save()
{
    // One writer at a time, and this save must come after the one in flight.
    const bool backgroundSaved = FinishBackgroundSave(true);
    // A background save that failed has just put its changes back, so they are written now. With
    // nothing left to write, the answer is how that save ended.
    if (m_dirty.empty() && !m_clearAll) return backgroundSaved;
    if (m_path.empty())
    {
        Log::Error("PreferenceStore: this store has no file; changes are kept in memory only");
        return false;
    }
    if (m_saveBlocked) return false; // said once, at start
    std::string error;
    if (!WriteChanges(m_path, m_values, m_dirty, m_clearAll, error))
    {
        Log::Error("PreferenceStore: saving ", m_path.string(), " failed: ", error,
                   "; changes kept for the next save");
        return false;
    }
    // Cleared only after the commit, so a failed save loses no change. The backup is renewed from
    // the committed file, and its failure does not turn the save into one.
    m_dirty.clear();
    m_clearAll = false;
    WriteBackup(m_path);
    return true;
}

// The store owns this object until the worker is joined, so the worker may use a plain pointer to
// it. It also holds the changes taken from the store, which go back there if the save fails.
struct PreferenceStore::BackgroundSave
{
    std::thread worker;
    std::unordered_set<std::string> dirty;
    bool clearAll = false;
    std::atomic<bool> done{false};
    // Written by the worker before done, read after it.
    bool saved = false;
    std::string error;
};

// Returns without waiting for the write. True means the changes are queued or nothing needs
// writing, not that they are on disk; a failure shows up when the job is collected.
bool PreferenceStore::SaveInBackground()
{
    // Collects a finished job first, so the changes of a failed one are pending again and go into
    // the new job.
    FinishBackgroundSave(false);
    // The changes since wait for the next save.
    if (m_background) return true;
    if (m_dirty.empty() && !m_clearAll) return true;
    // A store that cannot write takes the ordinary path, which refuses at once without starting a
    // thread.
    if (m_path.empty() || m_saveBlocked) return Save();
    auto background = std::make_unique<BackgroundSave>();
    background->dirty = std::move(m_dirty);
    // A moved-from set has no guaranteed contents, so it is emptied before new changes are noted
    // in it.
    m_dirty.clear();
    background->clearAll = std::exchange(m_clearAll, false);
    BackgroundSave* job = background.get();
    // The worker writes a copy of the values, so the frame goes on changing them meanwhile.
    job->worker = std::thread(
        [job, path = m_path, values = m_values]
        {
            job->saved = WriteChanges(path, values, job->dirty, job->clearAll, job->error);
            if (job->saved) WriteBackup(path);
            // The release store comes last: a reader that sees done with acquire also sees saved
            // and error.
            job->done.store(true, std::memory_order_release);
        });
    m_background = std::move(background);
    return true;
}

bool PreferenceStore::IsSavingInBackground() const
{
    // A job that has finished but is not yet collected no longer counts as saving.
    return m_background && !m_background->done.load(std::memory_order_acquire);
}

// True covers three cases: no job, a job that succeeded, and, without waiting, one that is still
// running. Only false means a failure, and then its changes are already back in the store.
bool PreferenceStore::FinishBackgroundSave(bool wait)
{
    if (!m_background) return true;
    if (!wait && !m_background->done.load(std::memory_order_acquire)) return true;
    // After the join no other thread touches the job, so its plain fields can be read and its sets
    // moved.
    m_background->worker.join();
    std::unique_ptr<BackgroundSave> job = std::move(m_background);
    if (job->saved) return true;
    Log::Error("PreferenceStore: saving ", m_path.string(), " failed: ", job->error,
               "; changes kept for the next save");
    // Pending again, beside whatever changed meanwhile.
    m_dirty.merge(job->dirty);
    // Bringing back an old clear loses nothing newer: values set since then are dirty and are
    // written after the table is emptied.
    m_clearAll = m_clearAll || job->clearAll;
    return false;
}

// Writes everything in one transaction, so the file holds either the old state or the new one. It
// works only on its arguments, which lets the worker run it on a copy. The result of the slot
// checks is not needed, since opening fails if something still blocks the path.
bool PreferenceStore::WriteChanges(const std::filesystem::path& path, const Values& values,
                                   const std::unordered_set<std::string>& dirty, bool clearAll,
                                   std::string& error)
{
    int rc = SQLITE_OK;
    ClearSlot(path);
    ClearSidecarSlots(path);
    if (!Exists(path)) CreatePrivate(path);
    KeepPrivate(path);
    // Opened per save, so a file that was removed meanwhile is noticed rather than written through a
    // stale handle.
    Db db = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    auto failed = [&]
    {
        // Described before the rollback, which would replace the connection's message. Autocommit
        // is off only while a transaction is open, so an error before BEGIN or after an automatic
        // rollback does not roll back again.
        error = Describe(db.get(), rc);
        if (db && !sqlite3_get_autocommit(db.get()))
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (rc != SQLITE_OK) return failed();
    // The sync level cannot be changed inside a transaction, so it is set first. IMMEDIATE takes
    // the write lock at once, so a busy file fails here, before any work is done.
    if ((rc = sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed();

    Stmt hasTable = Prepare(db.get(), kHasTableSql, rc);
    if (rc != SQLITE_OK) return failed();
    rc = sqlite3_step(hasTable.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed();
    // Without the table the file lost everything saved before, so write the whole state again.
    const bool fullWrite = rc == SQLITE_DONE;
    hasTable.reset();
    // A newly made table has no rows, so a pending clear needs no statement of its own in that
    // case.
    if (fullWrite)
    {
        if ((rc = sqlite3_exec(db.get(), kCreateTableSql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed();
    }
    else if (clearAll)
    {
        if ((rc = sqlite3_exec(db.get(), kDeleteAllSql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed();
    }

    // Prepared only now, because preparing fails while the table does not exist.
    Stmt upsert = Prepare(db.get(), kUpsertSql, rc);
    if (rc != SQLITE_OK) return failed();
    Stmt remove = Prepare(db.get(), kDeleteSql, rc);
    if (rc != SQLITE_OK) return failed();

    // A null value deletes the row. Both statements are reused for all keys, so each call resets,
    // binds, steps and then drops its bindings.
    auto write = [&](const std::string& key, const Value* value)
    {
        sqlite3_stmt* stmt = value ? upsert.get() : remove.get();
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(stmt);
        rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK && value)
        {
            if (const auto* i = std::get_if<int32_t>(value))
            {
                if ((rc = BindKind(stmt, kKindInt)) == SQLITE_OK) rc = sqlite3_bind_int64(stmt, 3, *i);
            }
            else if (const auto* f = std::get_if<float>(value))
            {
                // SQLite cannot store a NaN and keeps NULL instead; ReadRow turns a NULL of kind
                // float back into NaN.
                if ((rc = BindKind(stmt, kKindFloat)) == SQLITE_OK)
                    rc = std::isnan(*f) ? sqlite3_bind_null(stmt, 3) : sqlite3_bind_double(stmt, 3, *f);
            }
            else
            {
                const auto& s = std::get<std::string>(*value);
                if ((rc = BindKind(stmt, kKindString)) == SQLITE_OK)
                    rc = sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_DONE) rc = SQLITE_OK;
        // The bindings point at the caller's strings without copying them, so they are removed
        // before those strings can go away.
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_OK;
    };

    if (fullWrite)
    {
        for (const auto& [key, value] : values)
            if (!write(key, &value)) return failed();
    }
    else
    {
        for (const std::string& key : dirty)
        {
            auto it = values.find(key);
            // After a clear the row is already gone. This happens when a key was set and deleted
            // again after DeleteAll: it is dirty but has no value.
            if (it == values.end() && clearAll) continue;
            if (!write(key, it == values.end() ? nullptr : &it->second)) return failed();
        }
    }
    upsert.reset();
    remove.reset();
    // A failed commit can leave the transaction open; failed() then rolls it back and the caller
    // keeps the changes.
    if ((rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed();
    return true;
}

PreferenceStore& PreferenceStore::Current()
{
    if (PreferenceStore* store = g_current.load()) return *store;
    Log::Error("PreferenceStore: no store published; using an in-memory store that does not persist");
    // Built on the first call that finds no published store and shared by later ones, so values
    // set through it last for the run.
    static PreferenceStore fallback{InMemoryTag{}};
    return fallback;
}

// Takes no ownership: the store has to live as long as it is published, and null withdraws it.
void PreferenceStore::SetCurrent(PreferenceStore* store)
{
    g_current = store;
}

} // namespace engine
