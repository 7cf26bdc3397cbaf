// The in-game manager's side of the boosters: shop boosts and permanent purchases.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/AutoCupPurchaseGlobal.h"
#include "game/progression/BoosterSupport.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/LoopSpeedRVGlobal.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"

namespace Tazzaroll
{

// Starts the booster on every button the search returns, so three buttons get three StartBooster
// calls and an empty result does nothing.
void GameManagerInGame::ApplyTempAutoCupsBoost()
{
    for (AutoCupPurchase* button : engine::FindObjectsOfType<AutoCupPurchase>(true))
        button->StartBooster();
}

void GameManagerInGame::ApplyTempFastBeltBoost()
{
    for (LoopSpeedRV* button : engine::FindObjectsOfType<LoopSpeedRV>(true))
        button->StartSpeedBooster();
}

// Routes a permanent purchase by scope. When BoosterGlobal is false for this kind, only the
// interface hears of it and no button is touched. Otherwise the one global button of the matching
// kind is switched on: auto cups for true, loop speed for false. A missing interface or button is
// skipped silently.
void GameManagerInGame::OnPermanentBoosterBought(bool autoCups)
{
    if (!Boosters::BoosterGlobal(autoCups))
    {
        if (IGameUi* ui = IGameUi::Current()) ui->OnLocalPermanentUpgradesUnlocked();
        return;
    }
    if (autoCups)
    {
        if (auto* button = engine::FindObjectOfType<AutoCupPurchaseGlobal>(true))
            button->EnablePermanentAutoCupsNoVisibility();
    }
    else if (auto* button = engine::FindObjectOfType<LoopSpeedRVGlobal>(true))
        button->EnablePermanentSpeedBoostNoVisibility();
}

} // namespace Tazzaroll
