#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace testsupport
{

// What the scripted player does with the brew ladder, the sleeve shop and the settings window:
// it opens the brew ladder once its button shows a reward and claims every claimable reward, buys
// the cheapest sleeve a quarter of its cash pays for, and now and then looks at the settings and
// closes them again. `action` counts the player's actions. None when nothing of these is to do.
std::optional<engine::Vector2> LadderAndSleevesAction(int action);

} // namespace testsupport
