/*
 * Binds the client's JSON calls to the shared JsonCore reader and writer under one fixed policy.
 */
#include "server/json/JSON.h"

#include "core/json/JsonCore.h"

namespace VTServer
{

using VTCore::Variant;

namespace
{
namespace JsonCore = VTCore::JsonCore;

constexpr JsonCore::Policy POLICY{
    .maxDepth = JSON::MAX_DEPTH,
    .maxInputSize = 0,
    .numbers = JsonCore::NumberTyping::BySpelling,
    .nonFiniteNumbers = false,
    .negativeZeroSign = false,
    .memberNameAnyOpener = true,
    .lenientSurrogateEscape = true,
    .badEscapeGivesEmptyString = true,
};
// Stops the build if the header's constant and the core's drift apart.
static_assert(JSON::BUILDER_CAPACITY == JsonCore::BUILDER_CAPACITY);
} // namespace

Variant JSON::JsonDecode(std::string_view json)
{
    // The flag is dropped, so a failed object and a literal null look alike here.
    bool success = true;
    return JsonDecode(json, success);
}

Variant JSON::JsonDecode(std::string_view json, bool& success)
{
    return JsonCore::Decode(json, POLICY, success);
}

Variant JSON::JsonDecode(std::span<const std::uint8_t> json)
{
    // A temporary from AsciiText lives until the decode returns, so the view stays valid.
    return JsonDecode(std::string_view(JsonCore::AsciiText(json)));
}

std::optional<std::string> JSON::JsonEncode(const Variant& json)
{
    return JsonCore::Encode(json, POLICY, false);
}

} // namespace VTServer
