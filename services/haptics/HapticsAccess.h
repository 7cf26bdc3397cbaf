#pragma once

#include "core/facade/Zirodadu.h"

namespace VTCore
{

// The haptics service. Every operation requires the haptics manager, installed with it;
// while it is missing (or destroyed) they log that and answer neutrally. Triggering joins
// with the haptic types.
class Zirodadu::HapticsAccess
{
public:
    explicit HapticsAccess(VTHaptics::HapticsManager* hapticsManager) : m_hapticsManager(hapticsManager) {}

    void StopContinousHaptics();
    void StopBurstHaptics();
    void StopAllHaptics();
    bool GetSupported() const;
    bool GetEnabled() const;
    void SetEnabled(bool enabled);
    void SetAutoTriggerOnUIClick(bool enabled);

private:
    VTHaptics::HapticsManager* m_hapticsManager;
};

} // namespace VTCore
