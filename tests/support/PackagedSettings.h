#pragma once

#include "core/variant/Variant.h"

#include <filesystem>

namespace testsupport
{

// The source of the packaged backend cache (tools/cache/initial_cache.json), as a table: its
// "cached_objects" by object id.
VTCore::Variant ShippedCache();
// The settings document the game ships with: the cache's "settings" object.
VTCore::Variant ShippedSettings();

// A copy of the packaged resources in `folder` whose backend cache carries `settings` in place
// of the shipped settings document, built as the cache tool builds the shipped one: the
// resources of a launch packaged with other settings.
void PackageResourcesWithSettings(const VTCore::Variant& settings, const std::filesystem::path& folder);
// The same with `cache` as the whole packaged cache.
void PackageResourcesWithCache(const VTCore::Variant& cache, const std::filesystem::path& folder);

} // namespace testsupport
