#pragma once

#include "platform/bridge/NativeBridge.h"
#include "services/haptics/HapticsBase.h"

#include <cstdint>

namespace VTHaptics
{

// Pulses through the game view's haptic feedback; every type feels the same long press.
class HapticsAndroid : public HapticsBase
{
public:
    static constexpr int MIN_SUPPORTED_MEMORY_MB = 1024;

    // Reads the feedback constant and takes the game view from the current activity; a
    // device without them fails here, as the platform's bridge does.
    HapticsAndroid();

    // Devices with 1024 MB of memory or more.
    bool IsSupported() override;
    // The type plays no part; the device's answer is ignored.
    void Trigger(int hapticType) override;

    int32_t HapticFeedbackConstantsKey() const { return m_hapticFeedbackConstantsKey; }
    const platform::NativeObjectPtr& GameView() const { return m_gameView; }

private:
    int32_t m_hapticFeedbackConstantsKey = 0;
    platform::NativeObjectPtr m_gameView;
};

} // namespace VTHaptics
