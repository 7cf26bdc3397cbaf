/*
 * Exercises PreferenceStore against real SQLite files in a temporary folder. A typical test fills
 * a store, saves it, damages or blocks something on disk, then opens a second store on the same
 * path to see what a restart would find. The fixture gives each test its own folder, a clock set
 * by hand and a log sink whose entries are counted, so the number of warnings and errors is part
 * of what is checked. Raw byte and SQL helpers look at the files without going through the store.
 * The last test forks a writer process and kills it between or during saves.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceStore;
using Kind = engine::PreferenceStore::Kind;

namespace
{

// A file that cannot be opened reads as an empty string, so a comparison with expected content
// fails instead of throwing.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the file or replaces its whole content, but not its folder, which has to exist already.
// Binary mode keeps the bytes exact.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file directly, as a tool would; answers every row as text ("NULL" for null).
std::vector<std::vector<std::string>> Sql(const fs::path& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Opening creates a missing file, which lets tests build a database from nothing with this
    // helper. The checks here are non-fatal, so the free and close below run after a failure too.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::vector<std::vector<std::string>> rows;
    char* error = nullptr;
    // sqlite3_exec runs all statements in the string one after another and calls the lambda once
    // for each result row. It takes a plain C function pointer, so the lambda captures nothing and
    // gets the table through the void pointer.
    const int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int n, char** values, char**)
        {
            auto& table = *static_cast<std::vector<std::vector<std::string>>*>(out);
            table.emplace_back();
            for (int i = 0; i < n; ++i)
                table.back().emplace_back(values[i] ? values[i] : "NULL");
            // Anything but zero would make SQLite abort the query.
            return 0;
        },
        &rows, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

// Owns the folder, clock and log record of one test. SetUp installs a sink and a clock that point
// into this object, so TearDown has to take both out before the object dies.
class PreferenceStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string, and
        // the folder name can be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_path = m_dir / "prefs.db";
        m_previousSink = engine::Log::SetSink(
            [this](LogLevel level, std::string_view message)
            {
                // Lower levels are dropped, so informational lines don't disturb tests that expect
                // an empty record.
                if (level >= LogLevel::Warning) m_logged.emplace_back(level, message);
            });
        engine::Clock::SetCurrent(&m_clock);
    }

    void TearDown() override
    {
        engine::Clock::SetCurrent(nullptr);
        engine::Log::SetSink(m_previousSink);
        // The error_code overloads keep a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        if (fs::is_regular_file(m_dir, ec)) fs::remove(m_dir, ec);
    }

    // Counts entries of exactly this level: an Error is not included when asking for Warning.
    size_t Logged(LogLevel level) const
    {
        return static_cast<size_t>(std::count_if(
            m_logged.begin(), m_logged.end(), [level](const auto& entry) { return entry.first == level; }));
    }

    fs::path Backup() const { return m_dir / "prefs.db.bak"; }

    // Finds what was set aside from the main file's name. A name such as "prefs.db.bak.corrupt-1"
    // does not match the prefix. Directory order is unspecified, so callers check that there is
    // one result before they use the first.
    std::vector<fs::path> CorruptFiles() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    fs::path m_dir;
    fs::path m_path;
    // Tests advance this by hand with SetNow, which makes file names that contain the time
    // predictable.
    engine::ManualClock m_clock{1'767'225'600'123};
    // Tests clear this before the step they want to count, so a count covers what was logged since
    // the last clear.
    std::vector<std::pair<LogLevel, std::string>> m_logged;
    engine::Log::Sink m_previousSink;
};

using Stored = std::variant<int32_t, float, std::string>;

// Picks the setter from the type held by the variant, so one table can mix all three kinds.
void Put(PreferenceStore& store, const std::string& key, const Stored& value)
{
    if (const auto* i = std::get_if<int32_t>(&value))
        store.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

// Checks both the kind and the value, passing a default that differs from the expected value so
// that a fallback cannot pass as a hit.
void ExpectHolds(const PreferenceStore& store, const std::string& key, const Stored& value)
{
    SCOPED_TRACE("key '" + key + "'");
    if (const auto* i = std::get_if<int32_t>(&value))
    {
        EXPECT_EQ(store.KindOf(key), Kind::Int);
        // Flipping the lowest bit gives a default unequal to the stored value across the whole int
        // range without overflow: 0 asks with 1, and -1 asks with -2.
        EXPECT_EQ(store.GetInt(key, *i ^ 1), *i);
    }
    else if (const auto* f = std::get_if<float>(&value))
    {
        EXPECT_EQ(store.KindOf(key), Kind::Float);
        const float got = store.GetFloat(key, 12345.f);
        // NaN is unequal to itself, so it needs its own check. Other floats are compared by bits,
        // because == would accept 0.0 where -0.0 was stored.
        if (std::isnan(*f))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(*f)) << got << " vs " << *f;
    }
    else
    {
        EXPECT_EQ(store.KindOf(key), Kind::String);
        EXPECT_EQ(store.GetString(key, "<default>"), std::get<std::string>(value));
    }
}

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveARestart)
{
    // One mebibyte of repeating letters, so a value cut short or shifted would compare unequal.
    std::string large(1 << 20, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('a' + i % 26);
    // Holds the edges of each kind, plus text that would break SQL built by pasting strings
    // together. The empty string appears both as a value and as a key, and neither may be taken
    // for a missing entry.
    const std::vector<std::pair<std::string, Stored>> values = {
        {"zero", 0},
        {"minus one", -1},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"quotes", std::string("it's \"quoted\"'); DROP TABLE preferences; --")},
        {"unicode", std::string("café ☕ 日本語 🧋 ñ")},
        {"large", large},
        {"", std::string("empty key")},
        {"key with 'quotes' and \"more\"", 7},
        {"ключ 🔑", 2.5f},
    };
    {
        // The block destroys this store before the next one opens the file, so the values must
        // come from disk.
        PreferenceStore store(m_path);
        for (const auto& [key, value] : values)
            Put(store, key, value);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore restarted(m_path);
    for (const auto& [key, value] : values)
        ExpectHolds(restarted, key, value);
    std::vector<std::string> keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    // Keys are expected in byte order: the empty key comes first and the Cyrillic one, whose UTF-8
    // bytes are above ASCII, last.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(restarted.Keys(), keys);
    EXPECT_EQ(m_logged.size(), 0u);
}

TEST_F(PreferenceStoreTest, GetOfAnotherKindAnswersTheDefaultAndSetReplacesTheKind)
{
    PreferenceStore store(m_path);
    store.SetInt("i", 12);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "12");
    store.SetInt("changed", 1);
    store.SetString("changed", "one");
    ASSERT_TRUE(store.Save());
    PreferenceStore restarted(m_path);
    // The same answers are required from the store that was written to and from one that loaded
    // the file, so a kind must not change on its way through the database.
    for (const PreferenceStore* current : {&store, &restarted})
    {
        EXPECT_EQ(current->GetFloat("i", 7.f), 7.f);
        EXPECT_EQ(current->GetString("i", "d"), "d");
        EXPECT_EQ(current->GetInt("f", 3), 3);
        EXPECT_EQ(current->GetString("f", "d"), "d");
        // The string is "12", yet the default 5 is expected: text that looks like a number is not
        // converted.
        EXPECT_EQ(current->GetInt("s", 5), 5);
        EXPECT_EQ(current->GetFloat("s", 2.f), 2.f);
        EXPECT_EQ(current->GetInt("missing", -4), -4);
        EXPECT_EQ(current->GetInt("missing"), 0);
        EXPECT_EQ(current->GetString("missing"), "");
        EXPECT_EQ(current->KindOf("missing"), Kind::None);
        EXPECT_EQ(current->KindOf("changed"), Kind::String);
        EXPECT_EQ(current->GetInt("changed", 9), 9);
        EXPECT_EQ(current->GetString("changed"), "one");
    }
}

TEST_F(PreferenceStoreTest, DeletesPersistAndAnUnchangedStoreLeavesTheFileAlone)
{
    {
        PreferenceStore store(m_path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "3");
        ASSERT_TRUE(store.Save());
        // The key is already on disk from the first save, so the second save has to remove its row
        // and not merely leave it out.
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(m_path);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "c"}));
        // Set but not yet saved when DeleteAll runs, so it must vanish together with the rows
        // loaded from the file.
        store.SetInt("before clear", 1);
        store.DeleteAll();
        EXPECT_TRUE(store.Keys().empty());
        // Changes made after DeleteAll have to survive it within the same save: "d" stays, while
        // "e" is set and deleted again and must leave no row.
        store.SetFloat("d", 4.f);
        store.SetInt("e", 5);
        store.DeleteKey("e");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(m_path);
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"d"});
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(m_path);
    EXPECT_TRUE(store.Keys().empty());
    // Asks the file itself, because an empty key list could also come from rows that were skipped
    // on loading.
    EXPECT_EQ(Sql(m_path, "SELECT count(*) FROM preferences")[0][0], "0");

    // Nothing pending: Save must not even open the file (it would fail on these bytes).
    const std::string garbage = "not a database, and must stay exactly this";
    WriteBytes(m_path, garbage);
    // Deleting a key that does not exist must not count as a change, or the Save below would touch
    // the file.
    store.DeleteKey("never there");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(m_path), garbage);
}

TEST_F(PreferenceStoreTest, FileHoldsTheFixedSchemaWithTypedValues)
{
    {
        PreferenceStore store(m_path);
        store.SetInt("i", -7);
        store.SetFloat("f", 0.5f);
        store.SetString("s", "text");
        ASSERT_TRUE(store.Save());
    }
    // The filter hides SQLite's own objects, such as the index it creates for a text primary key.
    EXPECT_EQ(Sql(m_path, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"),
              (std::vector<std::vector<std::string>>{{"table", "preferences"}}));
    // cid, name, type, notnull, default, pk
    EXPECT_EQ(Sql(m_path, "PRAGMA table_info(preferences)"),
              (std::vector<std::vector<std::string>>{{"0", "key", "TEXT", "0", "NULL", "1"},
                                                     {"1", "kind", "TEXT", "1", "NULL", "0"},
                                                     {"2", "value", "", "0", "NULL", "0"}}));
    // typeof shows how SQLite stored each value, so a number written as text would be noticed even
    // though this helper returns text for everything.
    EXPECT_EQ(Sql(m_path, "SELECT key, kind, typeof(value), value FROM preferences ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"f", "float", "real", "0.5"},
                                                     {"i", "int", "integer", "-7"},
                                                     {"s", "string", "text", "text"}}));
}

TEST_F(PreferenceStoreTest, RowsOfUnknownKindOrWrongTypeAreSkippedAndKept)
{
    // The value column has no declared type, so SQLite keeps each value as given: '5' stays text
    // and 5 an integer. 4294967296 is 2^32, past the int32 range, and 1e300 is past the largest
    // float. SQLite allows NULL in a text primary key, which makes the last row possible.
    Sql(m_path, "CREATE TABLE preferences(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                "INSERT INTO preferences VALUES"
                " ('good int', 'int', 5), ('good float', 'float', 2.5), ('good string', 'string', 'x'),"
                " ('unknown kind', 'bool', 1), ('int as text', 'int', '5'), ('int as real', 'int', 3.5),"
                " ('int too big', 'int', 4294967296), ('float as text', 'float', '1.0'),"
                " ('float too big', 'float', 1e300), ('string as int', 'string', 42),"
                " ('blob string', 'string', x'00ff'), (NULL, 'int', 1);");
    // One warning is expected for each of these rows: the unknown kind, three bad ints, two bad
    // floats, two bad strings and the NULL key.
    const size_t badRows = 9;
    PreferenceStore store(m_path);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"good float", "good int", "good string"}));
    EXPECT_EQ(store.GetInt("good int"), 5);
    EXPECT_EQ(store.GetFloat("good float"), 2.5f);
    EXPECT_EQ(store.GetString("good string"), "x");
    EXPECT_EQ(Logged(LogLevel::Warning), badRows);
    EXPECT_EQ(Logged(LogLevel::Error), 0u);
    EXPECT_TRUE(CorruptFiles().empty());

    // Saving other keys leaves the rows it could not read where they were.
    store.SetInt("new", 1);
    ASSERT_TRUE(store.Save());
    // 3 readable rows, 9 skipped ones and the new key make 13. A save that rewrote the table from
    // memory would leave 4.
    EXPECT_EQ(Sql(m_path, "SELECT count(*) FROM preferences")[0][0], std::to_string(3 + badRows + 1));
}

TEST_F(PreferenceStoreTest, UnreadableFilesAreMovedAsideIntactAndAFreshStoreStarts)
{
    const fs::path scratch = m_dir / "scratch.db";
    // Builds a database at the scratch path and returns its bytes, so a case can be written to the
    // real path like any other damage.
    auto makeDatabase = [&](const std::string& sql)
    {
        fs::remove(scratch);
        Sql(scratch, sql);
        std::string bytes = ReadBytes(scratch);
        fs::remove(scratch);
        return bytes;
    };
    // 300 values of 200 characters are at least 60000 bytes, so the file spans many pages and
    // cutting it in half leaves the start intact but loses data behind it.
    auto makeStore = [&]
    {
        fs::remove(scratch);
        {
            PreferenceStore store(scratch);
            for (int i = 0; i < 300; ++i)
                store.SetString("key " + std::to_string(i),
                                std::string(200, static_cast<char>('a' + i % 26)));
            // The store goes out of scope right after this, so the bytes are read once it has
            // closed the file.
            EXPECT_TRUE(store.Save());
        }
        std::string bytes = ReadBytes(scratch);
        fs::remove(scratch);
        return bytes;
    };
    // The fixed seed makes the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(42);
    std::string garbage(8192, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());

    // Each case is a function, so its bytes are made when its turn comes. The last two are valid
    // SQLite files with a foreign layout, which must be kept like damaged ones and not altered.
    const std::vector<std::pair<std::string, std::function<std::string()>>> cases = {
        {"truncated to half",
         [&]
         {
             std::string s = makeStore();
             return s.substr(0, s.size() / 2);
         }},
        {"random garbage", [&] { return garbage; }},
        {"a page of zeros", [] { return std::string(4096, '\0'); }},
        {"one byte", [] { return std::string("\n"); }},
        {"another schema",
         [&] {
             return makeDatabase(
                 "CREATE TABLE saves(id INTEGER, data BLOB); INSERT INTO saves VALUES (1, x'01');");
         }},
        {"preferences with other columns",
         [&]
         {
             return makeDatabase(
                 "CREATE TABLE preferences(key TEXT, value TEXT); INSERT INTO preferences VALUES "
                 "('a', 'b');");
         }},
    };
    for (const auto& [name, make] : cases)
    {
        SCOPED_TRACE(name);
        const std::string original = make();
        WriteBytes(m_path, original);
        m_logged.clear();
        // Each case gets its own time and so its own file name. From the start value
        // 1'767'225'600'123 the first case expects "prefs.db.corrupt-1767225601123".
        m_clock.SetNow(m_clock.NowMilliseconds() + 1000);
        {
            PreferenceStore store(m_path);
            EXPECT_TRUE(store.Keys().empty());
            EXPECT_EQ(Logged(LogLevel::Error), 1u);
            const std::vector<fs::path> aside = CorruptFiles();
            // Fatal, because the lines below index the first element.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0].filename().string(),
                      "prefs.db.corrupt-" + std::to_string(m_clock.NowMilliseconds()));
            EXPECT_EQ(ReadBytes(aside[0]), original);
            // Removed so that the restart below can prove it sets nothing aside itself, and so
            // that the next case starts from none.
            fs::remove(aside[0]);
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Save());
        }
        PreferenceStore restarted(m_path);
        EXPECT_EQ(restarted.Keys(), std::vector<std::string>{"fresh"});
        EXPECT_TRUE(CorruptFiles().empty());
        // Both files have to go. A backup left by this case would let the next one restore "fresh"
        // instead of starting empty.
        fs::remove(m_path);
        fs::remove(Backup());
    }
}

TEST_F(PreferenceStoreTest, DamagedOrEmptyFileIsRestoredFromTheLastGoodCopy)
{
    {
        PreferenceStore store(m_path);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Save());
        store.SetString("name", "cup");
        ASSERT_TRUE(store.Save());
    }
    // Taken after the second save and later expected to hold both keys, so the backup has to match
    // the latest save and not the one before it.
    const std::string goodCopy = ReadBytes(Backup());
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"garbage", std::string(3000, 'x')},
        {"zero length", ""},
    };
    for (const auto& [name, bytes] : damages)
    {
        SCOPED_TRACE(name);
        WriteBytes(m_path, bytes);
        // Written anew in each round, because the end of the round deletes it.
        WriteBytes(Backup(), goodCopy);
        m_logged.clear();
        m_clock.SetNow(m_clock.NowMilliseconds() + 1000);
        {
            PreferenceStore store(m_path);
            EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "name"}));
            EXPECT_EQ(store.GetString("name"), "cup");
            EXPECT_TRUE(store.CanSave());
            EXPECT_EQ(Logged(LogLevel::Error), 1u);
            EXPECT_EQ(Logged(LogLevel::Warning), 1u) << "the restore is reported";
            const std::vector<fs::path> aside = CorruptFiles();
            ASSERT_EQ(aside.size(), 1u);
            // With a backup present, a zero-length file is set aside too, unlike the case without
            // a backup further down.
            EXPECT_EQ(ReadBytes(aside[0]), bytes);
            fs::remove(aside[0]);
        }
        // Restored on disk at once, not only in memory.
        fs::remove(Backup());
        // With the backup gone, the value can only come from the main file, which the previous
        // start must have rewritten.
        PreferenceStore restarted(m_path);
        EXPECT_EQ(restarted.GetInt("coins"), 10);
    }

    // Without a good copy an empty file is a new store, said so and not moved aside.
    fs::remove(Backup());
    WriteBytes(m_path, "");
    m_logged.clear();
    PreferenceStore fresh(m_path);
    EXPECT_TRUE(fresh.Keys().empty());
    EXPECT_EQ(Logged(LogLevel::Warning), 1u);
    EXPECT_TRUE(CorruptFiles().empty());
    fresh.SetInt("k", 1);
    EXPECT_TRUE(fresh.Save());
    // The first successful save of a new store must already produce a backup.
    EXPECT_TRUE(fs::exists(Backup()));

    // A good copy that is damaged too leaves a fresh store, with both files kept.
    WriteBytes(m_path, "not a database at all");
    WriteBytes(Backup(), "nor this");
    m_logged.clear();
    PreferenceStore bothBad(m_path);
    EXPECT_TRUE(bothBad.Keys().empty());
    // Two errors are expected, as neither the main file nor the backup can be used.
    EXPECT_EQ(Logged(LogLevel::Error), 2u);
    EXPECT_EQ(ReadBytes(Backup()), "nor this");
}

TEST_F(PreferenceStoreTest, ARestoreThatFindsNothingSaysSo)
{
    // Both empty: nothing is restored, and the line says so rather than "restored 0 values".
    WriteBytes(m_path, "");
    WriteBytes(Backup(), "");
    std::vector<std::string> lines;
    // Replaces the fixture's sink to keep the message texts, and holds on to that sink. The lambda
    // refers to a local vector, so the old sink is put back before the test ends.
    const auto sink = engine::Log::SetSink(
        [&](LogLevel level, std::string_view message)
        {
            if (level >= LogLevel::Warning) lines.emplace_back(message);
        });
    {
        PreferenceStore store(m_path);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(store.CanSave());
    }
    engine::Log::SetSink(sink);
    // Looks for a part of a line, so the rest of the wording and any path in it may vary.
    const auto said = [&](std::string_view text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(said("is empty (zero length) too; nothing could be restored"))
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(said("restored 0 values"));
}

TEST_F(PreferenceStoreTest, AFolderInAnySlotOfTheStoreIsSetAsideAndNothingIsLost)
{
    // The store's file, its backup, the "-new" name beside the backup, and the name SQLite uses
    // for its rollback journal.
    for (const char* slot : {"prefs.db", "prefs.db.bak", "prefs.db.bak-new", "prefs.db-journal"})
    {
        SCOPED_TRACE(slot);
        // Starting from an empty folder in each round keeps items set aside earlier out of the
        // count at the end.
        fs::remove_all(m_dir);
        fs::create_directory(m_dir);
        {
            PreferenceStore store(m_path);
            store.SetInt("coins", 10);
            ASSERT_TRUE(store.Save());
        }
        // A folder with something in it, as a stray copy or unpack leaves.
        const fs::path folder = m_dir / slot;
        // A folder cannot be created over a regular file. For the "prefs.db" slot this deletes the
        // only main file, so the 10 read below has to come from the backup.
        if (fs::exists(folder)) fs::remove(folder);
        fs::create_directory(folder);
        WriteBytes(folder / "inside", "kept");
        m_clock.SetNow(m_clock.NowMilliseconds() + 1000);
        {
            PreferenceStore store(m_path);
            EXPECT_EQ(store.GetInt("coins"), 10);
            store.SetInt("cups", 3);
            EXPECT_TRUE(store.Save());
        }
        PreferenceStore restarted(m_path);
        EXPECT_EQ(restarted.GetInt("coins"), 10);
        EXPECT_EQ(restarted.GetInt("cups"), 3);
        int keptAside = 0;
        // Adds 1 for each entry that has the slot's prefix and still holds the inner file. The &&
        // stops at a wrong name, so other entries are not read.
        for (const auto& entry : fs::directory_iterator(m_dir))
            keptAside += entry.path().filename().string().starts_with(std::string(slot) + ".corrupt-") &&
                         ReadBytes(entry.path() / "inside") == "kept";
        EXPECT_EQ(keptAside, 1);
        // In the backup's own slot this shows that a real file has taken the folder's place again.
        EXPECT_TRUE(fs::is_regular_file(Backup()));
    }
}

TEST_F(PreferenceStoreTest, TheFileAndItsCopyAreTheUsersAloneWhateverTheUmask)
{
    // A umask of 0 masks nothing, so the 0600 below must come from the store and not from the
    // environment.
    const mode_t previous = ::umask(0);
    {
        PreferenceStore store(m_path);
        store.SetString("vendor", "id");
        // Non-fatal on purpose of the line after the block: an ASSERT would return early and leave
        // the process-wide umask at 0 for later tests.
        EXPECT_TRUE(store.Save());
    }
    ::umask(previous);
    for (const fs::path& file : {m_path, Backup()})
    {
        struct stat info = {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        // The mask strips the file type bits and leaves the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
}

TEST_F(PreferenceStoreTest, FileThatCannotBeReadNowIsNeverWrittenOver)
{
    {
        PreferenceStore store(m_path);
        store.SetInt("coins", 99);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadBytes(m_path);

    // Another process holds the file locked for writing for longer than the start waits.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once. The update to 5 is not committed and is rolled back
    // below, so the file should end as it began, with 99.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE preferences SET value = 5 WHERE key = 'coins'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    m_logged.clear();
    {
        const auto started = std::chrono::steady_clock::now();
        PreferenceStore store(m_path, std::chrono::milliseconds(300));
        // A start that gave up at the first busy answer would return sooner than the 300 ms it was
        // allowed.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300)) << "retried";
        EXPECT_TRUE(store.Keys().empty());
        // The empty key list means "not known" here, not "no data". Saving has to stay blocked, or
        // the 0 set below could replace the real 99.
        EXPECT_FALSE(store.CanSave());
        EXPECT_EQ(Logged(LogLevel::Error), 1u);
        store.SetInt("coins", 0);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        // The one error dates from the start. The two refused saves add none.
        EXPECT_EQ(Logged(LogLevel::Error), 1u) << "said once";
    }
    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    EXPECT_TRUE(CorruptFiles().empty());
    EXPECT_EQ(ReadBytes(m_path), before);
    EXPECT_EQ(PreferenceStore(m_path).GetInt("coins"), 99);

    // A path that cannot be reached (its folder is a file) is no empty store either.
    const fs::path blocked = m_dir / "file" / "prefs.db";
    // A regular file stands where the path needs a folder, so nothing below it can be opened.
    WriteBytes(m_dir / "file", "x");
    m_logged.clear();
    PreferenceStore unreachable(blocked, std::chrono::milliseconds(0));
    EXPECT_FALSE(unreachable.CanSave());
    EXPECT_EQ(Logged(LogLevel::Error), 1u);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsEveryChangeForTheNextSave)
{
    // A way to make saving fail and the step that undoes it.
    struct Failure
    {
        std::string name;
        std::function<void()> breakIt, repair;
    };
    // Works as root, where permissions would not stop the write.
    const std::vector<Failure> failures = {
        {"directory replaced by a file",
         [&]
         {
             // This also deletes the database and its backup, so after the repair the store has
             // only its memory to write from.
             fs::remove_all(m_dir);
             WriteBytes(m_dir, "a file");
         },
         [&]
         {
             fs::remove(m_dir);
             fs::create_directory(m_dir);
         }},
    };
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.name);
        fs::remove(m_path);
        PreferenceStore store(m_path);
        store.SetInt("keep", 1);
        store.SetInt("gone", 2);
        store.SetInt("change", 3);
        ASSERT_TRUE(store.Save());

        failure.breakIt();
        m_logged.clear();
        store.SetInt("change", 30);
        store.DeleteKey("gone");
        store.SetString("new", "n");
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        // Each failed attempt is reported, unlike the saves of a store that could not load, which
        // stay silent after the first error.
        EXPECT_EQ(Logged(LogLevel::Error), 2u);
        EXPECT_EQ(store.GetInt("change"), 30);
        EXPECT_FALSE(store.HasKey("gone"));
        failure.repair();
        ASSERT_TRUE(store.Save());
        {
            PreferenceStore restarted(m_path);
            // "keep" was unchanged since the first save, but its row went with the folder, so
            // writing the pending changes alone would not bring it back.
            EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"change", "keep", "new"}));
            EXPECT_EQ(restarted.GetInt("change"), 30);
            EXPECT_EQ(restarted.GetString("new"), "n");
        }

        failure.breakIt();
        // The second failure covers a pending DeleteAll: the repaired save must apply both the
        // clearing and the key set after it.
        store.DeleteAll();
        store.SetInt("after", 1);
        EXPECT_FALSE(store.Save());
        failure.repair();
        ASSERT_TRUE(store.Save());
        PreferenceStore restarted(m_path);
        EXPECT_EQ(restarted.Keys(), std::vector<std::string>{"after"});
    }
}

TEST_F(PreferenceStoreTest, ABackgroundSaveWritesWhatWasSetAndAFailedOneLosesNothing)
{
    PreferenceStore store(m_path);
    store.SetInt("coins", 1);
    store.SetString("name", "cup");
    // The background save has "cup" and 1 to write, while the lines below already change both.
    // Save must let the newer state win, whichever write finishes first.
    ASSERT_TRUE(store.SaveInBackground());
    // Changes meanwhile are the next save's.
    store.SetInt("coins", 2);
    store.DeleteKey("name");
    ASSERT_TRUE(store.Save());
    // Save must not return while the background write is still running.
    EXPECT_FALSE(store.IsSavingInBackground());
    {
        PreferenceStore restarted(m_path);
        EXPECT_EQ(restarted.Keys(), std::vector<std::string>{"coins"});
        EXPECT_EQ(restarted.GetInt("coins"), 2);
    }

    // The folder replaced by a file: the background write fails, is said, and its changes stay.
    fs::remove_all(m_dir);
    WriteBytes(m_dir, "a file");
    store.SetInt("cups", 3);
    // True says that the write was started, not that it succeeded. Its failure comes out at the
    // next Save.
    ASSERT_TRUE(store.SaveInBackground());
    // Cleared after the start, so the two errors below are both logged from here on: one for the
    // background write and one for Save's own attempt.
    m_logged.clear();
    EXPECT_FALSE(store.Save()) << "the one in flight failed, and so does this one";
    EXPECT_EQ(Logged(LogLevel::Error), 2u);
    fs::remove(m_dir);
    fs::create_directory(m_dir);
    ASSERT_TRUE(store.Save());
    PreferenceStore restarted(m_path);
    EXPECT_EQ(restarted.GetInt("cups"), 3);
    // Saved long before, but the file was deleted with the folder, so the save after the repair
    // has to write this value again.
    EXPECT_EQ(restarted.GetInt("coins"), 2);
}

TEST_F(PreferenceStoreTest, FileRemovedWhileRunningIsWrittenAgainWhole)
{
    PreferenceStore store(m_path);
    store.SetInt("a", 1);
    store.SetString("b", "two");
    ASSERT_TRUE(store.Save());
    fs::remove(m_path);
    // The only pending change. "a" and "b" count as saved, so a save that wrote just the changes
    // would lose them with the removed file.
    store.SetFloat("c", 3.f);
    ASSERT_TRUE(store.Save());
    PreferenceStore restarted(m_path);
    EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(restarted.GetString("b"), "two");
}

TEST_F(PreferenceStoreTest, CurrentWithoutAPublishedStoreAnswersAnInMemoryOne)
{
    PreferenceStore::SetCurrent(nullptr);
    // The reference is kept to check at the end that the same fallback object is handed out again.
    PreferenceStore& fallback = PreferenceStore::Current();
    EXPECT_EQ(Logged(LogLevel::Error), 1u);
    fallback.SetInt("k", 3);
    EXPECT_EQ(PreferenceStore::Current().GetInt("k"), 3);
    // The fallback has no file, so Save has to report failure instead of pretending the value is
    // kept.
    EXPECT_FALSE(fallback.Save());
    fallback.DeleteAll();

    {
        // The block ends without unpublishing the store. Its destruction alone must make Current
        // answer the fallback again, not a dangling pointer.
        PreferenceStore store(m_path);
        PreferenceStore::SetCurrent(&store);
        m_logged.clear();
        EXPECT_EQ(&PreferenceStore::Current(), &store);
        EXPECT_EQ(m_logged.size(), 0u);
    }
    // A destroyed store is no longer published.
    EXPECT_EQ(&PreferenceStore::Current(), &fallback);
}

// A writer killed at any point of its saves leaves a file holding one whole generation.
TEST_F(PreferenceStoreTest, WriterKilledDuringSavesLeavesOneWholeGeneration)
{
    // 400 keys of three kinds make 1200 rows per save, which gives the kill a wider window to land
    // in.
    constexpr int kKeysPerKind = 400;
    // Microseconds between the last awaited acknowledgement and the kill, one per round, so that
    // it falls at different points of the writer's loop.
    const int delaysUs[] = {0, 1500, 4000, 700, 9000, 2500, 6000, 300};
    for (int round = 0; round < static_cast<int>(std::size(delaysUs)); ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(fds[0]);
            PreferenceStore store(m_path);
            // Continues from what the previous round left: a new file answers 0 and starts at 1,
            // and one holding generation 5 starts at 6.
            for (int32_t generation = store.GetInt("i0") + 1;; ++generation)
            {
                for (int i = 0; i < kKeysPerKind; ++i)
                {
                    const std::string n = std::to_string(i);
                    store.SetInt("i" + n, generation);
                    store.SetFloat("f" + n, static_cast<float>(generation) + 0.25f);
                    store.SetString("s" + n, "generation " + std::to_string(generation) + " of key " + n);
                }
                // The number is sent only after Save succeeded, so each one the parent reads
                // stands for a save that must not be lost. _exit ends the child without running
                // the parent's test cleanup in it.
                if (!store.Save() || ::write(fds[1], &generation, sizeof generation) != sizeof generation)
                    ::_exit(2);
            }
        }
        ::close(fds[1]);
        int32_t acknowledged = 0;
        auto readAck = [&]
        { return ::read(fds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged; };
        // Waits for 1, 2 or 3 saves depending on the round, so at least one whole generation is on
        // disk before the kill.
        for (int acks = 0; acks < 1 + round % 3; ++acks)
            ASSERT_TRUE(readAck()) << "writer stopped early";
        ::usleep(static_cast<useconds_t>(delaysUs[round]));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A writer that ended by itself would have tested no interruption, so that fails the
        // round.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer exited by itself";
        // Drains acknowledgements sent before the kill. The parent has closed its own write end,
        // so read reports end of file once the child is gone, and the variable keeps the last
        // number received.
        while (readAck())
        {
        }
        ::close(fds[0]);

        m_logged.clear();
        PreferenceStore store(m_path);
        // Opening after an interrupted save is expected to be routine, with no warning or error.
        EXPECT_EQ(m_logged.size(), 0u);
        ASSERT_TRUE(CorruptFiles().empty());
        ASSERT_EQ(store.Keys().size(), 3u * kKeysPerKind);
        const int32_t generation = store.GetInt("i0");
        // The kill can land after the save was committed but before its number was sent. With 7
        // acknowledged the file may hold 7 or 8, while 6 would mean that a confirmed save was
        // lost.
        EXPECT_TRUE(generation == acknowledged || generation == acknowledged + 1)
            << generation << " on disk, " << acknowledged << " acknowledged";
        // Mismatches are counted and reported once per round instead of up to 1200 times. The 0.25
        // is exact in a float at these sizes, so comparing with != is reliable.
        int mixed = 0;
        for (int i = 0; i < kKeysPerKind; ++i)
        {
            const std::string n = std::to_string(i);
            mixed += store.GetInt("i" + n) != generation;
            mixed += store.GetFloat("f" + n) != static_cast<float>(generation) + 0.25f;
            mixed += store.GetString("s" + n) != "generation " + std::to_string(generation) + " of key " + n;
        }
        ASSERT_EQ(mixed, 0) << "generation " << generation;
    }
}

} // namespace
