#include "devtools/console/KeyBindConsole.h"

#include "engine/input/Input.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll::DebugConsole
{

void KeyBindConsole::Update()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || !manager->money) return;
    // Both keys may go down in one frame; the balance may go below zero.
    if (engine::Input::GetKeyDown(engine::KeyCode::Plus)) manager->money->ApplyChange(CASH_STEP);
    if (engine::Input::GetKeyDown(engine::KeyCode::Minus)) manager->money->ApplyChange(-CASH_STEP);
}

} // namespace Tazzaroll::DebugConsole
