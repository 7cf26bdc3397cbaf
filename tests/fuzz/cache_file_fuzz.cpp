// libFuzzer target for the backend cache file: the frame (count and gzip) and the binary
// content inside it, each fed the input directly. Refusing is fine; crashing, reading out of
// bounds or claiming memory the bytes cannot hold is not.
#include "FuzzSupport.h"
#include "server/cache/CacheBinaryFormat.h"
#include "server/cache/CacheFrame.h"
#include "server/cache/ServerCache.h"
#include "server/documents/FrameworkObjectTypes.h"

#include <cstdint>
#include <span>

using namespace VTServer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    static const bool registered = []
    {
        FrameworkObjectTypes::Register();
        return true;
    }();
    (void)registered;
    static ServerCache cache;
    const std::span<const std::uint8_t> bytes(data, size);
    if (std::optional<std::vector<std::uint8_t>> content = CacheFrame::Read(bytes))
        (void)CacheBinaryFormat::Deserialize(*content, cache);
    (void)CacheBinaryFormat::Deserialize(bytes, cache);
    return 0;
}
