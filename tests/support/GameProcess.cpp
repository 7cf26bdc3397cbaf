/*
 * Runs the executable as a child process and follows it through waitpid. m_status stays empty
 * until the child has been reaped, and every method consults or sets it, because a child can be
 * reaped only once.
 */
#include "support/GameProcess.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport
{

GameProcess::GameProcess(std::vector<std::string> args, const std::filesystem::path& output, mode_t umask)
{
    args.insert(args.begin(), TAZZAROLL_EXECUTABLE);
    m_pid = ::fork();
    if (m_pid == 0)
    {
        ::umask(umask);
        // The file is created after the child's umask is set, and the parent's mask is untouched.
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        // The pointers refer into args, which stays alive until execv. If that fails, the child
        // leaves with code 127.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

GameProcess::~GameProcess()
{
    // The check on m_pid matters after a failed fork: kill with -1 would signal every process it
    // may reach.
    if (m_pid > 0 && !m_status) Kill();
}

void GameProcess::Kill()
{
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_status = status;
}

bool GameProcess::Running()
{
    int status = 0;
    // waitpid gives 0 while the child lives, so this returns true until a status has been stored.
    if (m_status || ::waitpid(m_pid, &status, WNOHANG) != m_pid) return !m_status;
    m_status = status;
    return false;
}

std::optional<int> GameProcess::Wait(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A killed process has a status but no exit code, so it gives none, as a time-out does. A
    // time-out leaves the process running.
    if (!m_status || !WIFEXITED(*m_status)) return std::nullopt;
    return WEXITSTATUS(*m_status);
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace testsupport
