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

// The quests with their screen's pages and rows, the watcher of spent cash, the offline-earnings
// window and the loyalty card with its five day cups, from the packaged progression data; the
// windows lie on a canvas of their own above the HUD, below the reward pop-up that pays them.
void BuildCafeQuests(engine::GameObject& root, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
