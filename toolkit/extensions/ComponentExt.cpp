/*
 * Offers object-level operations starting from one of the object's components. Stripping is passed
 * on to GameObjectExt, while adding a child and duplicating go straight to the engine.
 */
#include "toolkit/extensions/ComponentExt.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "toolkit/extensions/GameObjectExt.h"

namespace DEZarudiza
{

void ComponentExt::StripComponents(engine::Component* c, std::vector<std::type_index> toKeep)
{
    if (!c) return;
    // typeid on the dereferenced pointer gives the dynamic type, so a derived component is kept
    // even when c is held as a base pointer.
    if (toKeep.empty()) toKeep.emplace_back(typeid(*c));
    GameObjectExt::StripComponents(c->gameObject(), toKeep);
}

engine::GameObject* ComponentExt::AddChildGameObject(engine::Component* c, const std::string& name)
{
    engine::GameObject* child = engine::GameObject::Create(name);
    if (c) child->transform()->SetParent(c->transform(), true);
    return child;
}

engine::Component* ComponentExt::DuplicateGameObject(const engine::Component* source,
                                                     engine::Transform* newParent, bool)
{
    if (!source || !source->gameObject() || !newParent) return nullptr;
    // The copy is matched by position in the component list, which tells apart several components
    // of the same type.
    const auto& components = source->gameObject()->components();
    size_t index = 0;
    while (index < components.size() && components[index].get() != source)
        ++index;
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), newParent, false);
    const auto& copied = copy->components();
    // The bounds check gives none when the copy has fewer components than the index needs.
    return index < copied.size() ? copied[index].get() : nullptr;
}

} // namespace DEZarudiza
