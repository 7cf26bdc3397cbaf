#include "game/simulation/UnlockNextCafeStation.h"

#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

void UnlockNextCafeStation::SetAlreadyPurchased()
{
    if (lockedVersion) lockedVersion->SetActive(false);
    if (unlockedVersion) unlockedVersion->SetActive(true);
}

} // namespace Tazzaroll
