#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <deque>
#include <unordered_set>

namespace VTCore
{

// A pool of inactive copies of a template component's object. Idle copies wait, deactivated,
// under the default parent; a dynamic pool makes a new copy when it runs dry.
template <typename T> class Pool
{
public:
    Pool(bool dynamicSize, T* templateComponent, int initialSize, engine::Transform* defaultParent)
        : m_template(templateComponent), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent)
    {
        for (int i = 0; i < initialSize; ++i)
            if (T* element = MakeCopy())
            {
                element->gameObject()->SetActive(false);
                m_hashes.insert(element->GetInstanceID());
                m_elements.emplace_back(element);
            }
    }

    T* GetElement() { return GetElement(nullptr, true); }

    // A null parent means the default parent. Null when the pool is empty and not dynamic.
    T* GetElement(engine::Transform* newParent, bool worldPositionStays)
    {
        if (!newParent) newParent = m_defaultParent.Get();
        T* element = nullptr;
        while (!element && !m_elements.empty())
        {
            // An idle copy destroyed from outside is skipped.
            element = m_elements.front().Get();
            if (element) m_hashes.erase(element->GetInstanceID());
            m_elements.pop_front();
        }
        if (!element && m_dynamicSize) element = MakeCopy();
        if (!element) return nullptr;
        element->transform()->SetParent(newParent, worldPositionStays);
        element->gameObject()->SetActive(true);
        return element;
    }

    // Returning an element that is already idle does nothing.
    void ReturnElement(T* component)
    {
        if (!component || m_hashes.count(component->GetInstanceID())) return;
        component->transform()->SetParent(m_defaultParent.Get(), true);
        m_elements.emplace_back(component);
        m_hashes.insert(component->GetInstanceID());
        component->gameObject()->SetActive(false);
    }

    // Destroys the idle copies; copies handed out are not tracked.
    void Clear()
    {
        for (auto& element : m_elements)
            if (T* idle = element.Get()) engine::Destroy(idle->gameObject());
        m_elements.clear();
        m_hashes.clear();
    }

private:
    T* MakeCopy()
    {
        T* source = m_template.Get();
        if (!source) return nullptr;
        engine::GameObject* copy = engine::Instantiate(source->gameObject(), m_defaultParent.Get(), false);
        if (!copy) return nullptr;
        copy->SetName(source->gameObject()->name());
        return copy->GetComponent<T>();
    }

    std::deque<engine::Ref<T>> m_elements;
    std::unordered_set<int> m_hashes;
    engine::Ref<T> m_template;
    bool m_dynamicSize;
    engine::Ref<engine::Transform> m_defaultParent;
};

} // namespace VTCore
