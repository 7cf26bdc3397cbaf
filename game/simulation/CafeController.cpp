/*
 * Turns on the bar object that matches the station count and turns off the other two, skipping
 * unset references.
 */
#include "game/simulation/CafeController.h"

#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

void CafeController::SetStationCount(int count)
{
    if (count < 3 || count > 5) return;
    if (bar3Machines) bar3Machines->SetActive(count == 3);
    if (bar4Machines) bar4Machines->SetActive(count == 4);
    if (bar5Machines) bar5Machines->SetActive(count == 5);
}

} // namespace Tazzaroll
