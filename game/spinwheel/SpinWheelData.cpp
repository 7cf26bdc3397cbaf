/*
 * Turns the wheel's JSON into checked slices and speeds, or into no result plus a text saying what
 * was wrong. Load fetches the packaged text and hands it to Parse, which accepts JSON text from
 * elsewhere too. Parse stops at the first bad entry and returns nothing, so a caller never
 * receives a half-filled wheel.
 */
#include "game/spinwheel/SpinWheelData.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"

#include <limits>

namespace Tazzaroll
{

namespace
{
using VTCore::Variant;

// Gives nothing for a missing value, one TryGetInteger rejects, or one outside 32 bits: 3000000000
// is refused here, before the cast could change it into a different number.
std::optional<std::int32_t> WholeNumber(const Variant* value)
{
    if (!value) return std::nullopt;
    const auto number = value->TryGetInteger();
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

std::optional<float> Speed(const Variant& doc, const char* key, std::string& error)
{
    const Variant* value = doc.Find(key);
    const auto number = value ? value->TryGetNumber() : std::nullopt;
    // The negated comparison also rejects NaN, which a plain test for 0 or less would let through.
    if (!number || !(*number > 0.0))
    {
        error = std::string(SpinWheelData::PATH) + "." + key + " must be a number above 0";
        return std::nullopt;
    }
    return static_cast<float>(*number);
}
} // namespace

std::optional<SpinWheelData> SpinWheelData::Load(std::string& error)
{
    const auto text = engine::Resources::LoadText(PATH);
    if (!text)
    {
        error = std::string(PATH) + " is missing";
        return std::nullopt;
    }
    return Parse(*text, error);
}

std::optional<SpinWheelData> SpinWheelData::Parse(std::string_view json, std::string& error)
{
    bool success = false;
    const Variant doc = VTCore::JsonSerializer::JsonDecode(json, success);
    if (!success || !doc.IsTable())
    {
        error = std::string(PATH) + " is not a JSON object";
        return std::nullopt;
    }
    SpinWheelData data;
    const auto spin = Speed(doc, "spinSpeed", error);
    // The second speed is read only when the first is good, so error keeps the message about
    // spinSpeed if that one fails.
    const auto slowest = spin ? Speed(doc, "minSpinSpeed", error) : std::nullopt;
    if (!slowest) return std::nullopt;
    data.spinSpeed = *spin;
    data.minSpinSpeed = *slowest;
    const Variant* slices = doc.Find("slices");
    if (!slices || !slices->IsList())
    {
        error = std::string(PATH) + ".slices must be a list";
        return std::nullopt;
    }
    // An empty list passes and gives no items; the minimum number of slices is enforced by
    // SpinWheelManager::Spin.
    for (std::size_t i = 0; i < slices->Size(); ++i)
    {
        const Variant& slice = (*slices)[i];
        const std::string at = std::string(PATH) + ".slices[" + std::to_string(i) + "]";
        const Variant* label = slice.Find("label");
        const auto prize = WholeNumber(slice.Find("moneyAdded"));
        const auto chance = WholeNumber(slice.Find("chance"));
        if (!label || !label->IsString() || !prize || *prize < 0 || !chance || *chance < 0)
        {
            error = at + " needs a label, a whole prize and a chance of 0 or more";
            return std::nullopt;
        }
        SpinWheelManager::SpinItem item;
        item.text = std::string(label->AsString());
        item.moneyAdded = *prize;
        item.chance = *chance;
        data.items.push_back(std::move(item));
    }
    return data;
}

} // namespace Tazzaroll
