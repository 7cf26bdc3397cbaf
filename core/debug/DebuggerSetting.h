/*
 * Pairs one system with an on/off flag and looks its name up on request, so the name follows any
 * change of the system.
 */
#pragma once

#include "core/debug/SharedSystems.h"

#include <string>

namespace VTCore
{

// One system's log switch.
class DebuggerSetting
{
public:
    DebuggerSetting(SharedSystems::Systems system, bool enabled) : m_debugSystem(system), m_isEnabled(enabled)
    {
    }

    SharedSystems::Systems DebugSystem() const { return m_debugSystem; }
    void SetDebugSystem(SharedSystems::Systems system) { m_debugSystem = system; }
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool enabled) { m_isEnabled = enabled; }
    // Returns a new string on each call; sorting by name therefore builds two strings per
    // comparison.
    std::string SystemName() const { return SharedSystems::Name(m_debugSystem); }

    DebuggerSetting Clone() const { return DebuggerSetting(m_debugSystem, m_isEnabled); }

private:
    SharedSystems::Systems m_debugSystem;
    bool m_isEnabled;
};

} // namespace VTCore
