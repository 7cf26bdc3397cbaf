#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The rewarded-video manager and what it pays: each station bar's auto-cups, belt-speed and
// golden-cup buttons, the HUD's global boosters and earnings booster, the VIP tab and screen, and
// the shop's three video offers. Each booster's countdown ticks on an object of its own.
void BuildCafeBoosters(engine::GameObject& root, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
