/*
 * Fits a screen-space root canvas to the screen, and finds by walking up the hierarchy which
 * canvas settles another's sorting order and scale. Nothing found on these walks is kept, so each
 * call sees the present parents. Changes that can affect rectangles are reported through
 * RectTransform::RectInputsChanged, and a canvas coming, going or being switched also raises the
 * raycast revision.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
namespace
{
// The search starts at the parent object, so a canvas is never its own answer.
Canvas* ParentCanvas(const Canvas* canvas)
{
    Transform* parent = canvas->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}
} // namespace

// Whether a canvas is there, enabled and a screen-space root decides the rectangles below it.
void Canvas::Awake()
{
    RectTransform::Require(gameObject());
    RectTransform::RectInputsChanged();
    ++s_raycastRevision;
}
void Canvas::OnEnable()
{
    RectTransform::RectInputsChanged();
    ++s_raycastRevision;
}
void Canvas::OnDisable()
{
    RectTransform::RectInputsChanged();
    ++s_raycastRevision;
}
void Canvas::OnDestroy()
{
    RectTransform::RectInputsChanged();
    ++s_raycastRevision;
}

void Canvas::SetRenderMode(RenderMode mode)
{
    if (mode == m_renderMode) return;
    m_renderMode = mode;
    RectTransform::RectInputsChanged();
}

RectTransform* Canvas::rectTransform() const
{
    return RectTransform::Require(gameObject());
}

bool Canvas::isRootCanvas() const
{
    return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* canvas = const_cast<Canvas*>(this);
    while (Canvas* parent = ParentCanvas(canvas))
        canvas = parent;
    return canvas;
}

const Canvas* Canvas::sortingCanvas() const
{
    const Canvas* canvas = this;
    // The starting canvas is tested first, so one that overrides sorting answers itself. Without
    // any override the walk ends at the root.
    while (!canvas->m_overrideSorting)
    {
        const Canvas* parent = ParentCanvas(canvas);
        if (!parent) break;
        canvas = parent;
    }
    return canvas;
}

float Canvas::scaleFactor() const
{
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScaleFactor() : 1.f;
}

void Canvas::UpdateRootRect()
{
    // Reading the rectangle leads back here, so m_updating stops the reads made during the update
    // from recursing.
    if (m_updating || m_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    m_updating = true;
    const float scale = scaleFactor();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    Transform* t = transform();
    // With both anchors at one point the size delta is the full size, whatever rectangle lies
    // above.
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // On a 1920x1080 screen with scale 2 the rectangle is 960x540, and the local scale of 2 brings
    // it back to 1920x1080 in world units.
    rt->SetSizeDelta(Vector2(width / scale, height / scale));
    const Vector3 centre(width * 0.5f, height * 0.5f, 0.f);
    if (Transform* parent = t->parent())
    {
        t->SetRotation(Quaternion::identity());
        t->SetLocalScale(Vector3(scale, scale, 1.f));
        // Undo a parent's scale so the canvas still spans the screen.
        const Vector3 ps = parent->lossyScale();
        // With scale 1 under a parent scaled by 2, the local scale becomes 0.5. A parent scale of
        // zero on x or y keeps the plain scale set above, which avoids dividing by zero.
        if (ps.x != 0.f && ps.y != 0.f) t->SetLocalScale(Vector3(scale / ps.x, scale / ps.y, 1.f));
        t->SetPosition(centre);
    }
    else
    {
        // The rectangle is read far more often than the screen changes: a root canvas leaves
        // its placement untouched while it is already right.
        const Quaternion& r = t->localRotation();
        if (r.x != 0.f || r.y != 0.f || r.z != 0.f || r.w != 1.f) t->SetLocalRotation(Quaternion::identity());
        const Vector3& s = t->localScale();
        if (s.x != scale || s.y != scale || s.z != 1.f) t->SetLocalScale(Vector3(scale, scale, 1.f));
        const Vector3& p = t->localPosition();
        if (p.x != centre.x || p.y != centre.y || p.z != centre.z) t->SetLocalPosition(centre);
    }
    m_updating = false;
}

} // namespace engine
