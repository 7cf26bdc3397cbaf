/*
 * Defines the game object, which owns its components and answers lookups by type on itself, its
 * descendants and its parents. AddComponent builds a component and passes it to Attach, which ties
 * it to the object and the engine. Lookups test components through detail::ComponentAs and leave
 * out those no longer alive. Activity is held twice, as the object's own switch and as the result
 * of that switch and its parents, and the hierarchy lookups read the second.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Transform;
class Scene;

// An object in a scene: name, tag, layer, active flag, a Transform and its components.
// Game objects are owned by the engine; create them with GameObject::Create.
class GameObject final : public Object
{
public:
    // Creates an object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag)
    {
        m_tag = std::move(tag);
        // Lookups kept by tag are out of date once a tag changes; the new count tells them so.
        ++detail::activityRevision;
    }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // The object's own switch, which can be true while an inactive parent keeps activeInHierarchy
    // false.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    int sceneHandle() const { return m_scene; }
    Scene scene() const;

    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // Must come before Attach, which registers the behaviour with the engine; until noted, it
        // counts as having all three frame callbacks.
        if constexpr (std::is_base_of_v<Behaviour, T>) detail::NoteFrameCallbacks(*raw);
        Attach(std::move(component));
        return raw;
    }

    template <typename T> T* GetComponent() const
    {
        // Goes in the order of attachment. Create puts the transform first, so a lookup for
        // Component itself meets the transform before anything else.
        for (const auto& c : m_components)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then each parent in turn.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    // Attaching a component may move this vector's storage, so loops that run callbacks should go
    // by index and not hold iterators.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Finds an active object by name, or by path ("Root/Child") from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    // `parentActive` is the parent's activeInHierarchy, or true for a root.
    void RefreshActiveInHierarchy(bool parentActive);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    // Kept by RefreshActiveInHierarchy. It starts true, which fits a new object with its own
    // switch on and no parent.
    bool m_activeInHierarchy = true;
    int m_scene = 0;
    bool m_dontDestroyOnLoad = false;
    // Not owning: it points at the transform held in m_components.
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    // Numbers the engine's objects in the order they joined, which its list keeps.
    std::uint64_t m_registration = 0;
};

template <typename T> T* Component::GetComponent() const
{
    // Null before the component has joined an object.
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

} // namespace engine

#include "engine/scene/Transform.h"

namespace engine
{
// Defined after Transform.h is included, since the body calls members of Transform.
template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    // An inactive object's descendants are inactive as well, so the whole branch can be left out.
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : m_transform->children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) return out;
    // The object's own matches come first, then each child's whole subtree in child order.
    auto own = GetComponents<T>();
    out.insert(out.end(), own.begin(), own.end());
    for (Transform* child : m_transform->children())
    {
        auto sub = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T> T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* t = m_transform; t; t = t->parent())
    {
        const GameObject* go = t->gameObject();
        // Skips rather than stops: an object that is switched off may still have an active parent
        // that holds the component.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}
} // namespace engine
