/*
 * Builds the default list of log switches, or takes a given list as it is, and can flip all of
 * them at once.
 */
#include "core/debug/DebuggerSettingsScriptable.h"

#include <algorithm>

namespace VTCore
{

DebuggerSettingsScriptable::DebuggerSettingsScriptable()
{
    m_debuggerSettings.reserve(SharedSystems::MAX_SYSTEMS + 1);
    // The upper bound is inclusive, so MAX_SYSTEMS gets a switch of its own, hence the + 1 above.
    for (int system = 0; system <= SharedSystems::MAX_SYSTEMS; ++system)
        m_debuggerSettings.emplace_back(static_cast<SharedSystems::Systems>(system), DEFAULT_SYSTEM_VALUE);
    // After sorting, an index is no longer a system value: ADS comes first, although SERVER is 0.
    std::stable_sort(m_debuggerSettings.begin(), m_debuggerSettings.end(),
                     [](const DebuggerSetting& a, const DebuggerSetting& b)
                     { return a.SystemName() < b.SystemName(); });
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings)
    : m_debuggerSettings(std::move(settings))
{
}

void DebuggerSettingsScriptable::SetAllEnabled(bool enabled)
{
    for (auto& setting : m_debuggerSettings)
        setting.SetIsEnabled(enabled);
}

} // namespace VTCore
