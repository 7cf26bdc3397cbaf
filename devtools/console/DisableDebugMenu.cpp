/*
 * Turns its own game object off when the engine calls Start.
 */
#include "devtools/console/DisableDebugMenu.h"

#include "engine/scene/GameObject.h"

namespace Tazzaroll::DebugConsole
{

void DisableDebugMenu::Start()
{
    gameObject()->SetActive(false);
}

} // namespace Tazzaroll::DebugConsole
