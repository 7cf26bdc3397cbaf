/*
 * Switches between two camera objects by the detected screen shape, once at start, unless close-up
 * capture is on.
 */
#include "game/simulation/ChangeCamBasedOnAspectRatio.h"

#include "engine/scene/GameObject.h"
#include "game/capture/CreativeManager.h"
#include "game/ui/AspectRatioDetector.h"

namespace Tazzaroll
{

void ChangeCamBasedOnAspectRatio::Start()
{
    // Close-up footage keeps the cameras the capture switches chose.
    const DebugConsole::CreativeManager* creative = DebugConsole::CreativeManager::instance.Get();
    if (creative && creative->closeUpCamera) return;
    ChangeCam();
}

void ChangeCamBasedOnAspectRatio::ChangeCam()
{
    const AspectRatioDetector* detector = AspectRatioDetector::instance.Get();
    // Without a detector the screen counts as normal, so exactly one of the two cameras is
    // switched on in either case.
    const bool normal = !detector || detector->currentAspectRatio == AspectRatioDetector::AspectRatio::Normal;
    if (camSkinny) camSkinny->SetActive(!normal);
    if (camNormal) camNormal->SetActive(normal);
}

} // namespace Tazzaroll
