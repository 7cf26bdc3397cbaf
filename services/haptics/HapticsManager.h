#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/routines/Routine.h"
#include "services/haptics/HapticTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace VTHaptics
{

class HapticsBase;

// Makes the phone vibrate: single pulses, continuous patterns of short pulses and bursts
// whose strength may rise or fall, plus a selection pulse when the player presses an
// interactive UI control. Every pulse is dropped unless a backend exists, the device
// supports haptics and the player's switch is on; patterns still run their waits and
// callbacks. Routines run on this component. Main thread only.
class HapticsManager : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(HapticsManager, "VTHaptics.HapticsManager")
public:
    using HapticType = VTHaptics::HapticType;
    using HapticIntensityDir = VTHaptics::HapticIntensityDir;

    static constexpr float HAPTICS_INTERVAL = 0.06f;
    static constexpr const char* OBJECT_NAME = "Haptics";
    static constexpr const char* HAPTIC_ENABLED_KEY = "haptic_enabled";
    static constexpr const char* ANALYTICS_CONTEXT = "Haptics";
    static constexpr const char* DONT_TRIGGER_TAG = "DontTriggerHaptic";

    HapticsManager();
    ~HapticsManager() override;

    // Creates the Android backend; a device whose bridge lacks it has no backend.
    void Initialise();
    // With another platform's backend.
    void Initialise(std::unique_ptr<HapticsBase> backend);

    bool Enabled() const { return m_hapticsEnabled; }
    bool Supported() const { return m_supported; }
    bool AutoTriggerOnUIClicks() const { return m_autoTriggerOnUIClicks; }
    void SetAutoTriggerOnUIClicks(bool value) { m_autoTriggerOnUIClicks = value; }

    // Stores the switch and records it for analytics; running patterns go on, gated.
    void SetHapticsEnable(bool enabled);

    void Trigger(HapticType type);
    // Pulses HAPTICS_INTERVAL apart; after burstDuration of them, a pause of delay. Stops
    // after totalDuration of scaled time (then calls callback) when that is above 0.
    // Ignored, callback included, while a pattern runs.
    void TriggerForDuration(HapticType type, float totalDuration, float burstDuration, float delay,
                            bool useRealTime, std::function<void()> callback);
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type, bool useRealTime,
                      std::function<void()> onComplete);
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    // With length > 0 every step is a continuous pattern of that length.
    void TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst, HapticType type,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);

    void StopContinuousHaptics();
    void StopBurstHaptics();
    void StopAllContinousHaptics();

    bool IsContinuousPatternRunning() const { return static_cast<bool>(m_continousHapticsCoroutine); }
    bool IsBurstRunning() const;

protected:
    void Update() override;

private:
    void Pulse(HapticType type);
    engine::Routine ContinuousPattern(HapticType type, float burstDuration, float delay, bool useRealTime);
    engine::Routine StopPatternAfter(float totalDuration, std::function<void()> callback);
    engine::Routine Burst(int count, float length, float timeBetween, HapticType type, HapticIntensityDir dir,
                          bool useRealTime, std::function<void()> onComplete);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
    bool m_hapticsEnabled = true;
    bool m_autoTriggerOnUIClicks = true;
    engine::Coroutine m_continousHapticsCoroutine;
    engine::Coroutine m_burstHapticsCoroutine;
};

} // namespace VTHaptics
