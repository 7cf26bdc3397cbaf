#include "game/ui/SpriteButton.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

void SpriteButton::Update()
{
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Only the nearest hit among all colliders presses, and it can be this button's only where
    // the ray meets one of its own colliders; the scene-wide cast is left to the buttons it does.
    bool meetsOwnCollider = false;
    for (const engine::Collider* own : gameObject()->GetComponents<engine::Collider>())
    {
        engine::RaycastHit ownHit;
        if (own->Raycast(ray, ownHit, engine::Mathf::Infinity))
        {
            meetsOwnCollider = true;
            break;
        }
    }
    if (!meetsOwnCollider) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return;
    // Every button casts the same ray; only the one it hits answers.
    if (hit.collider && hit.collider->gameObject() == gameObject()) ButtonPressed();
}

void SpriteButton::ButtonPressed()
{
    m_onClickCallback.Raise();
}

} // namespace Tazzaroll
