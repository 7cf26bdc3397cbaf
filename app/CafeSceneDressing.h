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

// The interface's finishing pieces, placed once the HUD and the windows stand: the click of every
// control, the corner buttons' container, the enough-cash notices pulsing with their master, the
// two upgrade badges, the golden flavour text, the café-coloured station name and the van camera's
// backgrounds.
void DressCafeInterface(engine::GameObject& root, Tazzaroll::UIManager& ui);

// The station template's finishing pieces: the sale blast, the spawners' upgrade confetti, the
// machines' purchase confetti, the camera rigs by screen shape, customers out of step, the golden
// dishes' flavour text, the sprinkles' colours and the blender's shake.
void DressStation(engine::GameObject& station);

} // namespace tazzaroll::app
