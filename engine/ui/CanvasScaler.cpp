/*
 * Turns the scaler's settings and the current screen size into the one factor by which a root
 * canvas is scaled. The factor is worked out afresh on each request; the setters and the enable
 * callbacks only store their value and report that rectangles depending on it are out of date.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

// The factor sizes the root canvas's rectangle, and so every rectangle below it.
void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    m_mode = mode;
    RectTransform::RectInputsChanged();
}
void CanvasScaler::SetScaleFactor(float factor)
{
    m_scaleFactor = factor;
    RectTransform::RectInputsChanged();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    m_referenceResolution = resolution;
    RectTransform::RectInputsChanged();
}
void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_match = Mathf::Clamp01(match);
    RectTransform::RectInputsChanged();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode)
{
    m_screenMatch = mode;
    RectTransform::RectInputsChanged();
}
// Switching the component swaps the factor between 1 and the computed one, so rectangles are
// affected although no setting changed.
void CanvasScaler::OnEnable()
{
    RectTransform::RectInputsChanged();
}
void CanvasScaler::OnDisable()
{
    RectTransform::RectInputsChanged();
}

float CanvasScaler::ComputeScaleFactor() const
{
    if (!enabled()) return 1.f;
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor > 0.f ? m_scaleFactor : 1.f;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Keeps zero out of the divisions and the logarithms below.
    if (width <= 0.f || height <= 0.f || m_referenceResolution.x <= 0.f || m_referenceResolution.y <= 0.f)
        return 1.f;
    if (m_screenMatch == ScreenMatchMode::Expand)
        return std::min(width / m_referenceResolution.x, height / m_referenceResolution.y);
    // Blending logarithms makes doubling and halving cancel out: with twice the reference width,
    // half its height and a match of 0.5, the logs 1 and -1 blend to 0 and the factor is 1, where
    // a plain average would give 1.25.
    const float logWidth = std::log2(width / m_referenceResolution.x);
    const float logHeight = std::log2(height / m_referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, m_match));
}

} // namespace engine
