/*
 * Builds game objects, attaches components, carries activity changes down the tree and finds
 * objects by name, path or tag. Create hands the object to the engine and gives it its transform
 * before other components can join. A change of activity starts in SetActive and goes down through
 * RefreshActiveInHierarchy, which updates the behaviours' flags before the engine is asked to
 * activate or deactivate them. The searches walk the engine's objects and pass over inactive ones.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine
{

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    Engine& engine = Engine::Instance();
    GameObject* go = engine.Register(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->m_scene = engine.Scenes().SceneForNewObject();
    // The transform does not go through Attach, so its owner, transform pointer and type slot are
    // filled in here, and it gets no OnAttached call.
    auto transform = std::make_unique<Transform>();
    go->m_transform = transform.get();
    transform->m_gameObject = go;
    transform->m_transform = transform.get();
    transform->m_awoken = true;
    transform->m_typeSlot = detail::ComponentTypeSlot(typeid(Transform));
    go->m_components.push_back(std::move(transform));
    if (parent) go->m_transform->SetParent(parent, false);
    return go;
}

Scene GameObject::scene() const
{
    return Scene(m_scene);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->m_gameObject = this;
    raw->m_transform = m_transform;
    raw->m_typeSlot = detail::ComponentTypeSlot(typeid(*raw));
    m_components.push_back(std::move(component));
    ++detail::hierarchyRevision;
    Engine& engine = Engine::Instance();
    if (auto* b = dynamic_cast<Behaviour*>(raw))
    {
        // Set before registration and activation, so code that runs from there on already reads
        // the right flag.
        b->m_activeAndEnabled = b->m_enabled && m_activeInHierarchy;
        engine.RegisterBehaviour(b);
    }
    raw->OnAttached();
    // On an inactive object the component waits until RefreshActiveInHierarchy turns the object
    // on.
    if (m_activeInHierarchy) engine.ActivateComponent(raw);
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    Transform* parent = m_transform->parent();
    // A root counts as having an active parent.
    RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive)
{
    const bool now = parentActive && m_activeSelf && !IsDestroyRequested();
    // Without a change here the descendants keep their state too, so the walk stops. Switching on
    // a child of an inactive parent ends here: false && true is still false.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    ++detail::activityRevision;
    // Every behaviour reads the change before any callback runs, as they would through the object.
    for (const auto& c : m_components)
        if (auto* b = detail::ComponentAs<Behaviour>(c.get())) b->m_activeAndEnabled = b->m_enabled && now;
    Engine& engine = Engine::Instance();
    // Callbacks may change the hierarchy; walk copies and re-check as we go.
    if (now)
    {
        // By index, since a callback may add components and move the vector's storage; the loop
        // ends early if one turns the object off.
        for (size_t i = 0; i < m_components.size() && m_activeInHierarchy; ++i)
            engine.ActivateComponent(m_components[i].get());
    }
    else
    {
        for (size_t i = 0; i < m_components.size(); ++i)
            engine.DeactivateComponent(m_components[i].get());
    }
    const auto children = m_transform->children();
    // Children get m_activeInHierarchy as it stands, not `now`, since a callback may have switched
    // it meanwhile.
    for (Transform* child : children)
        if (child->IsAlive() && child->parent() == m_transform)
            child->gameObject()->RefreshActiveInHierarchy(m_activeInHierarchy);
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    if (nameOrPath.empty()) return nullptr;
    const bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    // "/Root/Child" has become "Root/Child" by now, so slash is 4: "Root" must name a root and
    // "Child" is looked up below it.
    const auto slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    Engine::Instance().ForEachGameObject(
        [&](GameObject* go)
        {
            // The walk goes on after a match, so this check is what keeps the first one.
            if (found || !go->activeInHierarchy()) return;
            if (slash == std::string_view::npos)
            {
                if (go->name() == nameOrPath && (!fromRoot || !go->transform()->parent())) found = go;
                return;
            }
            if (go->transform()->parent() || go->name() != nameOrPath.substr(0, slash)) return;
            // An inactive target does not end the search; another root of the same name may still
            // lead to an active one.
            if (Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1));
                t && t->gameObject()->activeInHierarchy())
                found = t->gameObject();
        });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    GameObject* found = nullptr;
    Engine::Instance().ForEachGameObject(
        [&](GameObject* go)
        {
            if (!found && go->activeInHierarchy() && go->CompareTag(tag)) found = go;
        });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> out;
    Engine::Instance().ForEachGameObject(
        [&](GameObject* go)
        {
            if (go->activeInHierarchy() && go->CompareTag(tag)) out.push_back(go);
        });
    return out;
}

} // namespace engine
