#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// Sizes its own rectangle to what its content asks for (a text's or a layout group's
// preferred size, or a LayoutElement's), on each axis that is not unconstrained.
class ContentSizeFitter final : public Behaviour
{
    ENGINE_COMPONENT(ContentSizeFitter, "UI.ContentSizeFitter")
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode horizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode) { SetMode(m_horizontal, mode); }
    FitMode verticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode) { SetMode(m_vertical, mode); }

    void SetLayoutHorizontal();
    void SetLayoutVertical();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetMode(FitMode& field, FitMode mode);
    void Fit(int axis, FitMode mode);

    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

} // namespace engine
