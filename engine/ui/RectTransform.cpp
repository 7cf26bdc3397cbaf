/*
 * Works out UI rectangles from anchors, pivot and size delta, and keeps each object's Transform in
 * step with its anchored position. Rectangles are computed on demand and kept until a shared
 * revision or the parent revision moves on. Code may also move the Transform directly, so the last
 * position written is remembered and Reconcile turns any difference into a new anchored position.
 * Layout changes go through ChangeLayout, which reconciles the subtree, applies the change and
 * places the subtree again. The hit tests at the end project a screen point onto the rectangle's
 * plane and compare it in local space.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
// Exact on purpose: any difference, however small, counts as a change.
bool Same(Vector2 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}

// The screen size the kept rectangles were worked out for.
int s_screenWidth = -1;
int s_screenHeight = -1;
} // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent)
{
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

// Gives the object's existing rectangle or adds one; null only for a null object.
RectTransform* RectTransform::Require(GameObject* go)
{
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

// Copies the layout values but not the kept rectangle or the written position, which belong to the
// other object's place. The copy flag tells OnAttached to leave the anchored position alone.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other), m_anchorMin(other.m_anchorMin), m_anchorMax(other.m_anchorMax),
      m_pivot(other.m_pivot), m_sizeDelta(other.m_sizeDelta), m_anchoredPosition(other.m_anchoredPosition),
      m_copy(true)
{
}

RectTransform::~RectTransform()
{
    // Another rectangle may be made where this one was.
    RectInputsChanged();
}

void RectTransform::OnDestroy()
{
    RectInputsChanged();
}

void RectTransform::OnAttached()
{
    // Children of this object now have a parent rectangle.
    RectInputsChanged();
    const Vector3 local = transform()->localPosition();
    if (m_copy)
    {
        // Where the copy ends up is settled when it is placed under its parent.
        m_written = local;
        // Recording the present parent lets Reconcile notice the later move under another one and
        // apply the copied anchored position there.
        m_writtenParent = transform()->parent();
        return;
    }
    // A fresh object starts on its anchors; one already moved keeps its place.
    if (local.x == 0.f && local.y == 0.f)
    {
        m_anchoredPosition = Vector2::zero();
        Apply();
        return;
    }
    m_anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
    m_written = local;
    m_writtenParent = transform()->parent();
}

// Only the direct parent is asked for a rectangle. An object without one in between cuts the
// chain, and rectangles below it see a parent size of zero.
void RectTransform::LookUpAgain() const
{
    m_lookedUp = detail::hierarchyRevision;
    m_canvas = GetComponent<Canvas>();
    Transform* t = transform();
    Transform* p = t ? t->parent() : nullptr;
    m_parentRect = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The size is the anchors' share of the parent plus the size delta, laid around the pivot at the
// local origin. With a parent 800 wide, anchors 0 to 0.5, delta -20 and pivot 0.5, the width is
// 380, from -190 to 190.
Rect RectTransform::rect() const
{
    if (Screen::width() != s_screenWidth || Screen::height() != s_screenHeight)
    {
        s_screenWidth = Screen::width();
        s_screenHeight = Screen::height();
        RectInputsChanged();
    }
    // Must come before the kept rectangle is tested, since the canvas may change what it was made
    // from.
    if (Canvas* canvas = ownCanvas()) canvas->UpdateRootRect();
    if (m_rectRevision == s_rectRevision && m_rectParents == Transform::parentRevision()) return m_rect;
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero();
    const Vector2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_rect = Rect(-m_pivot * size, size);
    // Read after the parent's rect(), which can itself move the revision on.
    m_rectRevision = s_rectRevision;
    m_rectParents = Transform::parentRevision();
    return m_rect;
}

// The point in the parent's local space that the anchored position is measured from. A parent
// spanning -400 to 400 with anchors 0 to 0.5 and pivot 0.5 gives -400 + 800 * 0.25 = -200. Without
// a parent rectangle it is the origin.
Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect pr = parent->rect();
    return pr.min() + pr.size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

// Takes in moves made directly on the Transform. With the reference at -200, a local x set to -150
// becomes an anchored x of 50. A move is checked before a change of parent, so an object both
// moved and re-parented keeps its new local position.
void RectTransform::Reconcile() const
{
    const Transform* t = transform();
    if (!t) return;
    const Vector3 local = t->localPosition();
    const bool moved = local.x != m_written.x || local.y != m_written.y;
    if (moved)
    {
        m_anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
        m_written = local;
        m_writtenParent = t->parent();
    }
    else if (t->parent() != m_writtenParent)
    {
        // Re-parented keeping the local position: the anchored position holds.
        const_cast<RectTransform*>(this)->Apply();
    }
}

void RectTransform::Apply()
{
    Transform* t = transform();
    if (!t) return;
    const Vector2 p = AnchorReference() + m_anchoredPosition;
    // Depth is not part of the layout, so z stays as the Transform has it.
    const Vector3 local(p.x, p.y, t->localPosition().z);
    t->SetLocalPosition(local);
    // Without this record the next Reconcile would take our own write for an outside move.
    m_written = local;
    m_writtenParent = t->parent();
}

// Stops at a child without a RectTransform, because rectangles below it do not depend on this one.
void RectTransform::ReconcileTree(const RectTransform* node)
{
    node->Reconcile();
    for (Transform* child : node->transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) ReconcileTree(rt);
}

void RectTransform::ApplyTree(RectTransform* node)
{
    node->Apply();
    for (Transform* child : node->transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) ApplyTree(rt);
}

template <typename F> void RectTransform::ChangeLayout(F&& change)
{
    // Direct Transform moves are taken in against the old layout before it changes.
    ReconcileTree(this);
    const Vector2 anchorMin = m_anchorMin, anchorMax = m_anchorMax, pivot = m_pivot, sizeDelta = m_sizeDelta;
    change();
    // The anchored position is left out because no rectangle depends on it. The invalidation has
    // to precede ApplyTree, which reads the new rectangles.
    if (!Same(anchorMin, m_anchorMin) || !Same(anchorMax, m_anchorMax) || !Same(pivot, m_pivot) ||
        !Same(sizeDelta, m_sizeDelta))
        RectInputsChanged();
    ApplyTree(this);
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    if (Same(v, m_anchorMin)) return;
    ChangeLayout([&] { m_anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v)
{
    if (Same(v, m_anchorMax)) return;
    ChangeLayout([&] { m_anchorMax = v; });
}
void RectTransform::SetPivot(Vector2 v)
{
    if (Same(v, m_pivot)) return;
    ChangeLayout([&] { m_pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v)
{
    if (Same(v, m_sizeDelta)) return;
    ChangeLayout([&] { m_sizeDelta = v; });
}

Vector2 RectTransform::anchoredPosition() const
{
    Reconcile();
    return m_anchoredPosition;
}

// Moves this object only. Sizes stay the same and children are placed relative to this rectangle,
// so the subtree needs no walk.
void RectTransform::SetAnchoredPosition(Vector2 v)
{
    Reconcile();
    m_anchoredPosition = v;
    Apply();
}

// Distance of the lower-left corner from the lower-left anchor; offsetMax is the same for the
// upper right. Delta 100, pivot 0.5 and position 20 give -30 and 70.
Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - m_sizeDelta * m_pivot;
}
Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + m_sizeDelta * (Vector2::one() - m_pivot);
}

// Moves the lower-left corner and holds the opposite one. From offsets -30 and 70 with pivot 0.5,
// setting -50 makes the delta 120 and the position 10, so the upper offset is still 10 + 60 = 70.
void RectTransform::SetOffsetMin(Vector2 v)
{
    const Vector2 offset = v - offsetMin();
    ChangeLayout(
        [&]
        {
            m_sizeDelta -= offset;
            m_anchoredPosition += offset * (Vector2::one() - m_pivot);
        });
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 offset = v - offsetMax();
    ChangeLayout(
        [&]
        {
            m_sizeDelta += offset;
            m_anchoredPosition += offset * m_pivot;
        });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int a = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? At(parent->rect().size(), a) : 0.f;
    Vector2 delta = m_sizeDelta;
    // Takes off what the anchors already supply: for size 500 in a parent 800 wide with anchors 0
    // to 0.5, the delta is 100. Without a parent the delta is the size itself.
    At(delta, a) = size - parentSize * (At(m_anchorMax, a) - At(m_anchorMin, a));
    SetSizeDelta(delta);
}

// Pins both anchors to one edge, so the size no longer follows the parent; the other axis is
// untouched. Size 100, inset 10 and pivot 0.5 give position 60 from the left edge, or -60 from the
// right, which spans -110 to -10.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.f : 0.f;
    ChangeLayout(
        [&]
        {
            At(m_anchorMin, a) = anchor;
            At(m_anchorMax, a) = anchor;
            At(m_sizeDelta, a) = size;
            const float pivot = At(m_pivot, a);
            At(m_anchoredPosition, a) = fromEnd ? -inset - size * (1.f - pivot) : inset + size * pivot;
        });
}

// Sets both axes in one change, so the subtree is walked once. The y axis points up, hence the
// negated top: top 20, height 40 and pivot 0.5 give y = -40, with the upper edge at -20.
void RectTransform::SetInsetsAndSizeFromParentTopLeft(float left, float top, float width, float height)
{
    ChangeLayout(
        [&]
        {
            m_anchorMin = Vector2(0.f, 1.f);
            m_anchorMax = Vector2(0.f, 1.f);
            m_sizeDelta = Vector2(width, height);
            m_anchoredPosition = Vector2(left + width * m_pivot.x, -top - height * (1.f - m_pivot.y));
        });
}

// Order is lower left, upper left, upper right, lower right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.f), Vector3(r.xMin(), r.yMax(), 0.f),
            Vector3(r.xMax(), r.yMax(), 0.f), Vector3(r.xMax(), r.yMin(), 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    // May rewrite the local position, so it runs before the Transform is used.
    Reconcile();
    auto corners = GetLocalCorners();
    const Transform* t = transform();
    for (Vector3& c : corners)
        c = t->TransformPoint(c);
    return corners;
}

// The upright bounds of the four corners, so a rotated rectangle gets a larger box than its own
// area.
Rect RectTransform::worldRect() const
{
    const auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners)
    {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const
{
    rect(); // brings a canvas root up to date with the screen
    return WorldPointOnPlane(screenPoint, worldPoint);
}

// Takes screen x and y as world x and y and solves the plane equation for z. With origin z 5,
// normal (0.6, 0, 0.8) and a point 8 to the right, z is 5 - 4.8 / 0.8 = -1. A plane seen edge-on
// has no single answer, so it fails and leaves worldPoint unwritten.
bool RectTransform::WorldPointOnPlane(Vector2 screenPoint, Vector3& worldPoint) const
{
    Reconcile();
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Vector3 normal = t->forward();
    if (std::fabs(normal.z) < 1e-6f) return false;
    const float z =
        origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    worldPoint = Vector3(screenPoint.x, screenPoint.y, z);
    return true;
}

template <typename ToLocal>
bool RectTransform::LocalPointOnPlane(Vector2 screenPoint, Vector2& localPoint, ToLocal&& toLocal) const
{
    Vector3 world;
    if (!WorldPointOnPlane(screenPoint, world)) return false;
    // A rectangle scaled to nothing (a hidden or popping element) covers no point.
    const Vector3 scale = transform()->lossyScale();
    if (scale.x == 0.f || scale.y == 0.f) return false;
    const Vector3 local = toLocal(world);
    // A scale that is tiny but not zero can still overflow the division.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const
{
    // Called for its effect on a canvas root, as in ScreenPointToWorldPoint.
    rect();
    return LocalPointOnPlane(screenPoint, localPoint,
                             [this](const Vector3& world)
                             { return transform()->InverseTransformPoint(world); });
}

template <typename ToLocal> bool RectTransform::Contains(Vector2 screenPoint, ToLocal&& toLocal) const
{
    // Placing the point moves no rectangle, so the one worked out first is the one to test.
    const Rect area = rect();
    Vector2 local;
    // Both are in local space measured from the pivot, so they compare directly even when the
    // object is rotated or scaled.
    return LocalPointOnPlane(screenPoint, local, toLocal) && area.Contains(local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    return Contains(screenPoint,
                    [this](const Vector3& world) { return transform()->InverseTransformPoint(world); });
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, RaycastAncestry& ancestry) const
{
    // As Contains, with the answer kept by the world placement it was worked out at: the
    // rectangle first, then a pending re-placement, so the revision read is the one tested.
    const Rect area = rect();
    Reconcile();
    const Transform* t = transform();
    const std::uint64_t placement = t->worldRevision();
    if (const bool* kept = ancestry.KeptHit(placement, screenPoint, area)) return *kept;
    Vector2 local;
    const bool hit =
        LocalPointOnPlane(screenPoint, local,
                          [&](const Vector3& world) { return ancestry.InverseTransformPoint(t, world); }) &&
        area.Contains(local);
    // If the object was placed anew during the test, the answer does not belong to the revision
    // read earlier and is returned without being kept.
    if (t->worldRevision() == placement) ancestry.KeepHit(placement, screenPoint, area, hit);
    return hit;
}

} // namespace engine
