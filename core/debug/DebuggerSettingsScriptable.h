#pragma once

#include "core/debug/DebuggerSetting.h"

#include <vector>

namespace VTCore
{

// The per-system log switches as a data asset of the packaged resources.
class DebuggerSettingsScriptable
{
public:
    static constexpr bool DEFAULT_SYSTEM_VALUE = true;

    // Every system, switched on, ordered by name.
    DebuggerSettingsScriptable();
    explicit DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings);

    const std::vector<DebuggerSetting>& DebuggerSettings() const { return m_debuggerSettings; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }

    void SetAllEnabled(bool enabled);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = true;
};

} // namespace VTCore
