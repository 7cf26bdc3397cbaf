#pragma once

#include <cstdint>
#include <string>

namespace Tazzaroll
{

// One of the player's permanent upgrades, a data asset whose name is its storage key. Its value
// at the current level is baseValue + amountAddedPerLevel * (currentLevel - 1).
class Skill
{
public:
    std::int32_t currentLevel = 1;
    float baseValue = 0.0f;
    float amountAddedPerLevel = 0.0f;
    float numberToPadValueForVisuals = 0.0f;
    // 0 means no cap.
    float maxValue = 0.0f;
    std::string prefix;
    std::string suffix;
};

} // namespace Tazzaroll
