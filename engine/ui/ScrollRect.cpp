/*
 * Turns pointer drags and normalised positions into moves of the content's anchored position,
 * measured in the viewport's space. Both paths take the content's bounds from ContentBounds,
 * convert the wanted shift with ToContentSpace and finish in SetContentPosition, the one place
 * that raises onValueChanged. A drag has to begin with OnBeginDrag, which stores the starting
 * points that OnDrag measures from.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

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

// A movement in the viewport's space as a movement of the content's anchored position.
Vector2 ToContentSpace(const RectTransform* viewport, const RectTransform* content, Vector2 delta)
{
    // Transforming two points and subtracting them cancels translation, leaving rotation and
    // scale. With an unscaled viewport and a content parent scaled by 2, a movement of 10 becomes
    // 5.
    const Vector3 a = viewport->transform()->TransformPoint(Vector3::zero());
    const Vector3 b = viewport->transform()->TransformPoint(Vector3(delta.x, delta.y, 0.f));
    const Transform* parent = content->transform()->parent();
    if (!parent) return Vector2(b.x - a.x, b.y - a.y);
    const Vector3 la = parent->InverseTransformPoint(a);
    const Vector3 lb = parent->InverseTransformPoint(b);
    return Vector2(lb.x - la.x, lb.y - la.y);
}
} // namespace

void ScrollRect::Awake()
{
    RectTransform::Require(gameObject());
}

RectTransform* ScrollRect::viewport() const
{
    if (RectTransform* v = m_viewport.Get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect ScrollRect::ContentBounds() const
{
    // Callers check content and viewport first; neither is tested here.
    const RectTransform* view = viewport();
    const auto corners = m_content->GetWorldCorners();
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (const Vector3& c : corners)
    {
        const Vector3 p = view->transform()->InverseTransformPoint(c);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    const Vector2 viewSize = view->rect().size();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float size = At(hi, axis) - At(lo, axis);
        if (size < At(viewSize, axis))
        {
            // The pivot decides which side the missing size goes to. Content from 0 to 40 in a
            // view 100 wide grows by 60: pivot 0.5 gives -30 to 70, pivot 1 gives -60 to 40.
            const float grow = At(viewSize, axis) - size;
            At(lo, axis) -= grow * At(m_content->pivot(), axis);
            At(hi, axis) = At(lo, axis) + At(viewSize, axis);
        }
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::NormalizedPosition(int axis) const
{
    const RectTransform* view = viewport();
    if (!m_content || !view) return 0.f;
    const Rect content = ContentBounds();
    const Rect viewRect = view->rect();
    const float hidden = At(content.size(), axis) - At(viewRect.size(), axis);
    const float offset = At(viewRect.min(), axis) - At(content.min(), axis);
    // Nothing is hidden when the content fits, so this avoids dividing by almost zero and reports
    // one end or the other. Otherwise, a view starting at -50 with content starting at -100 and
    // 200 hidden gives 50 / 200 = 0.25.
    if (hidden <= 0.001f) return offset > 0.001f ? 1.f : 0.f;
    return offset / hidden;
}

Vector2 ScrollRect::normalizedPosition() const
{
    return Vector2(NormalizedPosition(0), NormalizedPosition(1));
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // Each axis moves and notifies separately, so one call can raise onValueChanged twice, the
    // first time with the vertical axis not yet moved.
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    if (!content || !view || std::isnan(value)) return;
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->rect();
    const float hidden = At(bounds.size(), axis) - At(viewRect.size(), axis);
    // The value is not clamped, so one outside 0..1 moves the content past its ends.
    const float targetMin = At(viewRect.min(), axis) - value * hidden;
    Vector2 delta;
    At(delta, axis) = targetMin - At(bounds.min(), axis);
    if (std::fabs(At(delta, axis)) <= 0.001f) return;
    SetContentPosition(content->anchoredPosition() + ToContentSpace(view, content, delta));
}

void ScrollRect::SetContentPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    const Vector2 before = content->anchoredPosition();
    if (position.x == before.x && position.y == before.y) return;
    content->SetAnchoredPosition(position);
    // Raised after the move, so that handlers read the new position.
    onValueChanged.InvokeFrom(this, normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content || !view)
        return;
    if (!view->ScreenPointToLocalPoint(eventData.position, m_pointerStart)) return;
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    if (!m_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content || !view)
        return;
    Vector2 local;
    if (!view->ScreenPointToLocalPoint(eventData.position, local)) return;
    // Measured from the start of the drag rather than the previous event, so clamping in one event
    // does not build up in the next.
    Vector2 moved = local - m_pointerStart;
    if (!m_horizontal) moved.x = 0.f;
    if (!m_vertical) moved.y = 0.f;
    const Vector2 before = content->anchoredPosition();
    content->SetAnchoredPosition(m_contentStart + ToContentSpace(view, content, moved));

    // Keep the content over the whole view.
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->rect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis)
    {
        if ((axis == 0 && !m_horizontal) || (axis == 1 && !m_vertical)) continue;
        // With the view at 0 to 100, content dragged to 20 to 320 gets minOffset -20 and returns
        // to 0 to 300; content at -250 to 50 gets maxOffset 50.
        const float minOffset = At(viewRect.min(), axis) - At(bounds.min(), axis);
        const float maxOffset = At(viewRect.max(), axis) - At(bounds.max(), axis);
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    const Vector2 clamped = content->anchoredPosition() + ToContentSpace(view, content, offset);
    // The unclamped position was only a trial for measuring. Restoring the old one first lets
    // SetContentPosition compare against it and stay silent when clamping cancels the whole
    // movement.
    content->SetAnchoredPosition(before);
    SetContentPosition(clamped);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    // Active state is not checked, so a drag also ends on a scroll rect disabled midway.
    if (eventData.button == PointerEventData::InputButton::Left) m_dragging = false;
}

} // namespace engine
