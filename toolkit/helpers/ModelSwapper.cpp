/*
 * Swaps the model held under this object: UpdateModel records the template, removes the first
 * child, instantiates the new copy and then raises ModelUpdatedEvent. Handlers therefore run when
 * the copy is already in place.
 */
#include "toolkit/helpers/ModelSwapper.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace DEZarudiza
{

engine::GameObject* ModelSwapper::ModelInstance() const
{
    return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

engine::GameObject* ModelSwapper::ShootingModelInstance() const
{
    // Index 2 is the third child, so fewer than three children give null.
    return transform()->childCount() > 2 ? transform()->GetChild(2)->gameObject() : nullptr;
}

bool ModelSwapper::UpdateModel(engine::GameObject* prefab, bool force)
{
    if (!force && prefab == m_prefab.Get()) return false;
    // Stored before the null test, so a null template empties the slot: the model goes, no event
    // is raised and the answer is false.
    m_prefab = prefab;
    // The removal is immediate, so the old model is no longer a child when the copy is added and
    // the handlers run.
    DestroyAllChildrenInPrefab(gameObject());
    if (!prefab) return false;
    InstantiateAsPrefabInstance(prefab, transform());
    ModelUpdatedEvent.InvokeFrom(this);
    return true;
}

engine::GameObject* ModelSwapper::InstantiateAsPrefabInstance(const engine::GameObject* prefab,
                                                              engine::Transform* parentTransform)
{
    if (!prefab) return nullptr;
    engine::GameObject* model = engine::Instantiate(prefab, parentTransform, false);
    // Position and rotation are overwritten to sit on the parent; scale is not touched here.
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    return model;
}

void ModelSwapper::DestroyAllChildrenInPrefab(engine::GameObject* go)
{
    // Only the first child: the slot holds one model.
    if (go && go->transform()->childCount() > 0)
        engine::DestroyImmediate(go->transform()->GetChild(0)->gameObject());
}

} // namespace DEZarudiza
