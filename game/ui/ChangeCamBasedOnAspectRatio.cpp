/*
 * Start picks the rig once, unless close-up capture is on. ChangeCam makes the choice itself and
 * skips that check, so a direct call overrides the capture cameras.
 */
#include "game/ui/ChangeCamBasedOnAspectRatio.h"

#include "engine/scene/GameObject.h"
#include "game/simulation/FootageSwitches.h"
#include "game/ui/AspectRatioDetector.h"

namespace Tazzaroll
{

void ChangeCamBasedOnAspectRatio::Start()
{
    // Close-up footage keeps the cameras the capture switches chose.
    const IFootageSwitches* creative = IFootageSwitches::Current();
    if (creative && creative->CloseUpCamera()) return;
    ChangeCam();
}

void ChangeCamBasedOnAspectRatio::ChangeCam()
{
    const AspectRatioDetector* detector = AspectRatioDetector::instance.Get();
    // A missing detector counts as the normal shape; a detector value other than Normal takes the
    // skinny rig.
    const bool normal = !detector || detector->currentAspectRatio == AspectRatioDetector::AspectRatio::Normal;
    if (camSkinny) camSkinny->SetActive(!normal);
    if (camNormal) camNormal->SetActive(normal);
}

} // namespace Tazzaroll
