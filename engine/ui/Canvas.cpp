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
Canvas* ParentCanvas(const Canvas* canvas)
{
    Transform* parent = canvas->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}
} // namespace

void Canvas::Awake()
{
    RectTransform::Require(gameObject());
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
    if (m_updating || m_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    m_updating = true;
    const float scale = scaleFactor();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    Transform* t = transform();
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(width / scale, height / scale));
    t->SetRotation(Quaternion::identity());
    t->SetLocalScale(Vector3(scale, scale, 1.f));
    if (Transform* parent = t->parent())
    {
        // Undo a parent's scale so the canvas still spans the screen.
        const Vector3 ps = parent->lossyScale();
        if (ps.x != 0.f && ps.y != 0.f) t->SetLocalScale(Vector3(scale / ps.x, scale / ps.y, 1.f));
    }
    t->SetPosition(Vector3(width * 0.5f, height * 0.5f, 0.f));
    m_updating = false;
}

} // namespace engine
