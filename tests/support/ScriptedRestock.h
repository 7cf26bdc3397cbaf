#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace Tazzaroll
{
class GameManagerInGame;
class UIManager;
} // namespace Tazzaroll

namespace testsupport
{

// The scripted player's answer to the restock menus: it claims the free restock, pays a paid or
// low-stock offer whose price the cash covers and declines it otherwise; while the cup-counter
// tutorial step is up it taps the counter of the station in view, which opens the free restock.
std::optional<engine::Vector2> RestockAction(const Tazzaroll::UIManager& ui,
                                             const Tazzaroll::GameManagerInGame& manager);

} // namespace testsupport
