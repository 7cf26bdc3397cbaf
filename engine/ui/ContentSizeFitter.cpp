/*
 * Resizes an object's own rectangle to the minimum or preferred size that LayoutUtility reports
 * for it. While enabled it is registered with the UISystem as a layout controller, and each axis
 * is fitted separately.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Engine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine
{

void ContentSizeFitter::Awake()
{
    RectTransform::Require(gameObject());
}

void ContentSizeFitter::OnEnable()
{
    Engine::Instance().System<UISystem>().AddLayoutController(this);
}

void ContentSizeFitter::OnDisable()
{
    if (UISystem* ui = UISystem::Find()) ui->RemoveLayoutController(this);
}

// Shared by both axes, which pass their own field. Setting the same mode again does not report a
// settings change.
void ContentSizeFitter::SetMode(FitMode& field, FitMode mode)
{
    if (field == mode) return;
    field = mode;
    LayoutRebuilder::SettingsChanged();
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    Fit(0, m_horizontal);
}
void ContentSizeFitter::SetLayoutVertical()
{
    Fit(1, m_vertical);
}

// Axis 0 is horizontal and 1 is vertical. An unconstrained axis returns before the rectangle is
// touched, so its size stays as set elsewhere.
void ContentSizeFitter::Fit(int axis, FitMode mode)
{
    if (mode == FitMode::Unconstrained || !isActiveAndEnabled()) return;
    RectTransform* rt = RectTransform::Require(gameObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

} // namespace engine
