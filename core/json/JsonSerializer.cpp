#include "core/json/JsonSerializer.h"

#include "core/json/JsonCore.h"

namespace VTCore
{

namespace
{
constexpr JsonCore::Policy POLICY{
    .maxDepth = JsonSerializer::MAX_DEPTH,
    .maxInputSize = JsonSerializer::MAX_INPUT_SIZE,
    .numbers = JsonCore::NumberTyping::FloatMarks,
    .nonFiniteNumbers = true,
    .negativeZeroSign = true,
    .memberNameAnyOpener = false,
    .lenientSurrogateEscape = false,
    .badEscapeGivesEmptyString = false,
};
static_assert(JsonSerializer::BUILDER_CAPACITY == JsonCore::BUILDER_CAPACITY);
} // namespace

std::optional<std::string> JsonSerializer::JsonEncode(const Variant& value, bool isPretty)
{
    return JsonCore::Encode(value, POLICY, isPretty);
}

Variant JsonSerializer::JsonDecode(std::string_view json)
{
    bool success = false;
    return JsonDecode(json, success);
}

Variant JsonSerializer::JsonDecode(std::string_view json, bool& success)
{
    return JsonCore::Decode(json, POLICY, success);
}

Variant JsonSerializer::JsonDecode(std::span<const std::uint8_t> json)
{
    if (json.size() > MAX_INPUT_SIZE) return Variant();
    return JsonDecode(JsonCore::AsciiText(json));
}

} // namespace VTCore
