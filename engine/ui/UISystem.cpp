#include "engine/ui/UISystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <set>

namespace engine
{
namespace
{
template <typename T> void AddUnique(std::vector<Ref<T>>& list, T* item)
{
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r == item; }))
        list.emplace_back(item);
}
template <typename T> void RemoveItem(std::vector<Ref<T>>& list, T* item)
{
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r == item; });
}
} // namespace

UISystem* UISystem::Find()
{
    Engine* engine = Engine::TryInstance();
    return engine ? engine->TryGetSystem<UISystem>() : nullptr;
}

void UISystem::OnFrameStart()
{
    RebuildLayouts();
    if (EventSystem* es = currentEventSystem(); es && es->isActiveAndEnabled()) es->Process();
}

void UISystem::OnLateUpdate()
{
    RebuildLayouts();
}

void UISystem::AddGraphic(Graphic* graphic)
{
    AddUnique(m_graphics, graphic);
}
void UISystem::RemoveGraphic(Graphic* graphic)
{
    RemoveItem(m_graphics, graphic);
}

std::vector<Graphic*> UISystem::Graphics()
{
    std::vector<Graphic*> out;
    out.reserve(m_graphics.size());
    for (const Ref<Graphic>& g : m_graphics)
        if (Graphic* graphic = g.Get(); graphic && graphic->isActiveAndEnabled()) out.push_back(graphic);
    return out;
}

void UISystem::RaycastTargets(std::vector<Graphic*>& out)
{
    out.clear();
    for (const Ref<Graphic>& g : m_graphics)
        if (Graphic* graphic = g.Get(); graphic && graphic->raycastTarget() && graphic->isActiveAndEnabled())
            out.push_back(graphic);
}

void UISystem::AddLayoutController(Behaviour* controller)
{
    AddUnique(m_layoutControllers, controller);
}
void UISystem::RemoveLayoutController(Behaviour* controller)
{
    RemoveItem(m_layoutControllers, controller);
}

void UISystem::RebuildLayouts()
{
    std::set<const Transform*> owners;
    std::vector<RectTransform*> rects;
    for (const Ref<Behaviour>& c : m_layoutControllers)
    {
        Behaviour* controller = c.Get();
        if (!controller || !controller->isActiveAndEnabled()) continue;
        auto* rt = controller->gameObject()->GetComponent<RectTransform>();
        if (rt && owners.insert(rt->transform()).second) rects.push_back(rt);
    }
    // A rebuild from the outermost layouts would walk every element below them, most of which
    // lay nothing out, so the layout elements are rebuilt directly, inner ones first. Each
    // changes and reads only its own subtree and the rectangles above it, so elements of
    // separate branches come out the same in any order. A nested layout is reached only as
    // a walk from the outermost one would reach it: through elements that have rectangles.
    struct Element
    {
        RectTransform* rect;
        int depth;
    };
    std::vector<Element> elements;
    elements.reserve(rects.size());
    for (RectTransform* rt : rects)
    {
        bool reached = true;
        bool connected = true;
        int depth = 0;
        for (const Transform* t = rt->transform()->parent(); t; t = t->parent())
        {
            ++depth;
            if (owners.contains(t)) reached = connected;
            if (connected && !t->gameObject()->GetComponent<RectTransform>()) connected = false;
        }
        if (reached) elements.push_back({rt, depth});
    }
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element& a, const Element& b) { return a.depth > b.depth; });
    for (const Element& e : elements)
        LayoutRebuilder::RebuildElement(e.rect);
}

void UISystem::AddEventSystem(EventSystem* system)
{
    AddUnique(m_eventSystems, system);
}
void UISystem::RemoveEventSystem(EventSystem* system)
{
    RemoveItem(m_eventSystems, system);
}

EventSystem* UISystem::currentEventSystem()
{
    for (const Ref<EventSystem>& es : m_eventSystems)
        if (EventSystem* system = es.Get(); system && system->isActiveAndEnabled()) return system;
    return nullptr;
}

void UISystem::SetCurrentEventSystem(EventSystem* system)
{
    if (!system) return;
    RemoveItem(m_eventSystems, system);
    m_eventSystems.insert(m_eventSystems.begin(), Ref<EventSystem>(system));
}

} // namespace engine
