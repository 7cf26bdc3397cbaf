#pragma once

#include "core/variant/Variant.h"

#include <string>
#include <vector>

namespace testsupport
{

// The objects of a body of concatenated JSON objects, as the analytics upload posts them; a body
// that is anything else fails the test.
std::vector<VTCore::VariantTable> JsonObjects(const std::string& body);

} // namespace testsupport
