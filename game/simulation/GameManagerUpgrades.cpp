// The in-game manager's refresh of the station upgrade lines, apart from the rest of the manager
// because the lines' namespace shares its name with the manager's interface helper.
#include "engine/core/Engine.h"
#include "game/progression/UpgradeButton.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void GameManagerInGame::UpdateAllPricesForUpgrades()
{
    for (UI::Upgrades::UpgradeButton* line : engine::FindObjectsOfType<UI::Upgrades::UpgradeButton>(true))
        line->SetUpgradeButtonData();
}

} // namespace Tazzaroll
