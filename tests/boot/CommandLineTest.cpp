#include "support/TempDir.h"

#include "core/save/buckets/BucketUseStats.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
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

// The game's executable, run as a person at a terminal runs it.
class Child
{
public:
    Child(std::vector<std::string> args, const fs::path& output)
    {
        args.insert(args.begin(), TAZZAROLL_EXECUTABLE);
        m_pid = ::fork();
        if (m_pid == 0)
        {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Child()
    {
        if (m_pid > 0 && !m_status)
        {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    pid_t pid() const { return m_pid; }

    // The exit code, or none when the child did not exit by itself within the time.
    std::optional<int> Wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_status && std::chrono::steady_clock::now() < end)
        {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = status;
            else
                std::this_thread::sleep_for(10ms);
        }
        if (!m_status || !WIFEXITED(*m_status)) return std::nullopt;
        return WEXITSTATUS(*m_status);
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    Child child({"--data-dir", (dir / "profile").string(), "--headless", "--seconds", "30"}, output);
    const std::optional<int> code = child.Wait(60s);
    ASSERT_TRUE(code) << ReadAll(output);
    EXPECT_EQ(*code, 0) << ReadAll(output);
    const std::string log = ReadAll(output);
    std::smatch store;
    ASSERT_TRUE(
        std::regex_search(log, store, std::regex("Store: (\\d+) products, (\\d+) priced by the store")))
        << log;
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
        Child child({"--data-dir", profile.string(), "--realtime", "--seconds", "600"}, output);
        // The store file appears once the engine exists, after the handlers are in place.
        ASSERT_TRUE(WaitForFile(profile / "prefs.db", 20s)) << ReadAll(output);
        std::this_thread::sleep_for(200ms);
        ASSERT_EQ(::kill(child.pid(), signal), 0);
        const std::optional<int> code = child.Wait(60s);
        ASSERT_TRUE(code) << "did not exit by itself: " << ReadAll(output);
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
        Child first({"--data-dir", profile.string(), "--seconds", "1"}, output);
        ASSERT_EQ(first.Wait(60s), 0) << ReadAll(output);
    }
    const fs::path file = profile / "prefs.db";
    const std::string before = ReadAll(file);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Child locked({"--data-dir", profile.string(), "--seconds", "1"}, output);
    const std::optional<int> code = locked.Wait(60s);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_EQ(code, 0) << ReadAll(output);

    const std::string log = ReadAll(output);
    const auto said = log.find("saves nothing");
    EXPECT_NE(said, std::string::npos) << log;
    EXPECT_EQ(log.find("saves nothing", said + 1), std::string::npos) << "said once: " << log;
    EXPECT_EQ(log.find("could not be written"), std::string::npos) << log;
    EXPECT_EQ(ReadAll(file), before) << "the stored profile is untouched";
}

TEST(CommandLineTest, UnusableOptionsAreOnePlainErrorBeforeTheBoot)
{
    testsupport::TempDir dir;
    const fs::path profile = dir / "profile";
    const fs::path aFile = dir / "a-file";
    std::ofstream(aFile) << "x";
    fs::create_directory(dir / "empty");
    struct Case
    {
        std::vector<std::string> args;
        std::string says;
    };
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
        if (c.args[0] != "--data-dir") args.insert(args.begin(), {"--data-dir", profile.string()});
        const fs::path output = dir / "output.txt";
        Child child(args, output);
        const std::optional<int> code = child.Wait(20s);
        ASSERT_TRUE(code);
        EXPECT_NE(*code, 0);
        const std::string said = ReadAll(output);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find("e+"), std::string::npos) << "bounds in plain numbers: " << said;
        EXPECT_FALSE(fs::exists(profile / "prefs.db")) << "nothing booted";
    }
}

} // namespace
