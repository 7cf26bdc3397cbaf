#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The café's interface: the event system, the HUD with its balances, station name, bars and
// station pages (purchase, upgrade and map screens with their cash buttons), the arrows to an
// affordable station and the reward pop-up, all held by the central interface controller. Its
// pages cover every page the cafés of `content` can have. The in-game manager must exist.
void BuildCafeInterface(engine::GameObject& root, const Tazzaroll::CafeContent* content);

} // namespace tazzaroll::app
