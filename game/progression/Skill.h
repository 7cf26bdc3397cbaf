#pragma once

#include "engine/packages/shareddata/SharedEvent.h"

#include <cstdint>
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
    // Coffee coins for the next level.
    std::int32_t Price(std::int32_t pricePerLevel) const { return currentLevel * pricePerLevel; }
};

} // namespace Tazzaroll
