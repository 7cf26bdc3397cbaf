#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace engine
{

void Graphic::SetColor(const Color& color)
{
    if (color == m_color) return;
    m_color = color;
    SetVerticesDirty();
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const
{
    // Which rectangle the object has changes only when a component comes or goes, and each
    // such change moves the hierarchy revision.
    if (!m_rect || m_rectHierarchy != detail::hierarchyRevision)
    {
        // One without a rectangle (its own was destroyed) gets one.
        m_rect = RectTransform::Require(gameObject());
        m_rectHierarchy = detail::hierarchyRevision;
    }
    return m_rect;
}

Canvas* Graphic::canvas() const
{
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

void Graphic::Awake()
{
    RectTransform::Require(gameObject());
}

void Graphic::OnEnable()
{
    m_gate.kept = false;
    Engine::Instance().System<UISystem>().AddGraphic(this);
    SetAllDirty();
}

void Graphic::OnDisable()
{
    if (UISystem* ui = UISystem::Find()) ui->RemoveGraphic(this);
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    RaycastAncestry ancestry;
    return Raycast(screenPoint, ancestry);
}

bool Graphic::Raycast(Vector2 screenPoint, RaycastAncestry& ancestry) const
{
    if (!m_raycastTarget || !isActiveAndEnabled()) return false;
    // Every canvas above must draw (a disabled one hides what it holds), and the root
    // must lie in screen space.
    const RaycastGate& gate = Gate(ancestry);
    if (!gate.root || gate.root->renderMode() == RenderMode::WorldSpace) return false;
    if (!gate.groupsAllow) return false;
    return rectTransform()->ContainsScreenPoint(screenPoint, ancestry) && InsideScrollViewports(screenPoint);
}

bool Graphic::InsideScrollViewports(Vector2 screenPoint) const
{
    // A scroll view shows its content only inside its viewport, so content scrolled past the
    // viewport's edge takes no taps there either (it would lie over the window's own controls).
    for (const Transform* t = transform(); t; t = t->parent())
    {
        const ScrollRect* scroll = t->gameObject()->GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        const RectTransform* viewport = scroll->viewport();
        if (!viewport || !transform()->IsChildOf(viewport->transform())) continue;
        if (!viewport->ContainsScreenPoint(screenPoint)) return false;
    }
    return true;
}

const Graphic::RaycastGate& Graphic::Gate(RaycastAncestry& ancestry) const
{
    const std::uint64_t parents = Transform::parentRevision();
    const std::uint64_t placement = transform()->worldRevision();
    const std::uint64_t canvases = Canvas::raycastRevision();
    const std::uint64_t groups = CanvasGroup::raycastRevision();
    if (!m_gate.kept || (m_gate.parents != parents && m_gate.placement != placement) ||
        m_gate.canvases != canvases || m_gate.groups != groups)
        m_gate = {true,
                  parents,
                  placement,
                  canvases,
                  groups,
                  ancestry.EnabledRoot(transform()),
                  ancestry.GroupsAllow(transform())};
    return m_gate;
}

void RaycastAncestry::Clear()
{
    if (++m_pass != 0) return;
    // The pass number wrapped: forget every slot so none from long ago passes for fresh.
    m_canvases.clear();
    m_groups.clear();
    m_points.clear();
    m_pass = 1;
}

size_t RaycastAncestry::HitSlotOf(std::uint64_t placement, Vector2 point)
{
    std::uint32_t x = 0, y = 0;
    std::memcpy(&x, &point.x, sizeof x);
    std::memcpy(&y, &point.y, sizeof y);
    const std::uint64_t key = placement ^ (static_cast<std::uint64_t>(x) << 32 | y) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & (kHitSlots - 1);
}

const bool* RaycastAncestry::KeptHit(std::uint64_t placement, Vector2 screenPoint, const Rect& area) const
{
    if (m_hits.empty()) return nullptr;
    const HitState& slot = m_hits[HitSlotOf(placement, screenPoint)];
    return slot.placement == placement && std::memcmp(&slot.point, &screenPoint, sizeof(Vector2)) == 0 &&
                   std::memcmp(&slot.area, &area, sizeof(Rect)) == 0
               ? &slot.hit
               : nullptr;
}

void RaycastAncestry::KeepHit(std::uint64_t placement, Vector2 screenPoint, const Rect& area, bool hit)
{
    if (m_hits.empty()) m_hits.resize(kHitSlots);
    m_hits[HitSlotOf(placement, screenPoint)] = {placement, screenPoint, area, hit};
}

size_t RaycastAncestry::SlotOf(const Transform* node)
{
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node));
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (kSlots - 1);
}

template <typename V>
const V* RaycastAncestry::Find(const std::vector<Slot<V>>& table, const Transform* node) const
{
    if (table.empty()) return nullptr;
    const Slot<V>& slot = table[SlotOf(node)];
    return slot.pass == m_pass && slot.node == node ? &slot.value : nullptr;
}

template <typename V>
void RaycastAncestry::Remember(std::vector<Slot<V>>& table, const Transform* node, V value)
{
    if (table.empty()) table.resize(kSlots);
    table[SlotOf(node)] = {node, m_pass, value};
}

RaycastAncestry::CanvasState RaycastAncestry::CanvasStateOf(const Transform* node)
{
    // Climb to the nearest remembered ancestor, then settle the nodes on the way down. The
    // graphic's own node is rarely known yet (graphics above come first): it is not looked
    // up, only kept for the graphics below it.
    m_chain.clear();
    CanvasState above;
    for (const Transform* t = node; t; t = t->parent())
    {
        if (const CanvasState* known = t == node ? nullptr : Find(m_canvases, t))
        {
            above = *known;
            break;
        }
        m_chain.push_back(t);
    }
    for (auto it = m_chain.rbegin(); it != m_chain.rend(); ++it)
    {
        CanvasState state = above;
        const Canvas* own = nullptr;
        for (const auto& component : (*it)->gameObject()->components())
        {
            Canvas* c = detail::ComponentAs<Canvas>(component.get());
            if (!c || !c->IsAlive()) continue;
            if (!c->enabled()) state.blocked = true;
            own = c;
        }
        // The topmost canvas is the root: one above wins over this node's own.
        if (!state.root) state.root = own;
        Remember(m_canvases, *it, state);
        above = state;
    }
    return above;
}

const Canvas* RaycastAncestry::EnabledRoot(const Transform* node)
{
    const CanvasState state = CanvasStateOf(node);
    return state.blocked ? nullptr : state.root;
}

bool RaycastAncestry::GroupsAllow(const Transform* node)
{
    // Groups combine nearest first: a refusing group ends it with no, one that ignores its
    // parents ends it with yes, and a node without a deciding group defers to its parent.
    m_chain.clear();
    bool allowed = true;
    for (const Transform* t = node; t; t = t->parent())
    {
        if (const bool* known = t == node ? nullptr : Find(m_groups, t))
        {
            allowed = *known;
            break;
        }
        std::optional<bool> decided;
        for (const auto& component : t->gameObject()->components())
        {
            CanvasGroup* group = detail::ComponentAs<CanvasGroup>(component.get());
            if (!group || !group->IsAlive() || !group->enabled()) continue;
            if (!group->blocksRaycasts() || !(group->alpha() > 0.f))
                decided = false;
            else if (group->ignoreParentGroups())
                decided = true;
            if (decided) break;
        }
        if (decided)
        {
            allowed = *decided;
            Remember(m_groups, t, allowed);
            break;
        }
        m_chain.push_back(t);
    }
    for (const Transform* t : m_chain)
        Remember(m_groups, t, allowed);
    return allowed;
}

Vector3 RaycastAncestry::InverseTransformPoint(const Transform* node, const Vector3& world)
{
    // As in CanvasStateOf: climb to the nearest ancestor that has taken this point, then take
    // the remaining steps down, remembering each.
    m_chain.clear();
    Vector3 local = world;
    for (const Transform* t = node; t; t = t->parent())
    {
        const PointState* known = t == node ? nullptr : Find(m_points, t);
        if (known && std::memcmp(&known->world, &world, sizeof(Vector3)) == 0)
        {
            local = known->local;
            break;
        }
        m_chain.push_back(t);
    }
    for (auto it = m_chain.rbegin(); it != m_chain.rend(); ++it)
    {
        local = (*it)->InverseTransformPointFromParent(local);
        Remember(m_points, *it, PointState{world, local});
    }
    return local;
}

} // namespace engine
