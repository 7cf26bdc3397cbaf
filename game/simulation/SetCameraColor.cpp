/*
 * Switches the backdrop between three skyboxes, which go through one helper, and a flat colour
 * drawn by the camera.
 */
#include "game/simulation/SetCameraColor.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderSettings.h"

namespace Tazzaroll
{

void SetCameraColor::Sky(const std::shared_ptr<engine::Material>& sky)
{
    if (cam) cam->SetClearFlags(engine::CameraClearFlags::Skybox);
    // The skybox is a render setting, not the camera's, so it changes even without cam.
    engine::RenderSettings::SetSkybox(sky);
}

void SetCameraColor::SetCheapColor()
{
    Sky(cheapSkybox);
}

void SetCameraColor::SetExpensiveColor()
{
    Sky(expensiveSkyBox);
}

void SetCameraColor::SetRVColor()
{
    Sky(rvSkybox);
}

void SetCameraColor::SetInvisibleColor()
{
    if (!cam) return;
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(invisibleColor);
}

} // namespace Tazzaroll
