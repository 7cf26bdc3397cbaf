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

// The sleeve shop: its HUD button with the affordability badge, and the window of one button per
// sleeve of the packaged list, on a canvas of its own above the HUD.
void BuildCafeSleeveShop(engine::GameObject& root, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
