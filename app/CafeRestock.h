#pragma once

namespace Tazzaroll
{
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The restock menus over the HUD: the paid one a cup counter opens, the low-stock offer and the
// free first restock, each with its dish icons.
void BuildCafeRestock(Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
