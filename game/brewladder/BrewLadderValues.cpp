/*
 * Reads the ladder's tuning from a packaged JSON text into a value struct. Load fetches the text
 * and hands it to Parse, which decodes it, checks the fields in turn through two small readers and
 * builds the struct at the end. A failure at any step gives an empty result and one message in
 * `error`, starting with the document's path.
 */
#include "game/brewladder/BrewLadderValues.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <limits>

namespace Tazzaroll
{

namespace
{
// A whole number of at least `least`, or none with the reason in `error`.
std::optional<int> WholeNumber(const VTCore::Variant& doc, const char* key, int least, std::string& error)
{
    const VTCore::Variant* value = doc.Find(key);
    const auto number = value ? value->TryGetNumber() : std::nullopt;
    // Infinity equals its own floor, so the upper bound is what turns it away; 2.5 fails against
    // its floor of 2, and NaN fails because it equals nothing. The bounds also keep the cast to
    // int in range.
    if (!number || *number != std::floor(*number) || *number < least ||
        *number > std::numeric_limits<int>::max())
    {
        error = std::string(BrewLadderValues::PATH) + ": \"" + key + "\" is not a whole number from " +
                std::to_string(least);
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<float> Number(const VTCore::Variant& doc, const char* key, std::string& error)
{
    const VTCore::Variant* value = doc.Find(key);
    const auto number = value ? value->TryGetNumber() : std::nullopt;
    if (!number || !std::isfinite(*number))
    {
        error = std::string(BrewLadderValues::PATH) + ": \"" + key + "\" is not a number";
        return std::nullopt;
    }
    return static_cast<float>(*number);
}
} // namespace

std::optional<BrewLadderValues> BrewLadderValues::Parse(std::string_view json, std::string& error)
{
    bool success = false;
    const VTCore::Variant doc = VTCore::JsonSerializer::JsonDecode(json, success);
    if (!success || !doc.IsTable())
    {
        error = std::string(PATH) + ": not a JSON object";
        return std::nullopt;
    }
    // Each read runs only when the one before it gave a value, so `error` keeps the first failure
    // and an empty `duration` stands for a failure in any of the five.
    const auto base = WholeNumber(doc, "baseXPToPassLevel", 1, error);
    const auto perLevel = base ? WholeNumber(doc, "amountXPToAddPerLevel", 0, error) : std::nullopt;
    const auto perCup = perLevel ? WholeNumber(doc, "amountXPToAddPerCup", 1, error) : std::nullopt;
    const auto offset = perCup ? Number(doc, "scrollTargetOffset", error) : std::nullopt;
    const auto duration = offset ? Number(doc, "scrollDuration", error) : std::nullopt;
    if (!duration) return std::nullopt;
    // A duration of exactly 0 is accepted.
    if (*duration < 0)
    {
        error = std::string(PATH) + ": \"scrollDuration\" is below 0";
        return std::nullopt;
    }
    return BrewLadderValues{*base, *perLevel, *perCup, *offset, *duration};
}

std::optional<BrewLadderValues> BrewLadderValues::Load(std::string& error)
{
    const auto text = engine::Resources::LoadText(PATH);
    if (!text)
    {
        error = std::string(PATH) + ": missing";
        return std::nullopt;
    }
    return Parse(*text, error);
}

} // namespace Tazzaroll
