#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The meta windows on a canvas of their own above the HUD, hidden at the start: the quest screen
// and the brew-ladder window (empty panels with their close controls, filled by the quest and
// brew-ladder builders through the windows part's `questScreenPanel` and `brewLadderWindowPanel`), the
// station bars' quest buttons, and the café map and the van of the packaged data.
void BuildCafeWindows(engine::GameObject& root, Tazzaroll::UIManager& ui,
                      const Tazzaroll::CafeContent* content);

// Puts every window and pop-up of the café in the window order: shown, each lies above the HUD and
// the windows shown before it, and the back key presses its close control. Run once the whole
// interface is built.
void OrderCafeWindows(Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
