#include "services/haptics/HapticsAccess.h"

namespace VTCore
{

// The haptics manager does not exist yet.

void Zirodadu::HapticsAccess::StopContinousHaptics()
{
    Missing("HapticsAccess::StopContinousHaptics");
}
void Zirodadu::HapticsAccess::StopBurstHaptics()
{
    Missing("HapticsAccess::StopBurstHaptics");
}
void Zirodadu::HapticsAccess::StopAllHaptics()
{
    Missing("HapticsAccess::StopAllHaptics");
}
bool Zirodadu::HapticsAccess::GetSupported() const
{
    return Missing<bool>("HapticsAccess::GetSupported");
}
bool Zirodadu::HapticsAccess::GetEnabled() const
{
    return Missing<bool>("HapticsAccess::GetEnabled");
}
void Zirodadu::HapticsAccess::SetEnabled(bool)
{
    Missing("HapticsAccess::SetEnabled");
}
void Zirodadu::HapticsAccess::SetAutoTriggerOnUIClick(bool)
{
    Missing("HapticsAccess::SetAutoTriggerOnUIClick");
}

} // namespace VTCore
