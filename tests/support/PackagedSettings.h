#pragma once

#include "core/variant/Variant.h"

#include <filesystem>

namespace testsupport
{

// The settings document the game ships with: the "settings" object of the packaged backend
// cache's source (tools/cache/initial_cache.json), as a table.
VTCore::Variant ShippedSettings();

// A copy of the packaged resources in `folder` whose backend cache carries `settings` in place
// of the shipped settings document, built as the cache tool builds the shipped one: the
// resources of a launch packaged with other settings.
void PackageResourcesWithSettings(const VTCore::Variant& settings, const std::filesystem::path& folder);

} // namespace testsupport
