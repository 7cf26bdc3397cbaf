#pragma once

#include <cstdint>

namespace VTHaptics
{

// The pulse kinds and burst directions of the haptics manager (HapticsManager::HapticType and
// ::HapticIntensityDir), apart from it so that widgets that reach haptics through the facade
// need not include the manager.
enum class HapticType : int32_t
{
    SELECTION = 0,
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
    NOTIFICATION = 4,
    SUCCESS = 5,
    WARNING = 6,
    FAIL = 7,
};

enum class HapticIntensityDir : int32_t
{
    Flat = 0,
    Ascending = 1,
    Descending = -1,
};

} // namespace VTHaptics
