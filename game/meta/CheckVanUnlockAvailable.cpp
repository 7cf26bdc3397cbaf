/*
 * Switches the notification object on when the van controller reports an available option,
 * checking each time the component is enabled.
 */
#include "game/meta/CheckVanUnlockAvailable.h"

#include "engine/scene/GameObject.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void CheckVanUnlockAvailable::OnEnable()
{
    Check();
}

void CheckVanUnlockAvailable::Check()
{
    // Without a game manager the dot keeps its present state; without a van controller it is
    // hidden.
    if (!GameManagerInGame::instance) return;
    VanDecorationMetaController* van = VanDecorationMetaController::instance.Get();
    if (noti) noti->SetActive(van && van->GetOptionAvailable());
}

} // namespace Tazzaroll
