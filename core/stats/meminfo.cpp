/*
 * Reads memory figures from a text file in the format of /proc/meminfo and disk figures from the
 * file system, all returned in whole megabytes. getMemInfo refills the one shared minf structure
 * on each call, so its callers read the fields right after it returns true.
 */
#include "core/stats/meminfo.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace VTCore
{
namespace
{
constexpr std::uintmax_t MB = 1048576;

int KilobytesToMB(const std::string& line)
{
    return meminfo::mVal(line) / 1024;
}

bool Has(const std::string& line, const char* what)
{
    return line.find(what) != std::string::npos;
}

// On an error the library sets the sizes to the largest value, which the callers would clamp to
// INT32_MAX megabytes; zeros make them report 0 instead.
std::filesystem::space_info StorageSpace()
{
    std::error_code ec;
    auto info = std::filesystem::space(engine::Application::persistentDataPath(), ec);
    if (ec) return {0, 0, 0};
    return info;
}
} // namespace

meminfo::Minf meminfo::minf;

const std::regex& meminfo::re()
{
    static const std::regex pattern(R"(\d+)");
    return pattern;
}

void meminfo::clearMinfStruct()
{
    minf = Minf{};
}

int meminfo::mVal(const std::string& line)
{
    std::smatch match;
    // Takes the first run of digits. No digits, or a number too large for an int, gives 0.
    if (!std::regex_search(line, match, re())) return 0;
    try
    {
        return std::stoi(match.str());
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

bool meminfo::getMemInfo(const std::string& path)
{
    // Clearing first keeps values of an earlier read from surviving when the file or a line is
    // absent.
    clearMinfStruct();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    std::ifstream in(path);
    std::string raw;
    while (std::getline(in, raw))
    {
        std::string line;
        for (const char c : raw)
            if (!std::isspace(static_cast<unsigned char>(c)))
                line.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        // With spaces removed and letters lowered, "MemTotal: 3874520 kB" becomes
        // "memtotal:3874520kb" and is stored as 3874520 / 1024 = 3783.
        if (Has(line, "memtotal")) minf.memtotal = KilobytesToMB(line);
        if (Has(line, "memfree")) minf.memfree = KilobytesToMB(line);
        if (Has(line, "memavailable")) minf.memavailable = KilobytesToMB(line);
        if (Has(line, "cached") && !Has(line, "swapcached")) minf.memcache = KilobytesToMB(line);
        // "inactive" contains "active", and lines such as "active(anon)" are partial figures, so
        // both are kept out of the total.
        if (Has(line, "active") && !Has(line, "inactive") && !Has(line, "("))
            minf.active = KilobytesToMB(line);
        if (Has(line, "inactive") && !Has(line, "(")) minf.inactive = KilobytesToMB(line);
        if (Has(line, "swapcached")) minf.swapcached = KilobytesToMB(line);
        if (Has(line, "swaptotal")) minf.swaptotal = KilobytesToMB(line);
        if (Has(line, "swapfree")) minf.swapfree = KilobytesToMB(line);
    }
    return true;
}

int MemoryInfoUtils::GetAvailableDiskSpace()
{
    // The limit is applied before the cast, so a huge volume cannot overflow the int.
    return static_cast<int>(std::min<std::uintmax_t>(StorageSpace().available / MB, INT32_MAX));
}

int MemoryInfoUtils::GetTotalDiskSpace()
{
    return static_cast<int>(std::min<std::uintmax_t>(StorageSpace().capacity / MB, INT32_MAX));
}

int MemoryInfoUtils::GetOccupiedDiskSpace()
{
    const auto info = StorageSpace();
    return static_cast<int>(std::min<std::uintmax_t>((info.capacity - info.free) / MB, INT32_MAX));
}

int MemoryInfoUtils::GetAvailableRAMSpace()
{
    return meminfo::getMemInfo() ? meminfo::minf.memfree + meminfo::minf.memcache : 0;
}

} // namespace VTCore
