/*
 * Turns haptic requests into single pulses, repeating patterns and bursts, which all reach the
 * device through Pulse. Initialise must run first, as it sets the backend, the cached support
 * answer and the stored switch. A burst with a length starts a continuous pattern for its steps,
 * so both kinds share the one continuous handle. That handle also serves as the lock that refuses
 * a second pattern. Update adds a selection pulse for presses on UI controls, sent through the
 * facade.
 */
#include "services/haptics/HapticsManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerInteractionSchema.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "services/haptics/HapticsAccess.h"
#include "services/haptics/HapticsAndroid.h"

#include <algorithm>
#include <cmath>

namespace VTHaptics
{

HapticsManager::HapticsManager() = default;
HapticsManager::~HapticsManager() = default;

void HapticsManager::Initialise()
{
    std::unique_ptr<HapticsBase> backend;
    try
    {
        backend = std::make_unique<HapticsAndroid>();
    }
    catch (const platform::NativeCallError& error)
    {
        // The failure is not passed on: backend stays null and the call below still loads the
        // player's switch, so the manager works with its pulses dropped.
        engine::Log::Warning("HapticsManager: no haptics on this device: ", error.what());
    }
    Initialise(std::move(backend));
}

void HapticsManager::Initialise(std::unique_ptr<HapticsBase> backend)
{
    m_haptics = std::move(backend);
    // Support is asked once and cached; later pulses do not query the device again.
    m_supported = m_haptics && m_haptics->IsSupported();
    auto* core = VTCore::Zirodadu::Core();
    m_hapticsEnabled = core ? core->GetBool(HAPTIC_ENABLED_KEY, true) : true;
}

void HapticsManager::SetHapticsEnable(bool enabled)
{
    // The member changes first, so the switch works for this session even when there is no core to
    // store it or no analytics to record it.
    m_hapticsEnabled = enabled;
    if (auto* core = VTCore::Zirodadu::Core()) core->SetBool(HAPTIC_ENABLED_KEY, enabled);
    using VTAnalytics::Analytics::PlayerInteractionSchema;
    if (auto* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(PlayerInteractionSchema(
            ANALYTICS_CONTEXT, PlayerInteractionSchema::InteractionAction::TOGGLED, enabled ? 1 : 0));
}

void HapticsManager::Pulse(HapticType type)
{
    // The switch is read at each pulse, so turning it off silences a running pattern from its next
    // pulse, and turning it on again lets the same pattern be felt.
    if (m_haptics && m_supported && m_hapticsEnabled) m_haptics->Trigger(static_cast<int>(type));
}

void HapticsManager::Trigger(HapticType type)
{
    Pulse(type);
}

void HapticsManager::TriggerForDuration(HapticType type, float totalDuration, float burstDuration,
                                        float delay, bool useRealTime, std::function<void()> callback)
{
    // The handle stays set until StopContinuousHaptics clears it, so it marks a pattern as
    // running.
    if (m_continousHapticsCoroutine) return;
    m_continousHapticsCoroutine = StartCoroutine(ContinuousPattern(type, burstDuration, delay, useRealTime));
    // With a totalDuration of 0 or less no timer starts: the pattern runs until it is stopped, and
    // the callback is discarded.
    if (totalDuration > 0.f) StartCoroutine(StopPatternAfter(totalDuration, std::move(callback)));
}

engine::Routine HapticsManager::ContinuousPattern(HapticType type, float burstDuration, float delay,
                                                  bool useRealTime)
{
    // Counts waited intervals, not measured time. With a burstDuration of 0.2 the sum goes 0.06,
    // 0.12, 0.18, 0.24, so four pulses pass before the pause, which comes on top of the last
    // interval. A burstDuration of 0 pauses after each pulse.
    float accumulated = 0.f;
    while (true)
    {
        Pulse(type);
        if (useRealTime)
            co_yield engine::WaitForSecondsRealtime{HAPTICS_INTERVAL};
        else
            co_yield engine::WaitForSeconds{HAPTICS_INTERVAL};
        accumulated += HAPTICS_INTERVAL;
        if (accumulated >= burstDuration)
        {
            accumulated = 0.f;
            if (useRealTime)
                co_yield engine::WaitForSecondsRealtime{delay};
            else
                co_yield engine::WaitForSeconds{delay};
        }
    }
}

engine::Routine HapticsManager::StopPatternAfter(float totalDuration, std::function<void()> callback)
{
    co_yield engine::WaitForSeconds{totalDuration};
    // Stopping before the callback clears the handle, so the callback can start a new pattern
    // without being refused.
    StopContinuousHaptics();
    if (callback) callback();
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type,
                                  bool useRealTime, std::function<void()> onComplete)
{
    TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, type, HapticIntensityDir::Flat, useRealTime,
                 std::move(onComplete));
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType type,
                                  HapticIntensityDir intensityDir, bool useRealTime,
                                  std::function<void()> onComplete)
{
    // A length of 0 selects single pulses instead of a pattern for each step.
    TriggerBurst(hapticBurstAmount, 0.f, timeBetweenHapticsBurst, type, intensityDir, useRealTime,
                 std::move(onComplete));
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst,
                                  HapticType type, HapticIntensityDir intensityDir, bool useRealTime,
                                  std::function<void()> onComplete)
{
    // An earlier burst that still runs is forgotten, not stopped.
    m_burstHapticsCoroutine = StartCoroutine(Burst(hapticBurstAmount, length, timeBetweenHapticsBurst, type,
                                                   intensityDir, useRealTime, std::move(onComplete)));
}

engine::Routine HapticsManager::Burst(int count, float length, float timeBetween, HapticType type,
                                      HapticIntensityDir dir, bool useRealTime,
                                      std::function<void()> onComplete)
{
    // Only these three kinds form a scale of strength, with the adjacent values 1 to 3, so
    // interpolating between them gives a valid type. Other kinds ignore the direction.
    const bool rampable =
        type == HapticType::LIGHT || type == HapticType::MEDIUM || type == HapticType::HEAVY;
    // Requiring more than one step also keeps the division by count - 1 below from dividing by
    // zero.
    const bool ramp = dir != HapticIntensityDir::Flat && rampable && count > 1;
    const int start = static_cast<int>(type);
    const int end =
        static_cast<int>(dir == HapticIntensityDir::Ascending ? HapticType::HEAVY : HapticType::LIGHT);
    // The wait runs from the start of a step, so the step's own length is added to keep the gap
    // whole: length 0.5 and gap 0.2 wait 0.7.
    const float delay = length > 0.f ? length + timeBetween : timeBetween;

    for (int i = 0; i < count; ++i)
    {
        HapticType step = type;
        if (ramp)
        {
            // LIGHT ascending over 5 steps gives 1, 1.5, 2, 2.5, 3, rounded to 1, 2, 2, 2, 3.
            // HEAVY ascending starts at its end value and stays there.
            const float t = std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.f, 1.f);
            // Halves go to the even neighbour.
            step = static_cast<HapticType>(static_cast<int>(std::nearbyint(start + (end - start) * t)));
        }
        if (length <= 0.f)
            Pulse(step);
        else
            TriggerForDuration(step, length, 0.f, 0.f, false, nullptr);
        if (useRealTime)
            co_yield engine::WaitForSecondsRealtime{delay};
        else
            co_yield engine::WaitForSeconds{delay};
    }
    // The wait after the last step has passed by now. A count of 0 or less skips the loop and
    // comes here at once.
    if (onComplete) onComplete();
}

void HapticsManager::StopContinuousHaptics()
{
    if (m_continousHapticsCoroutine) StopCoroutine(m_continousHapticsCoroutine);
    // Without this reset TriggerForDuration would refuse all later patterns.
    m_continousHapticsCoroutine = {};
}

// Ends only the sequence of steps. A pattern that a step has already started goes on until its own
// timer or StopContinuousHaptics ends it.
void HapticsManager::StopBurstHaptics()
{
    if (m_burstHapticsCoroutine) StopCoroutine(m_burstHapticsCoroutine);
    m_burstHapticsCoroutine = {};
}

void HapticsManager::StopAllContinousHaptics()
{
    StopContinuousHaptics();
    StopBurstHaptics();
}

bool HapticsManager::IsBurstRunning() const
{
    // A burst that finishes by itself leaves its handle set, so the scheduler has to be asked as
    // well.
    return m_burstHapticsCoroutine &&
           engine::Engine::Instance().Routines().IsRunning(m_burstHapticsCoroutine);
}

void HapticsManager::Update()
{
    if (!m_hapticsEnabled || !m_autoTriggerOnUIClicks) return;
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!eventSystem) return;
    // While a finger is down the mouse is ignored, and only the first touch counts, in the frame
    // where it begins.
    const bool pressed = engine::Input::touchCount() > 0
                             ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Began
                             : engine::Input::GetMouseButtonDown(0);
    if (!pressed) return;
    engine::GameObject* selected = eventSystem->currentSelectedGameObject();
    if (!selected || !selected->GetComponent<engine::Selectable>() || selected->CompareTag(DONT_TRIGGER_TAG))
        return;
    if (auto* haptics = VTCore::Zirodadu::Haptics()) haptics->Trigger(HapticType::SELECTION);
}

} // namespace VTHaptics
