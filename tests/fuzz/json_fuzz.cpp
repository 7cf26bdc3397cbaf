// libFuzzer target for the JSON reader. Beyond not crashing, it checks that whatever reads
// successfully is written, that the written text reads back, and that a second write of that
// value is a fixed point (the first write may round numbers or replace malformed UTF-8).
#include "FuzzSupport.h"
#include "core/json/JsonSerializer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using VTCore::JsonSerializer;
using VTCore::Variant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool success = false;
    const Variant value = JsonSerializer::JsonDecode(text, success);
    JsonSerializer::JsonDecode(std::span<const std::uint8_t>(data, size));
    if (!success) return 0;

    for (bool pretty : {false, true})
    {
        const std::optional<std::string> written = JsonSerializer::JsonEncode(value, pretty);
        if (!written) std::abort(); // everything the reader accepts is writable
        bool again = false;
        const Variant reread = JsonSerializer::JsonDecode(*written, again);
        if (!again) std::abort();
        const std::optional<std::string> rewritten = JsonSerializer::JsonEncode(reread, pretty);
        bool third = false;
        const Variant fixed = JsonSerializer::JsonDecode(*rewritten, third);
        if (!third || JsonSerializer::JsonEncode(fixed, pretty) != rewritten) std::abort();
    }
    return 0;
}
