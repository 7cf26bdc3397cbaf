#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VTGameCore
{

class GameObjectExtensions
{
public:
    // The object's own T, else the nearest T among its ancestors (active or not), else null.
    template <typename T> static T* GetComponentInSelfOrFirstParent(const engine::GameObject* gameObject)
    {
        if (!gameObject) return nullptr;
        for (const engine::Transform* t = gameObject->transform(); t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
};

} // namespace VTGameCore
