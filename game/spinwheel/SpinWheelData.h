#pragma once

#include "game/spinwheel/SpinWheelManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tazzaroll
{

// The tip wheel's authored slices and speeds (resources/Cafe/SpinWheel.json).
struct SpinWheelData
{
    static constexpr const char* PATH = "Cafe/SpinWheel";

    float spinSpeed = 0.f;
    float minSpinSpeed = 0.f;
    std::vector<SpinWheelManager::SpinItem> items;

    // The packaged data; none, with the reason in `error`, when it is missing or malformed.
    static std::optional<SpinWheelData> Load(std::string& error);
    static std::optional<SpinWheelData> Parse(std::string_view json, std::string& error);
};

} // namespace Tazzaroll
