#pragma once

namespace engine
{
class Transform;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The HUD's upgrade area: a tab strip over the station upgrade lines of `content` (income and
// cup speed, for cash) and the machine-upgrade panel with its bars, station progress and cup-spawn
// line. The central interface controller holds the tabs and the machine panel and shows the area
// as its scrollable panel.
void BuildUpgradePanels(engine::Transform* hud, Tazzaroll::UIManager& ui,
                        const Tazzaroll::CafeContent* content);

} // namespace tazzaroll::app
