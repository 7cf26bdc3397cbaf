#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tazzaroll
{

// The brew ladder's authored values: the experience a level asks for and a recipe gives, and the
// panel's scroll tuning.
struct BrewLadderValues
{
    static constexpr const char* PATH = "Cafe/BrewLadder";

    int baseXPToPassLevel = 0;
    int amountXPToAddPerLevel = 0;
    int amountXPToAddPerCup = 1;
    float scrollTargetOffset = 0.f;
    float scrollDuration = 1.f;

    // Null with the reason in `error` when the text is not such a document, or when its target
    // would not stay positive (the level-up test divides by it).
    static std::optional<BrewLadderValues> Parse(std::string_view json, std::string& error);
    // The packaged document.
    static std::optional<BrewLadderValues> Load(std::string& error);
};

} // namespace Tazzaroll
