#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll::FTUEStepParts
{

// What both groups of the café's steps do to the screen.
// The in-game manager's controls on or off; nothing without a manager.
void SetControls(bool on);
// Shows or hides an object; nothing without one.
void Show(engine::GameObject* object, bool shown);

} // namespace Tazzaroll::FTUEStepParts
