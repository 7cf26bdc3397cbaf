/*
 * Copies objects and strips their components. Stripping works in two passes: the first picks the
 * components to remove by exact type, the second destroys them in the way that suits the
 * application's state.
 */
#include "toolkit/extensions/GameObjectExt.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace DEZarudiza
{

engine::GameObject* GameObjectExt::DuplicateGameObject(const engine::GameObject* source,
                                                       engine::Transform* newParent, bool)
{
    if (!source) return nullptr;
    return engine::Instantiate(source, newParent, true);
}

void GameObjectExt::StripComponents(engine::GameObject* go, const std::vector<std::type_index>& toKeep)
{
    if (!go) return;
    // Destruction waits until the walk is over, because removing a component during the loop could
    // invalidate its iterators.
    std::vector<engine::Component*> doomed;
    for (const auto& component : go->components())
    {
        const engine::Component& each = *component;
        const std::type_index type(typeid(each));
        if (type == typeid(engine::Transform) || type == typeid(engine::RectTransform)) continue;
        // The comparison is exact, so listing a base class does not keep components of a derived
        // class.
        if (std::find(toKeep.begin(), toKeep.end(), type) == toKeep.end()) doomed.push_back(component.get());
    }
    for (engine::Component* component : doomed)
    {
        if (engine::Application::isPlaying())
            engine::Destroy(component);
        else
            engine::DestroyImmediate(component);
    }
}

} // namespace DEZarudiza
