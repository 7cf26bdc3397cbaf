#include "engine/ui/UISystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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

bool Same(Vector2 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}
bool Same(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

Vector2 ParentSize(const RectTransform* rect)
{
    const RectTransform* parent = rect->parentRect();
    return parent ? parent->rect().size() : Vector2::zero();
}

// `node` and every rectangle below it, in the order a placement walks them.
template <typename Visit> void WalkPlaced(const RectTransform* node, Visit& visit)
{
    visit(node);
    for (const Transform* child : node->transform()->children())
        if (const auto* rt = child->gameObject()->GetComponent<RectTransform>()) WalkPlaced(rt, visit);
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
    // A listed graphic knows its place, so it is never listed twice.
    const size_t at = graphic->m_listedAt;
    if (at < m_graphics.size() && m_graphics[at] == graphic) return;
    // Before the list takes more memory, holes and destroyed graphics leave it.
    if (m_graphics.size() == m_graphics.capacity()) CompactGraphics();
    graphic->m_listedAt = m_graphics.size();
    m_graphics.emplace_back(graphic);
    ++m_graphicsRevision;
}
void UISystem::RemoveGraphic(Graphic* graphic)
{
    const size_t at = graphic->m_listedAt;
    if (at >= m_graphics.size() || m_graphics[at] != graphic) return;
    m_graphics[at] = nullptr;
    graphic->m_listedAt = Graphic::kNotListed;
    ++m_graphicsRevision;
    if (++m_graphicHoles * 2 > m_graphics.size()) CompactGraphics();
}

void UISystem::CompactGraphics()
{
    size_t kept = 0;
    for (size_t i = 0; i < m_graphics.size(); ++i)
    {
        Graphic* graphic = m_graphics[i].Get();
        if (!graphic) continue;
        graphic->m_listedAt = kept;
        if (kept != i) m_graphics[kept] = std::move(m_graphics[i]);
        ++kept;
    }
    m_graphics.erase(m_graphics.begin() + static_cast<std::ptrdiff_t>(kept), m_graphics.end());
    m_graphicHoles = 0;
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
    // Which graphics are targets changes only when one is listed or leaves, a raycast-target flag
    // changes, a behaviour's activity changes or a component dies; the picked list stands until
    // one of those counts moves.
    const TargetsKey key{m_graphicsRevision, Graphic::raycastTargetRevision(), detail::activityRevision,
                         detail::hierarchyRevision};
    if (key != m_targetsKey)
    {
        m_targets.clear();
        for (const Ref<Graphic>& g : m_graphics)
            if (Graphic* graphic = g.Get();
                graphic && graphic->raycastTarget() && graphic->isActiveAndEnabled())
                m_targets.push_back(graphic);
        m_targetsKey = key;
    }
    out.assign(m_targets.begin(), m_targets.end());
}

void UISystem::AddLayoutController(Behaviour* controller)
{
    AddUnique(m_layoutControllers, controller);
    ++m_controllersRevision;
}
void UISystem::RemoveLayoutController(Behaviour* controller)
{
    RemoveItem(m_layoutControllers, controller);
    ++m_controllersRevision;
}

void UISystem::RebuildLayouts()
{
    FindLaidOutElements();
    // Inner elements first: a rebuild that changes a rectangle moves the rectangle revision on,
    // so every element that may read it (the ones around it, and any kept before) is built again.
    for (LaidOutElement& e : m_laidOut)
    {
        if (Settled(e)) continue;
        LayoutRebuilder::RebuildElement(e.rect);
        Keep(e);
    }
}

void UISystem::ShapeOf(const RectTransform* element, Shape& out)
{
    out.parts.clear();
    out.placed.clear();
    bool placing = false;
    for (const auto& c : element->gameObject()->components())
    {
        Component* component = c.get();
        if (!component->IsAlive()) continue;
        const Behaviour* part = nullptr;
        if (const auto* group = detail::ComponentAs<LayoutGroup>(component))
            part = group;
        else if (const auto* fitter = detail::ComponentAs<ContentSizeFitter>(component))
            part = fitter;
        else if (const auto* layoutElement = detail::ComponentAs<LayoutElement>(component))
            part = layoutElement;
        else if (const auto* text = detail::ComponentAs<Text>(component))
            part = text;
        if (!part) continue;
        out.parts.emplace_back(part, part->isActiveAndEnabled());
        placing = placing || (out.parts.back().second && detail::ComponentAs<LayoutGroup>(component));
    }
    if (placing)
        if (const auto* group = element->gameObject()->GetComponent<LayoutGroup>())
        {
            const auto children = group->rectChildren();
            out.placed.assign(children.begin(), children.end());
        }
}

bool UISystem::Settled(LaidOutElement& e)
{
    if (!e.kept) return false;
    e.rect->rect(); // takes in a new screen size, as a rebuild's first read would
    if (e.rects != RectTransform::rectInputsRevision() || e.settings != LayoutRebuilder::settingsRevision())
        return false;
    // Most changes of the hierarchy, of activity and of parents are elsewhere in the scene. A new
    // parent moves the hierarchy revision too, so the shape is current when the rest is looked at.
    if (e.hierarchy != detail::hierarchyRevision || e.activity != detail::activityRevision)
    {
        ShapeOf(e.rect, m_shape);
        if (m_shape != e.shape) return false;
        e.hierarchy = detail::hierarchyRevision;
        e.activity = detail::activityRevision;
    }
    if (e.parents != Transform::parentRevision())
    {
        if (!Same(e.rect->rect(), e.area) || !Same(ParentSize(e.rect), e.parentSize)) return false;
        size_t at = 0;
        bool same = true;
        auto compare = [&](const RectTransform* node)
        {
            same = same && at < e.placed.size() && e.placed[at].rect == node;
            ++at;
        };
        for (const RectTransform* child : e.shape.placed)
            WalkPlaced(child, compare);
        if (!same || at != e.placed.size()) return false;
        e.parents = Transform::parentRevision();
    }
    // Reordering children moves no revision (it is often done and undone within a frame).
    if (e.rect->transform()->children() != e.children) return false;
    if (e.text && e.text->sizeRevision() != e.textRevision) return false;
    return std::all_of(e.placed.begin(), e.placed.end(),
                       [](const LaidOutElement::Placed& p) {
                           return p.rect->StandsAsWritten() &&
                                  Same(p.rect->writtenAnchoredPosition(), p.anchoredPosition);
                       });
}

void UISystem::Keep(LaidOutElement& e)
{
    e.kept = true;
    e.rects = RectTransform::rectInputsRevision();
    e.parents = Transform::parentRevision();
    e.settings = LayoutRebuilder::settingsRevision();
    e.hierarchy = detail::hierarchyRevision;
    e.activity = detail::activityRevision;
    ShapeOf(e.rect, e.shape);
    e.area = e.rect->rect();
    e.parentSize = ParentSize(e.rect);
    e.children = e.rect->transform()->children();
    e.text = e.rect->gameObject()->GetComponent<Text>();
    e.textRevision = e.text ? e.text->sizeRevision() : 0;
    // The rectangles the groups placed and everything below them, as a placement writes them.
    e.placed.clear();
    auto keep = [&e](const RectTransform* node) {
        e.placed.push_back({node, node->writtenAnchoredPosition()});
    };
    for (const RectTransform* child : e.shape.placed)
        WalkPlaced(child, keep);
}

void UISystem::FindLaidOutElements()
{
    if (m_laidOutControllers == m_controllersRevision && m_laidOutHierarchy == detail::hierarchyRevision &&
        m_laidOutActivity == detail::activityRevision)
        return;
    m_laidOutControllers = m_controllersRevision;
    m_laidOutHierarchy = detail::hierarchyRevision;
    m_laidOutActivity = detail::activityRevision;
    std::vector<LaidOutElement> previous = std::move(m_laidOut);
    m_laidOut.clear();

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
        if (!reached) continue;
        LaidOutElement& element = m_laidOut.emplace_back();
        element.rect = rt;
        element.depth = depth;
    }
    std::stable_sort(m_laidOut.begin(), m_laidOut.end(),
                     [](const LaidOutElement& a, const LaidOutElement& b) { return a.depth > b.depth; });
    // A rectangle made where an old one was moves the rectangle revision on, so an element kept
    // under the same address is never taken for settled.
    for (LaidOutElement& e : m_laidOut)
        for (LaidOutElement& old : previous)
            if (old.rect == e.rect)
            {
                const int depth = e.depth;
                e = std::move(old);
                e.depth = depth;
                break;
            }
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
