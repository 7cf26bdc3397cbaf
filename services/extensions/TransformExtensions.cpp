/*
 * Acts on the direct children of a transform (destroy, disable, list) and sets the layer of one
 * object or of its whole subtree. A null argument ends each operation early, with an empty list
 * where one is returned.
 */
#include "services/extensions/TransformExtensions.h"

#include "engine/core/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VTGameCore
{

void TransformExtensions::DestroyAllChildren(engine::Transform* transform)
{
    if (!transform) return;
    // The vector is a copy, so destroying a child cannot disturb the walk even if that edits the
    // parent's own list.
    const std::vector<engine::Transform*> children = transform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Destroy((*it)->gameObject());
}

void TransformExtensions::DisableAllChildren(engine::Transform* transform)
{
    if (!transform) return;
    const std::vector<engine::Transform*> children = transform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->gameObject()->SetActive(false);
}

void TransformExtensions::SetLayer(engine::GameObject* gameObject, int layer, bool includeInactive,
                                   bool withChildren)
{
    if (!gameObject) return;
    // The object itself gets the layer even when it is inactive; includeInactive only filters the
    // search below.
    gameObject->SetLayer(layer);
    if (!withChildren) return;
    for (engine::Transform* t : gameObject->GetComponentsInChildren<engine::Transform>(includeInactive))
        t->gameObject()->SetLayer(layer);
}

void TransformExtensions::SetLayer(engine::GameObject* gameObject, std::string_view layerName,
                                   bool includeInactive, bool withChildren)
{
    SetLayer(gameObject, engine::LayerMask::NameToLayer(layerName), includeInactive, withChildren);
}

std::vector<engine::Transform*> TransformExtensions::GetFirstLevelChildren(engine::Transform* parent,
                                                                           bool includeInactive)
{
    std::vector<engine::Transform*> children;
    if (!parent) return children;
    // activeSelf is the child's own flag, so an enabled child still counts under a disabled
    // parent.
    for (engine::Transform* child : parent->children())
        if (includeInactive || child->gameObject()->activeSelf()) children.push_back(child);
    return children;
}

} // namespace VTGameCore
