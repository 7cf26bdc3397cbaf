/*
 * Forwards haptics calls from the facade to the haptics manager. Each operation first resolves the
 * manager through Manager, which reports a missing one under the operation's name. Without a
 * manager, commands do nothing and queries answer false. The only state kept here is the
 * reference; the switch, the patterns and the bursts belong to the manager.
 */
#include "services/haptics/HapticsAccess.h"

namespace VTCore
{

// The reference is resolved again on each call, so a manager destroyed after construction comes
// back as null. Callers must test the result, but need not log, as that has been done here.
VTHaptics::HapticsManager* Zirodadu::HapticsAccess::Manager(const char* operation) const
{
    VTHaptics::HapticsManager* manager = m_hapticsManager.Get();
    if (!manager) MissingManager(operation);
    return manager;
}

void Zirodadu::HapticsAccess::Trigger(HapticType type)
{
    if (auto* manager = Manager("HapticsAccess::Trigger")) manager->Trigger(type);
}
// Without a manager the callback is dropped, not called, so a caller must not rely on it to
// continue its own flow. The same holds for onComplete in the bursts.
void Zirodadu::HapticsAccess::TriggerForDuration(HapticType type, float totalDuration, float burstDuration,
                                                 float delay, bool useRealTime,
                                                 std::function<void()> callback)
{
    if (auto* manager = Manager("HapticsAccess::TriggerForDuration"))
        manager->TriggerForDuration(type, totalDuration, burstDuration, delay, useRealTime,
                                    std::move(callback));
}
void Zirodadu::HapticsAccess::StopContinousHaptics()
{
    if (auto* manager = Manager("HapticsAccess::StopContinousHaptics")) manager->StopContinuousHaptics();
}
void Zirodadu::HapticsAccess::StopBurstHaptics()
{
    if (auto* manager = Manager("HapticsAccess::StopBurstHaptics")) manager->StopBurstHaptics();
}
void Zirodadu::HapticsAccess::StopAllHaptics()
{
    // Despite its name, the manager's method ends the burst as well as the continuous pattern.
    if (auto* manager = Manager("HapticsAccess::StopAllHaptics")) manager->StopAllContinousHaptics();
}
void Zirodadu::HapticsAccess::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                           HapticType type, bool useRealTime,
                                           std::function<void()> onComplete)
{
    if (auto* manager = Manager("HapticsAccess::TriggerBurst"))
        manager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, type, HapticIntensityDir::Flat,
                              useRealTime, std::move(onComplete));
}
void Zirodadu::HapticsAccess::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                           HapticType type, HapticIntensityDir intensityDir, bool useRealTime,
                                           std::function<void()> onComplete)
{
    if (auto* manager = Manager("HapticsAccess::TriggerBurst"))
        manager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, type, intensityDir, useRealTime,
                              std::move(onComplete));
}
// The extra float is what selects this overload. length stands before the gap, and both are
// floats, so swapped arguments would still compile.
void Zirodadu::HapticsAccess::TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst,
                                           HapticType type, HapticIntensityDir intensityDir, bool useRealTime,
                                           std::function<void()> onComplete)
{
    if (auto* manager = Manager("HapticsAccess::TriggerBurst"))
        manager->TriggerBurst(hapticBurstAmount, length, timeBetweenHapticsBurst, type, intensityDir,
                              useRealTime, std::move(onComplete));
}
bool Zirodadu::HapticsAccess::GetSupported() const
{
    auto* manager = Manager("HapticsAccess::GetSupported");
    // False means either that there is no manager or that the device lacks support; only the log
    // tells the two apart.
    return manager && manager->Supported();
}
bool Zirodadu::HapticsAccess::GetEnabled() const
{
    auto* manager = Manager("HapticsAccess::GetEnabled");
    // This is the player's switch alone. It can be true on a device without support, so a caller
    // that wants to know whether pulses are felt needs GetSupported too.
    return manager && manager->Enabled();
}
void Zirodadu::HapticsAccess::SetEnabled(bool enabled)
{
    // With no manager nothing is stored, and the earlier setting stays.
    if (auto* manager = Manager("HapticsAccess::SetEnabled")) manager->SetHapticsEnable(enabled);
}
void Zirodadu::HapticsAccess::SetAutoTriggerOnUIClick(bool enabled)
{
    if (auto* manager = Manager("HapticsAccess::SetAutoTriggerOnUIClick"))
        manager->SetAutoTriggerOnUIClicks(enabled);
}

} // namespace VTCore
