#pragma once

#include <regex>
#include <string>

namespace VTCore
{

// Reads the system's memory information file; figures in megabytes.
class meminfo
{
public:
    struct Minf
    {
        int memtotal = 0;
        int memfree = 0;
        int memavailable = 0;
        int swaptotal = 0;
        int swapfree = 0;
        int memcache = 0;
        int active = 0;
        int inactive = 0;
        int swapcached = 0;
        int memLoad = 0;
        int memused = 0;
        int memwired = 0;
    };

    static constexpr const char* MEMINFO_PATH = "/proc/meminfo";

    static Minf minf;
    static const std::regex& re();

    // False when the file does not exist; every field then reads 0.
    static bool getMemInfo(const std::string& path = MEMINFO_PATH);
    static void clearMinfStruct();
    // The first run of digits in the line; 0 without one (or when it does not fit an int).
    static int mVal(const std::string& line);
    // The managed runtime's collector has no counterpart here: native memory is released as it goes.
    static void gc_Collect() {}
};

// The same disk and memory figures as static queries, in megabytes.
class MemoryInfoUtils
{
public:
    static int GetAvailableDiskSpace();
    static int GetTotalDiskSpace();
    static int GetOccupiedDiskSpace();
    static int GetAvailableRAMSpace();
};

} // namespace VTCore
