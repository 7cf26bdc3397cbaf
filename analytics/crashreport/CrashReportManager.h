#pragma once

#include <exception>
#include <string>

namespace VTCore::CrashReport
{

// The crash-report log: any part of the program writes a log line or a non-fatal report to the
// crash-reporting SDK through these. Until crash reporting has started every call is dropped,
// not queued. Main thread only.
class CrashReportManager
{
public:
    // Set once crash reporting has started; never cleared within a process.
    static bool s_isInitialised;

    static void LogMessage(const std::string& message);
    static void LogException(const std::exception& exception);
};

} // namespace VTCore::CrashReport
