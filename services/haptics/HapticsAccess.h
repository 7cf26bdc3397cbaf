#pragma once

#include "core/facade/Zirodadu.h"
#include "engine/core/Object.h"
#include "services/haptics/HapticsManager.h"

#include <functional>

namespace VTCore
{

// The haptics service. Every operation requires the haptics manager, installed with it;
// while it is missing (or destroyed) they log that and answer neutrally.
class Zirodadu::HapticsAccess
{
public:
    using HapticType = VTHaptics::HapticsManager::HapticType;
    using HapticIntensityDir = VTHaptics::HapticsManager::HapticIntensityDir;

    explicit HapticsAccess(VTHaptics::HapticsManager* hapticsManager) : m_hapticsManager(hapticsManager) {}

    void Trigger(HapticType type);
    void TriggerForDuration(HapticType type, float totalDuration, float burstDuration, float delay,
                            bool useRealTime, std::function<void()> callback);
    void StopContinousHaptics();
    void StopBurstHaptics();
    void StopAllHaptics();
    // The manager's burst with intensity direction Flat.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type, bool useRealTime,
                      std::function<void()> onComplete);
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    void TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst, HapticType type,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    bool GetSupported() const;
    bool GetEnabled() const;
    void SetEnabled(bool enabled);
    void SetAutoTriggerOnUIClick(bool enabled);

private:
    VTHaptics::HapticsManager* Manager(const char* operation) const;

    engine::Ref<VTHaptics::HapticsManager> m_hapticsManager;
};

} // namespace VTCore
