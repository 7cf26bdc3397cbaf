// libFuzzer target for the backend's JSON reader: whatever it reads is written, and what it
// writes reads back to a value that writes the same text again.
#include "FuzzSupport.h"
#include "server/json/JSON.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

using VTServer::JSON;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool success = false;
    const VTCore::Variant value = JSON::JsonDecode(text, success);
    JSON::JsonDecode(std::span<const std::uint8_t>(data, size));
    if (!success) return 0;
    const std::optional<std::string> written = JSON::JsonEncode(value);
    if (!written) return 0; // a value the writer refuses (a non-finite number) is refused whole
    bool again = false;
    const VTCore::Variant reread = JSON::JsonDecode(*written, again);
    if (!again) std::abort();
    const std::optional<std::string> rewritten = JSON::JsonEncode(reread);
    bool third = false;
    const VTCore::Variant fixed = JSON::JsonDecode(rewritten.value(), third);
    if (!third || JSON::JsonEncode(fixed) != rewritten) std::abort();
    return 0;
}
