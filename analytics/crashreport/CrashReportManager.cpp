#include "analytics/crashreport/CrashReportManager.h"

#include "engine/core/Engine.h"
#include "platform/analytics/AnalyticsSdk.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace VTCore::CrashReport
{

bool CrashReportManager::s_isInitialised = false;

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { CrashReportManager::s_isInitialised = false; }), true);

// The readable name of the exception's dynamic type.
std::string TypeName(const std::exception& exception)
{
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}
} // namespace

void CrashReportManager::LogMessage(const std::string& message)
{
    (void)s_resetRegistered;
    if (s_isInitialised) platform::analytics::AnalyticsSdk::Log(message);
}

void CrashReportManager::LogException(const std::exception& exception)
{
    if (s_isInitialised)
        platform::analytics::AnalyticsSdk::RecordException(TypeName(exception), exception.what());
}

} // namespace VTCore::CrashReport
