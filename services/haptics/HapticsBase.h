#pragma once

namespace VTHaptics
{

// A device's haptic motor as the haptics manager drives it.
class HapticsBase
{
public:
    virtual ~HapticsBase() = default;
    virtual bool IsSupported() = 0;
    // One pulse of a haptic type (HapticsManager::HapticType as an int).
    virtual void Trigger(int hapticType) = 0;
};

} // namespace VTHaptics
