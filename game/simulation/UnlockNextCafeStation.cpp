/*
 * Plays the purchase effect for the next café's object, or switches it to its bought look and
 * marks the matching station button.
 */
#include "game/simulation/UnlockNextCafeStation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"

namespace Tazzaroll
{

void UnlockNextCafeStation::JustPurchased()
{
    if (ICafeEffects* effects = ICafeEffects::Current()) effects->SpawnTrackFX(transform()->position());
}

void UnlockNextCafeStation::SetAlreadyPurchased()
{
    if (lockedVersion) lockedVersion->SetActive(false);
    if (unlockedVersion) unlockedVersion->SetActive(true);
    // The object's own look is switched before this test, so it changes even without an interface
    // or manager.
    IGameUi* ui = IGameUi::Current();
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!ui || !manager) return;
    ui->SetStationButtonBought(manager->LevelStationCount);
}

} // namespace Tazzaroll
