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

// The brew ladder: its controller with the packaged experience values, the HUD button, and the
// panel of ten reward rows inside the interface's brew-ladder window (whose close control closes
// through the panel).
void BuildCafeBrewLadder(engine::GameObject& root, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
