// Builds the packaged initial backend cache ("Configs/orvex_cache_serialized") from the JSON
// form of a cache: the same compressed frame and encoding the game writes to its cache files.
//
//     tazzaroll_cache_builder tools/cache/initial_cache.json resources/Configs/orvex_cache_serialized.bytes

#include "server/cache/ServerCache.h"
#include "server/documents/FrameworkObjectTypes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage; 1 means that reading, parsing or writing failed.
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <cache.json> <output>\n", argv[0]);
        return 2;
    }
    // Binary mode keeps the bytes as they are on platforms that translate line endings; the output
    // below needs the same.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    VTServer::FrameworkObjectTypes::Register();
    VTServer::ServerCache cache;
    if (!cache.ReadInJsonCache(text))
    {
        std::fprintf(stderr, "%s is not a JSON object\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> frame = cache.BuildCompressedFrame();

    // The frame goes to a neighbouring file first, "a.bytes.tmp" for "a.bytes", so a failed write
    // leaves an existing output untouched.
    const std::string pending = std::string(argv[2]) + ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before it is
        // renamed.
        std::ofstream out(pending, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
        if (!out)
        {
            std::fprintf(stderr, "cannot write %s\n", pending.c_str());
            return 1;
        }
    }
    // Only now does the output name change hands; if this fails, the temporary file stays behind.
    if (std::rename(pending.c_str(), argv[2]) != 0)
    {
        std::fprintf(stderr, "cannot replace %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu objects, %zu bytes\n", argv[2], cache.CachedObjects().Size(), frame.size());
    return 0;
}
