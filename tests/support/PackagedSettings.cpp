/*
 * Reads the JSON source of the packaged cache and builds test copies of the resources around a
 * changed one. A settings document is swapped into the parsed cache, which is encoded to JSON
 * again, loaded into a server cache and written out as a compressed frame in the copied folder.
 */
#include "support/PackagedSettings.h"

#include "core/json/JsonSerializer.h"
#include "server/cache/ServerCache.h"
#include "server/documents/FrameworkObjectTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace testsupport
{
VTCore::Variant ShippedCache()
{
    std::ifstream in(std::string(TAZZAROLL_RESOURCES_DIR) + "/../tools/cache/initial_cache.json",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool parsed = false;
    VTCore::Variant cache = VTCore::JsonSerializer::JsonDecode(text, parsed);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one; the test goes on after the failure.
    EXPECT_TRUE(parsed && cache.IsTable()) << "the packaged cache's source does not read";
    return cache;
}

VTCore::Variant ShippedSettings()
{
    return ShippedCache()["cached_objects"]["settings"];
}

void PackageResourcesWithSettings(const VTCore::Variant& settings, const std::filesystem::path& folder)
{
    VTCore::Variant cache = ShippedCache();
    cache["cached_objects"]["settings"] = settings;
    PackageResourcesWithCache(cache, folder);
}

void PackageResourcesWithCache(const VTCore::Variant& cache, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    // Whatever the folder held is deleted first, so nothing from an earlier run mixes with the
    // fresh copy.
    fs::remove_all(folder);
    fs::copy(TAZZAROLL_RESOURCES_DIR, folder, fs::copy_options::recursive);
    const std::optional<std::string> text = VTCore::JsonSerializer::JsonEncode(cache);
    ASSERT_TRUE(text);
    VTServer::FrameworkObjectTypes::Register();
    VTServer::ServerCache built;
    ASSERT_TRUE(built.ReadInJsonCache(*text));
    const std::vector<std::uint8_t> frame = built.BuildCompressedFrame();
    std::ofstream out(folder / (std::string(VTServer::ServerCache::RESOURCE_SERIALIZED) + ".bytes"),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    ASSERT_TRUE(out.good());
}

} // namespace testsupport
