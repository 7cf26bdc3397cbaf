#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport
{

// The game's executable in a process of its own, as a person at a terminal runs it, its output
// (stdout and stderr) in a file; killed if still running when this goes.
class GameProcess
{
public:
    GameProcess(std::vector<std::string> args, const std::filesystem::path& output, mode_t umask = 022);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return m_pid; }
    void Kill();
    bool Running();
    // The exit code, or none when the process did not exit by itself within the time.
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// The whole file, empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);

} // namespace testsupport
