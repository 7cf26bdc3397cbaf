/*
 * Keeps the application's process-wide state and its folders, which are made when a path is first
 * asked for. The engine sets it up through Reset with the paths of the current profile. The device
 * id is read from the profile's folder or made there, and then held in memory until the profile
 * changes.
 */
#include "engine/core/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
void EnsureDirectory(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("Cannot create directory ", path.string(), ": ", ec.message());
}

// The player's profile (ids, progress, the backend identity) is theirs alone, whatever the umask.
void EnsurePrivateDirectory(const std::filesystem::path& path)
{
    EnsureDirectory(path);
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    // chmod runs only when the bits are not already 0700.
    if ((info.st_mode & 0777) != S_IRWXU && ::chmod(path.c_str(), S_IRWXU) != 0)
        Log::Warning("Cannot make the folder ", path.string(), " private: ", std::strerror(errno));
}

// The form made below: 32 lowercase hex digits. A file cut short fails this and leads to a new id.
bool IsValidDeviceId(const std::string& id)
{
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
} // namespace

void Application::Reset(std::filesystem::path dataPath, std::filesystem::path cachePath)
{
    // The ready flags start out false, so no folder is touched until a path is asked for.
    s_state = State{};
    s_state.dataPath = std::move(dataPath);
    s_state.cachePath = std::move(cachePath);
    s_state.playing = true;
}

void Application::Shutdown()
{
    s_state.playing = false;
}

const std::filesystem::path& Application::persistentDataPath()
{
    if (!s_state.dataPathReady)
    {
        EnsurePrivateDirectory(s_state.dataPath);
        s_state.dataPathReady = true;
    }
    return s_state.dataPath;
}

const std::filesystem::path& Application::temporaryCachePath()
{
    if (!s_state.cachePathReady)
    {
        EnsureDirectory(s_state.cachePath);
        s_state.cachePathReady = true;
    }
    return s_state.cachePath;
}

const std::filesystem::path& Application::dataPath()
{
    return s_state.applicationDataPath.empty() ? persistentDataPath() : s_state.applicationDataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path)
{
    s_state.dataPath = std::move(path);
    s_state.dataPathReady = false;
    // The id belongs to the old folder; the next request reads or makes the one for the new.
    s_state.deviceId.clear();
}

void Application::SetTemporaryCachePath(std::filesystem::path path)
{
    s_state.cachePath = std::move(path);
    s_state.cachePathReady = false;
}

void Application::Quit()
{
    if (Engine* e = Engine::TryInstance()) e->RequestQuit();
}

void Application::OpenURL(const std::string& url)
{
    Log::Info("OpenURL: ", url);
    s_state.openedUrls.push_back(url);
}

const std::string& Application::deviceUniqueIdentifier()
{
    if (!s_state.deviceId.empty()) return s_state.deviceId;
    const auto file = persistentDataPath() / "device_id";
    {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && IsValidDeviceId(id)) return s_state.deviceId = id;
    }
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i)
        id.push_back("0123456789abcdef"[hex(rd)]);
    // Written beside the file and renamed over it, so that a broken-off write never leaves half an
    // id under the final name.
    const std::filesystem::path temp = file.string() + ".tmp";
    std::error_code ec;
    // A folder in either slot would keep the id from ever being kept.
    for (const std::filesystem::path& slot : {temp, file})
        if (std::filesystem::is_directory(std::filesystem::symlink_status(slot, ec)))
        {
            const std::filesystem::path aside =
                slot.string() + ".corrupt-" + std::to_string(Clock::Current().NowMilliseconds());
            std::filesystem::rename(slot, aside, ec);
            Log::Warning("The folder at ", slot.string(), " is set aside as ", aside.string());
        }
    std::filesystem::remove(temp, ec);
    const std::string line = id + '\n';
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    // fchmod sets the mode whatever the umask took away. A short write counts as a failure.
    bool written = fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                   ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // close comes first in the test, so the descriptor is released even after a failed write, and
    // its own failure counts too.
    if (fd >= 0) written = ::close(fd) == 0 && written;
    // rename sets or clears ec, so an error left by the steps above does not count here.
    if (written) std::filesystem::rename(temp, file, ec);
    if (!written) ec = std::error_code(errno, std::generic_category());
    if (ec) Log::Error("Cannot keep the device id in ", file.string(), ": ", ec.message());
    // An id that could not be kept still serves this run; the next run makes another.
    return s_state.deviceId = id;
}

} // namespace engine
