#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport
{

// The client side of the backend's signed request envelope, for tests that talk to the
// stand-in backend without the request queue: the same entries, request data text and
// signature the backend client sends.
struct BackendIdentity
{
    std::string installId = "test-install-id";
    std::string gameId = "tazzaroll";
    std::string gameEditionId = "android";
    std::string gameEditionVersion = "1.0.0.0";
    std::string resourceVariant;
    // Empty until the player exists; then every envelope names the player and is signed.
    std::string playerId;
    std::string creationKey;
};

class BackendEnvelope
{
public:
    // The request data text: {"args", "time", "uri"} in the backend JSON writer's form.
    static std::string RequestDataText(const VTCore::Variant& args, std::int64_t time, std::string_view uri);
    // The envelope of a request to uri (its address without query string).
    static VTCore::Variant Build(const BackendIdentity& identity, std::string_view uri,
                                 const VTCore::Variant& args, std::int64_t time, std::int64_t utcOffset = 0);
    // The envelope as a query string: escaped key, "=", escaped value text, joined by "&";
    // null values as "null", numbers as their decimal text.
    static std::string QueryString(const VTCore::Variant& envelope);
    // Percent-encoding of UTF-8 text for a query (everything but unreserved characters).
    static std::string Escape(std::string_view text);
};

} // namespace testsupport
