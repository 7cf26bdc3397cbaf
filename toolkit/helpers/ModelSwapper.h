#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace DEZarudiza
{

// A slot whose first child is a copy of the current model template.
class ModelSwapper : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(ModelSwapper, "DEZarudiza.ModelSwapper")
public:
    engine::Ref<engine::GameObject> m_prefab;
    engine::UIEvent<> ModelUpdatedEvent{"ModelSwapper.ModelUpdatedEvent"};

    engine::GameObject* ModelInstance() const;
    engine::GameObject* ShootingModelInstance() const;
    void RefreshModel() { UpdateModel(m_prefab.Get(), true); }
    // Without force, the current template changes nothing and answers false. Otherwise the
    // first child goes at once and, for a template, a copy takes its place and the event is
    // raised.
    bool UpdateModel(engine::GameObject* prefab, bool force);
    static engine::GameObject* InstantiateAsPrefabInstance(const engine::GameObject* prefab,
                                                           engine::Transform* parentTransform);
    static void DestroyAllChildrenInPrefab(engine::GameObject* go);

    // Template editing exists only in the editor.
    static bool IsInPrefabMode() { return false; }
    static bool IsPrefab(const engine::GameObject*) { return false; }
    static bool IsPartOfPrefab(const engine::GameObject*) { return false; }
    static bool IsPrefabInstance(const engine::GameObject*) { return false; }
    static std::string GetPrefabPath(const engine::GameObject*) { return {}; }
};

} // namespace DEZarudiza
