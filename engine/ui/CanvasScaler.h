#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine
{

// Scales the UI of its root canvas: by a constant factor, or with the screen size against
// a reference resolution, matching its width (0), its height (1) or a blend in log space.
class CanvasScaler final : public Behaviour
{
    ENGINE_COMPONENT(CanvasScaler, "UI.CanvasScaler")
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };

    // How ScaleWithScreenSize fits the reference resolution to the screen: by the match below,
    // or by the smaller factor of the two axes, so that the canvas holds the whole reference
    // rectangle and grows along the screen's longer side (Expand).
    enum class ScreenMatchMode
    {
        MatchWidthOrHeight,
        Expand,
    };

    ScaleMode uiScaleMode() const { return m_mode; }
    void SetUiScaleMode(ScaleMode mode);
    // The factor of ConstantPixelSize; non-positive values count as 1.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    ScreenMatchMode screenMatchMode() const { return m_screenMatch; }
    void SetScreenMatchMode(ScreenMatchMode mode);

    // The factor for the current screen; 1 while disabled or when the screen or the
    // reference resolution is degenerate.
    float ComputeScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.f;
    Vector2 m_referenceResolution{800.f, 600.f};
    float m_match = 0.f;
    ScreenMatchMode m_screenMatch = ScreenMatchMode::MatchWidthOrHeight;
};

} // namespace engine
