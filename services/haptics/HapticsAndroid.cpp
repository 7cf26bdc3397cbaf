/*
 * Performs haptic pulses by calling the Android game view through the native bridge, with the
 * constant and the view fetched once at construction.
 */
#include "services/haptics/HapticsAndroid.h"

#include "engine/core/Application.h"
#include "platform/haptics/GameView.h"

namespace VTHaptics
{
namespace
{
constexpr const char* LONG_PRESS = "LONG_PRESS";
constexpr const char* PERFORM_HAPTIC_FEEDBACK = "performHapticFeedback";
} // namespace

// A platform::NativeCallError thrown by these lookups leaves no object behind;
// HapticsManager::Initialise catches it and goes on without a backend.
HapticsAndroid::HapticsAndroid()
    : m_hapticFeedbackConstantsKey(platform::NativeBridge::As<int32_t>(
          platform::NativeBridge::GetStatic(platform::kHapticFeedbackConstantsClass, LONG_PRESS))),
      m_gameView(platform::NativeBridge::As<platform::NativeObjectPtr>(platform::NativeBridge::Call(
          platform::NativeBridge::CurrentActivity(), platform::kGetGameViewMethod)))
{
}

bool HapticsAndroid::IsSupported()
{
    // Memory size alone decides: 1023 MB is refused, 1024 MB accepted.
    return engine::Application::systemMemorySizeMB() >= MIN_SUPPORTED_MEMORY_MB;
}

void HapticsAndroid::Trigger(int)
{
    platform::NativeBridge::Call(m_gameView, PERFORM_HAPTIC_FEEDBACK,
                                 {m_hapticFeedbackConstantsKey, int32_t{0}});
}

} // namespace VTHaptics
