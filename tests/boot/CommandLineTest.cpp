/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its printed
 * text and the profile it leaves behind. The child works in a temporary data folder and is waited
 * for with a time limit, so a hang becomes a failed assertion with the output attached. The first
 * tests start GameProcess directly, as some must signal the child or hold its store locked; most
 * later ones go through RunProgram. The exit codes checked are 0 for success, 1 for a failed run,
 * 2 for refused options, 3 for refused café data, 4 for a failed quit save, and 128 plus the
 * number of a signal.
 */
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include "core/save/buckets/BucketUseStats.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::ReadAll;

// Looks every 10 ms, measured on the steady clock so that a change of the system time cannot
// stretch or cut the limit. The file is looked for before the deadline, so one that is already
// there counts even with a limit of zero. That it exists says nothing about its contents.
bool WaitForFile(const fs::path& path, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(path))
    {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The run command boots with the market running: every pack of the packaged catalogue gets its
// price from the store stand-in's listing.
TEST(CommandLineTest, AHeadlessRunBootsWithTheStorePricedAndExitsCleanly)
{
    testsupport::TempDir dir;
    const fs::path output = dir / "output.txt";
    GameProcess child({"--data-dir", (dir / "profile").string(), "--headless", "--seconds", "30"}, output);
    // An empty result means that the child did not end within the limit, which is why it is
    // asserted before the code is read.
    const std::optional<int> code = child.Wait(60s);
    ASSERT_TRUE(code) << ReadAll(output);
    EXPECT_EQ(*code, 0) << ReadAll(output);
    const std::string log = ReadAll(output);
    std::smatch store;
    ASSERT_TRUE(
        std::regex_search(log, store, std::regex("Store: (\\d+) products, (\\d+) priced by the store")))
        << log;
    // Without this check a catalogue of 0 products with 0 priced would pass the equality below,
    // which compares the two captured numbers as text.
    EXPECT_GT(std::stoi(store[1]), 0);
    EXPECT_EQ(store[1], store[2]);
}

TEST(CommandLineTest, InterruptAndTerminateRunTheQuitSequenceAndSaveTheSession)
{
    for (const int signal : {SIGINT, SIGTERM})
    {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        testsupport::TempDir dir;
        const fs::path profile = dir / "profile";
        const fs::path output = dir / "output.txt";
        // A run of 600 s in real time outlasts the 60 s wait below, so a child that ends in time
        // was ended by the signal.
        GameProcess child({"--data-dir", profile.string(), "--realtime", "--seconds", "600"}, output);
        // The store file appears once the engine exists, after the handlers are in place.
        ASSERT_TRUE(WaitForFile(profile / "prefs.db", 20s)) << ReadAll(output);
        // The store file appears early in the start, so this short pause lets the boot get further
        // before the signal goes out.
        std::this_thread::sleep_for(200ms);
        ASSERT_EQ(::kill(child.pid(), signal), 0);
        const std::optional<int> code = child.Wait(60s);
        ASSERT_TRUE(code) << "did not exit by itself: " << ReadAll(output);
        // The shell's convention for a run ended by a signal: SIGINT is 2 and gives 130, SIGTERM
        // is 15 and gives 143.
        EXPECT_EQ(*code, 128 + signal);
        const std::string log = ReadAll(output);
        EXPECT_NE(log.find("Run over: boot 1,"), std::string::npos) << log;

        // Killed outright, the run would have saved no bucket at all.
        engine::PreferenceStore store(profile / "prefs.db");
        EXPECT_TRUE(store.HasKey(VTCore::BucketUseStats::BUCKET_KEY));
    }
}

TEST(CommandLineTest, AProfileLockedByAnotherProcessRunsWithoutSavingOverIt)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    {
        // An undisturbed first run creates the profile, so that there is a store file to lock and
        // a content to compare with afterwards.
        GameProcess first({"--data-dir", profile.string(), "--seconds", "1"}, output);
        ASSERT_EQ(first.Wait(60s), 0) << ReadAll(output);
    }
    const fs::path file = profile / "prefs.db";
    const std::string before = ReadAll(file);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once and not at the first write, so the file is already
    // held when the second child starts.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    GameProcess locked({"--data-dir", profile.string(), "--seconds", "1"}, output);
    const std::optional<int> code = locked.Wait(60s);
    // Nothing was written in this transaction, so rolling back only frees the lock and the byte
    // comparison below speaks of the child alone. The release comes before the assertion because a
    // failed ASSERT returns from the test and would leave the connection open.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_EQ(code, 0) << ReadAll(output);

    const std::string log = ReadAll(output);
    const auto said = log.find("saves nothing");
    EXPECT_NE(said, std::string::npos) << log;
    // If the sentence is missing altogether, said is npos and said + 1 wraps round to 0; this
    // search then covers the whole log, finds nothing either, and only the check above fails.
    EXPECT_EQ(log.find("saves nothing", said + 1), std::string::npos) << "said once: " << log;
    EXPECT_EQ(log.find("could not be written"), std::string::npos) << log;
    EXPECT_EQ(ReadAll(file), before) << "the stored profile is untouched";
}

TEST(CommandLineTest, UnusableOptionsAreOnePlainErrorBeforeTheBoot)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    // Prepared obstacles for the last cases: a file where a folder is needed, and a resources
    // folder with nothing in it.
    const fs::path aFile = dir / "a-file";
    std::ofstream(aFile) << "x";
    fs::create_directory(dir / "empty");
    struct Case
    {
        std::vector<std::string> args;
        std::string says;
    };
    // Each text is a fragment that the output must contain, not the whole message. 1e400 is
    // written as a number but lies beyond the range of a double, so it gets the same answer as
    // nan.
    const std::vector<Case> cases = {
        {{"--seconds", "nan"}, "--seconds: 'nan' is not a finite number"},
        {{"--seconds", "1e400"}, "'1e400' is not a finite number"},
        {{"--seconds", "-1"}, "'-1' is out of range: give a number from 0 to 604800"},
        {{"--seconds", "1e9"}, "out of range"},
        {{"--frames", "abc"}, "--frames: 'abc' is not a number"},
        {{"--level", "2.5"}, "'2.5' is not a whole number"},
        {{"--dt", "0"}, "--dt: '0' is out of range"},
        {{"--realtime", "--fast-clock"}, "--realtime excludes --fast-clock"},
        {{"--resources", (dir / "empty").string()}, "does not hold the game's resources"},
        {{"--data-dir", aFile.string()},
         "--data-dir " + aFile.string() + " cannot hold the player profile: it is not a folder"},
        {{"--data-dir", (aFile / "below").string()}, "cannot hold the player profile"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = c.args;
        // The cases about --data-dir bring their own. The others get the profile put in front, so
        // a boot that should not have happened would leave its store where the last check looks.
        if (c.args[0] != "--data-dir") args.insert(args.begin(), {"--data-dir", profile.string()});
        const fs::path output = dir / "output.txt";
        GameProcess child(args, output);
        const std::optional<int> code = child.Wait(20s);
        ASSERT_TRUE(code);
        EXPECT_NE(*code, 0);
        const std::string said = ReadAll(output);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // Catches a bound printed in scientific form, such as 1e+06. The arguments above, 1e400
        // and 1e9, have no plus sign, so quoting them back does not trip this check.
        EXPECT_EQ(said.find("e+"), std::string::npos) << "bounds in plain numbers: " << said;
        EXPECT_FALSE(fs::exists(profile / "prefs.db")) << "nothing booted";
    }
}

} // namespace

namespace
{
// The program with those arguments on a fresh profile, without a display, as a newcomer runs it.
struct Ran
{
    // Empty when the child did not end within RunProgram's limit of 60 s.
    std::optional<int> code;
    std::string output;
};

// Takes the arguments by value, so putting the data folder in front leaves the caller's list as it
// was. The display variables are removed from the test process itself, whose environment the child
// inherits, and they stay removed after the call.
Ran RunProgram(std::vector<std::string> args, const fs::path& profile, const fs::path& output)
{
    args.insert(args.begin(), {"--data-dir", profile.string()});
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("XDG_RUNTIME_DIR");
    GameProcess child(args, output);
    Ran ran;
    ran.code = child.Wait(60s);
    ran.output = ReadAll(output);
    return ran;
}

// A newline at the very end adds no empty entry, so the last element is the last line that was
// printed.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every option's way to go wrong, as the program answers it: the exit code of its class and a
// sentence that says what to change.
TEST(CommandLineTest, TheOptionsAnswerWithTheirExitCodeAndASentence)
{
    testsupport::TempDir dir;
    fs::create_directory(dir / "shots");
    struct Case
    {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    // The codes fall into three groups. Options refused as given end with 2, and a console command
    // that the running game cannot carry out ends with 1. A key or command that the run ended too
    // early for is only reported and leaves 0. Cash=99999999999 consists of digits but exceeds
    // 2147483647, so it is turned down like abc.
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Exit codes: 0 the run did what was asked; 1 run failure"},
        {{"--frames", "3", "--seconds", "2"}, 2, "--frames excludes --seconds"},
        {{"--bogus"}, 2, "--bogus"},
        {{"--stage", "1"}, 2, "--stage requires --level"},
        {{"--level", "9"}, 2, "--level 9: there is no such café; the cafés are 0 to 4"},
        {{"--level", "1", "--stage", "4"}, 2, "--stage 4: café 1 has the stages 0 to 3"},
        {{"--screenshot", (dir / "missing" / "shot.png").string()},
         2,
         "cannot be written: its folder " + (dir / "missing").string() + " does not exist"},
        {{"--screenshot", (dir / "shots").string()}, 2, "cannot be written: it is a folder"},
        {{"--capture", "nope"}, 2, "'nope' is not a capture switch"},
        {{"--headless", "--seconds", "20", "--console", "Nope"},
         1,
         "--console \"Nope\": the debug console has no command named \"Nope\"; the commands are \"Go To "
         "Level\""},
        {{"--headless", "--seconds", "20", "--console", "Cash=abc"},
         1,
         "the debug console's row \"Cash\" takes a whole number from -2147483648 to 2147483647, not \"abc\""},
        {{"--headless", "--seconds", "20", "--console", "Cash=99999999999"}, 1, "takes a whole number"},
        {{"--headless", "--seconds", "20", "--console", "Gold=5"}, 1, "has no row named \"Gold\""},
        {{"--headless", "--seconds", "5", "--key", "U@50"},
         0,
         "--key U@50 comes after the run's end at 5 s and will not be pressed"},
        {{"--headless", "--key", "+@50"}, 0, "Key + at 50 s was not pressed: the run ended at"},
        {{"--headless", "--seconds", "1", "--console", "Cash=5"},
         0,
         "--console \"Cash=5\" was not done: the run ended before the café's console reached it"},
        {{"--headless", "--seconds", "20", "--console", "Cash=5000"}, 0, "Debug console: Cash = 5000"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.says);
        // A numbered profile for each case, so that café progress or cash stored by one does not
        // reach the next.
        const Ran ran = RunProgram(c.args, dir / ("profile" + std::to_string(index++)), dir / "output.txt");
        ASSERT_TRUE(ran.code) << ran.output;
        EXPECT_EQ(*ran.code, c.code) << ran.output;
        EXPECT_NE(ran.output.find(c.says), std::string::npos) << ran.output;
    }
}

// The run command's own run on a machine without a display: nothing in it reads as a fault, and
// its last lines say where the player stands and what the game waits for.
TEST(CommandLineTest, AHeadlessRunEndsWithTheCafeAndWhatTheGameWaitsFor)
{
    testsupport::TempDir dir;
    // --headless is left out on purpose: with the display variables gone, the program has to find
    // out by itself that there is no display, and say so.
    const Ran ran = RunProgram({"--seconds", "30"}, dir / "profile", dir / "output.txt");
    ASSERT_EQ(ran.code, 0) << ran.output;
    const std::vector<std::string> lines = Lines(ran.output);
    // Guards the index size() - 2 below, which would wrap round to a huge number with fewer than
    // two lines.
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines)
    {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a test for the prefix.
        EXPECT_EQ(line.rfind("[info] ", 0), 0u) << "only info lines: " << line;
        // The first letter is left out so that both "Error" and "error" are found; the next check
        // does the same for warnings.
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
        EXPECT_EQ(line.find("arning"), std::string::npos) << line;
    }
    EXPECT_NE(ran.output.find("No display (DISPLAY and WAYLAND_DISPLAY are not set)"), std::string::npos);
    EXPECT_EQ(lines[lines.size() - 2],
              "[info] Café 0 Port Crema: station 0 in view, 1 of 4 stations bought; cash 0, coffee coins 0");
    EXPECT_EQ(lines.back(), "[info] Waiting for the player: tutorial step TapToMoveFTUE is up, saying \"Tap "
                            "the belt to send a cup around the loop\"");
}

// --level and --stage start that café at that station, on a fresh profile and on one that plays
// elsewhere; the café stays the stored one for the runs after.
TEST(CommandLineTest, LevelAndStageStartThatCafeAtThatStation)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path output = dir / "output.txt";
    struct Case
    {
        std::vector<std::string> args;
        std::string cafe;
        std::string page;
    };
    // The order of the rows matters, because they share one profile and each starts from what the
    // one before stored. The second row names nothing and must come back to café 1 on page 2. The
    // fourth names café 2 without a stage and must keep page 1 from the third. The last goes to
    // café 0, which this profile has not played yet, and so opens on page 0.
    const std::vector<Case> cases = {
        {{"--level", "1", "--stage", "2"}, "Café built: Sol Bay (level 1)", "Intro ended on page 2"},
        {{}, "Café built: Sol Bay (level 1)", "Intro ended on page 2"},
        {{"--level", "2", "--stage", "1"}, "Café built: Emberfield (level 2)", "Intro ended on page 1"},
        {{"--level", "2"}, "Café built: Emberfield (level 2)", "Intro ended on page 1"},
        {{"--level", "0"}, "Café built: Port Crema (level 0)", "Intro ended on page 0"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> args = {"--headless", "--seconds", "10"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(::testing::PrintToString(args));
        const Ran ran = RunProgram(args, profile, output);
        ASSERT_EQ(ran.code, 0) << ran.output;
        EXPECT_NE(ran.output.find(c.cafe), std::string::npos) << ran.output;
        EXPECT_NE(ran.output.find(c.page), std::string::npos) << ran.output;
    }
}

// Café data that does not hold together ends the run at once with its own exit code.
TEST(CommandLineTest, RefusedCafeDataEndsTheRunWithItsExitCode)
{
    testsupport::TempDir dir;
    const fs::path resources = dir / "resources";
    // The change below is made in a copy, so the resources that the other tests use stay as they
    // are.
    fs::copy(TAZZAROLL_RESOURCES_DIR, resources, fs::copy_options::recursive);
    std::string levels = ReadAll(resources / "Cafe" / "Levels.json");
    // 13 is the length of the replaced text: 11 letters and two quotation marks. The search has to
    // succeed, since replace throws when given npos. Only the first mention is changed, which
    // leaves valid JSON whose contents no longer agree.
    levels.replace(levels.find("\"BlackCoffee\""), 13, "\"NoSuchDish\"");
    std::ofstream(resources / "Cafe" / "Levels.json", std::ios::trunc) << levels;
    const Ran ran = RunProgram({"--headless", "--seconds", "600", "--resources", resources.string()},
                               dir / "profile", dir / "output.txt");
    ASSERT_TRUE(ran.code) << ran.output;
    EXPECT_EQ(*ran.code, 3) << ran.output;
    EXPECT_NE(ran.output.find("the café data was refused"), std::string::npos) << ran.output;
    std::smatch simulated;
    // The time comes from the run's own closing line; anything below the 600 s asked for means
    // that the run stopped short.
    ASSERT_TRUE(std::regex_search(ran.output, simulated, std::regex("frames, ([0-9.]+) s simulated")));
    EXPECT_LT(std::stod(simulated[1]), 600.0) << "ended at once, not after its time";
}

// A quit save that a full disk refuses is the run's failure, with its own exit code: here no file
// of the process may grow (the file size limit a full disk amounts to).
TEST(CommandLineTest, AQuitSaveTheDiskRefusesEndsWithItsExitCode)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    // Creates the profile without any limit, so that the second run starts from an existing store
    // and its trouble lies in writing.
    ASSERT_EQ(RunProgram({"--headless", "--seconds", "2"}, profile, dir / "first.txt").code, 0);
    const fs::path output = dir / "output.txt";
    // The trap makes the shell ignore XFSZ, and an ignored signal stays ignored across exec, so a
    // write beyond the limit returns an error instead of killing the game. The limit of 0 applies
    // only inside the parentheses. The game's output goes through a pipe to cat, which runs
    // outside that limit, because the game itself could not make an output file grow.
    const std::string script = "trap '' XFSZ; { (ulimit -S -f 0; exec '" + std::string(TAZZAROLL_EXECUTABLE) +
                               "' --headless --seconds 5 --data-dir '" + profile.string() +
                               "'); echo \"exit $?\"; } 2>&1 | cat > '" + output.string() + "'";
    // A pipeline returns the status of its last command, so this 0 belongs to cat. The game's own
    // code is in the text that echo adds, and is looked for below as "exit 4".
    ASSERT_EQ(std::system(script.c_str()), 0);
    const std::string said = ReadAll(output);
    EXPECT_NE(said.find("could not be saved at quit"), std::string::npos) << said;
    EXPECT_NE(said.find("exit 4"), std::string::npos) << said;
}
} // namespace
