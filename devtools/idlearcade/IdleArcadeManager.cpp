/*
 * Loads the stored cash into the shared value on Awake and, on request, numbers the tiles.
 */
#include "devtools/idlearcade/IdleArcadeManager.h"

#include "devtools/idlearcade/Unlock_Tile.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

#include <string>

namespace Tundrabit::IdleArcadeTemplate
{

void IdleArcadeManager::Awake()
{
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // Without a stored amount the shared value keeps its current one.
    if (cashCollected && prefs.HasKey(KEY_CASH)) cashCollected->SetValue(prefs.GetInt(KEY_CASH));
}

void IdleArcadeManager::AddIdentifiersToAllBuySections()
{
    int index = 0;
    // Unlock_Tile builds its preference keys from ID, so a changed list order ties saved progress
    // to other tiles.
    for (Unlock_Tile* tile : engine::FindObjectsOfType<Unlock_Tile>(true))
        tile->ID = std::to_string(index++);
}

} // namespace Tundrabit::IdleArcadeTemplate
