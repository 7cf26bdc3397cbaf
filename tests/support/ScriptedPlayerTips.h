#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace testsupport
{

// The player's part at the tip meter: it opens the tip screen once the meter's button lights up,
// spins the wheel once, watches the re-spin video when an ad pass pays for it and otherwise
// declines the offer. The press it wants now, if any.
std::optional<engine::Vector2> TipScreenAction();

} // namespace testsupport
