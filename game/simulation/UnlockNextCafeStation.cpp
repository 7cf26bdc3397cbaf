#include "game/simulation/UnlockNextCafeStation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

void UnlockNextCafeStation::JustPurchased()
{
    if (ParticleManager* effects = ParticleManager::instance.Get())
        effects->SpawnTrackFX(transform()->position());
}

void UnlockNextCafeStation::SetAlreadyPurchased()
{
    if (lockedVersion) lockedVersion->SetActive(false);
    if (unlockedVersion) unlockedVersion->SetActive(true);
    const UIManager* ui = UIManager::instance.Get();
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!ui || !manager) return;
    const int page = manager->LevelStationCount;
    if (page < static_cast<int>(ui->trackUnlockPurchaseControllers.size()))
        if (CheckPurchase* button = ui->trackUnlockPurchaseControllers[page].Get())
            button->alreadyPurchased = true;
}

} // namespace Tazzaroll
