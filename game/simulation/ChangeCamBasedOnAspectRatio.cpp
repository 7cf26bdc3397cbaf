#include "game/simulation/ChangeCamBasedOnAspectRatio.h"

#include "engine/scene/GameObject.h"
#include "game/ui/SceneGlue.h"

namespace Tazzaroll
{

void ChangeCamBasedOnAspectRatio::Start()
{
    // The capture tools that can keep a close-up camera are not part of this build.
    ChangeCam();
}

void ChangeCamBasedOnAspectRatio::ChangeCam()
{
    const AspectRatioDetector* detector = AspectRatioDetector::instance.Get();
    const bool normal = !detector || detector->currentAspectRatio == AspectRatioDetector::AspectRatio::Normal;
    if (camSkinny) camSkinny->SetActive(!normal);
    if (camNormal) camNormal->SetActive(normal);
}

} // namespace Tazzaroll
