/*
 * Projects the hub onto the screen each frame and chooses between showing and hiding the pointer.
 * Show turns the arrow and clamps the pointer inside a margin every time, while arrowEnabled
 * limits the switching of images to the frames where the state changes. Hide is also run when the
 * component is disabled, so both paths share that flag.
 */
#include "devtools/idlearcade/BackToHubPointer.h"

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Tundrabit::IdleArcadeTemplate
{

engine::Vector3 BackToHubPointer::WorldToScreenPointProjected(const engine::Camera& camera,
                                                              engine::Vector3 worldPosition)
{
    const engine::Vector3 forward = camera.transform()->forward();
    const float d = engine::Vector3::Dot(forward, worldPosition - camera.transform()->position());
    // The push is slightly longer than the distance behind the camera: at d = -10 the point moves
    // 10.1 along forward and ends 0.1 in front.
    if (d <= 0.f) worldPosition += forward * (std::abs(d) * BEHIND_PUSH);
    return camera.WorldToScreenPoint(worldPosition);
}

float BackToHubPointer::GetAngleFromVectorFloat(const engine::Vector3& direction)
{
    float angle = std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg;
    // atan2 gives -180 to 180 degrees; negative results are moved up a turn, so -90 becomes 270.
    if (angle < 0.f) angle += 360.f;
    return angle;
}

void BackToHubPointer::Start()
{
    if (!getTargetByName) return;
    // If no object has the name, targetPosition keeps what it was set to.
    if (engine::GameObject* target = engine::GameObject::Find(targetName))
        targetPosition = target->transform();
}

void BackToHubPointer::Update()
{
    const engine::Camera* camera = engine::Camera::main();
    const engine::Transform* target = targetPosition.Get();
    if (!camera || !target) return;
    const engine::Vector3 screen = WorldToScreenPointProjected(*camera, target->position());
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The margin counts as off screen: at a width of 1920, x must lie strictly between 100 and
    // 1820.
    const bool onScreen =
        screen.x > MARGIN && screen.x < width - MARGIN && screen.y > MARGIN && screen.y < height - MARGIN;
    // Being in the hub area hides the pointer even with the hub off screen, unless
    // doesntMatterIfInHub is set. Without an inHubArea value only the screen test counts.
    if (onScreen || (inHubArea && inHubArea->Value() && !doesntMatterIfInHub))
        Hide();
    else
        Show(*camera, screen);
}

void BackToHubPointer::Show(const engine::Camera& camera, const engine::Vector3& screenPoint)
{
    // The angle comes from the world x and y of this offset; its z plays no part.
    const engine::Vector3 offset = targetPosition->position() - camera.transform()->position();
    if (engine::RectTransform* a = arrow.Get())
        a->transform()->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, GetAngleFromVectorFloat(offset)));
    if (engine::RectTransform* pointer = pointerRectTransform.Get())
    {
        engine::Transform* t = pointer->transform();
        t->gameObject()->SetActive(true);
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        // A hub projected at x = 2500 on a 1920 wide screen puts the pointer at 1820.
        t->SetPosition(engine::Vector3(std::clamp(screenPoint.x, MARGIN, width - MARGIN),
                                       std::clamp(screenPoint.y, MARGIN, height - MARGIN), 0.f));
        // The position above is set in world space, so the local z is reset afterwards to keep the
        // pointer in its parent's plane.
        engine::Vector3 local = t->localPosition();
        local.z = 0.f;
        t->SetLocalPosition(local);
    }
    // The flag starts as true, so the images are taken to be visible until the first Hide.
    if (arrowEnabled) return;
    arrowEnabled = true;
    if (engine::Image* image = arrowImage.Get()) image->SetEnabled(true);
    if (engine::Image* image = homeImage.Get()) image->SetEnabled(true);
    // These are switched by their whole game object, children included, unlike the two images
    // above.
    for (auto& ref : additionalImagesToDisable)
        if (engine::Image* image = ref.Get()) image->gameObject()->SetActive(true);
}

void BackToHubPointer::Hide()
{
    if (!arrowEnabled) return;
    arrowEnabled = false;
    if (engine::Image* image = arrowImage.Get()) image->SetEnabled(false);
    if (engine::Image* image = homeImage.Get()) image->SetEnabled(false);
    for (auto& ref : additionalImagesToDisable)
        if (engine::Image* image = ref.Get()) image->gameObject()->SetActive(false);
}

void BackToHubPointer::OnDisable()
{
    Hide();
}

} // namespace Tundrabit::IdleArcadeTemplate
