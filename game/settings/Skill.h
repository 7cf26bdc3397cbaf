#pragma once

#include "engine/packages/shareddata/SharedEvent.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Tazzaroll
{

// One of the player's permanent upgrades, a data asset whose name is its storage key. Its value
// at the current level is baseValue + amountAddedPerLevel * (currentLevel - 1).
class Skill
{
public:
    // The asset's name: the skill's identity and the key of its level in the preference store.
    std::string name;
    std::int32_t currentLevel = 1;
    float baseValue = 0.0f;
    float amountAddedPerLevel = 0.0f;
    float numberToPadValueForVisuals = 0.0f;
    // 0 means no cap.
    float maxValue = 0.0f;
    // Raised after every level-up; may be empty.
    std::shared_ptr<engine::SharedEvent<>> eventToFireOnUpgrade;
    std::string prefix;
    std::string suffix;

    float Value() const { return baseValue + amountAddedPerLevel * static_cast<float>(currentLevel - 1); }
    float ShownCurrentValue() const { return Value() + numberToPadValueForVisuals; }
    float ShownNextValue() const
    {
        return baseValue + amountAddedPerLevel * static_cast<float>(currentLevel) +
               numberToPadValueForVisuals;
    }
    // Coffee coins for the next level; the largest count there is, past what an int holds.
    std::int32_t Price(std::int32_t pricePerLevel) const
    {
        const std::int64_t price = static_cast<std::int64_t>(currentLevel) * pricePerLevel;
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int32_t>::max()));
    }
    // The highest level the game can count on from: its value still moves by whole levels in
    // single precision (2^24), and the next level's price fits an int. A stored level above it,
    // or below 1, is refused.
    static std::int32_t HighestLevel(std::int32_t pricePerLevel)
    {
        constexpr std::int32_t WHOLE_FLOAT_LEVELS = 1 << 24;
        return std::min(WHOLE_FLOAT_LEVELS,
                        std::numeric_limits<std::int32_t>::max() / std::max<std::int32_t>(pricePerLevel, 1) -
                            1);
    }
};

} // namespace Tazzaroll
