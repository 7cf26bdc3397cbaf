#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/rendering/Renderer.h"

#include <vector>

namespace engine
{

// A strip through a list of points, its width along the line given by a curve over 0..1
// times a multiplier, its colour blended from start to end.
class LineRenderer : public Renderer
{
    ENGINE_COMPONENT(LineRenderer, "LineRenderer")
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are refused with a warning (reads answer zero).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return m_positions; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    const AnimationCurve& widthCurve() const { return m_widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { m_widthCurve = std::move(curve); }
    float widthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_widthMultiplier = multiplier; }
    // Setting either end makes the width a straight run between the two ends.
    float startWidth() const { return m_widthCurve.Evaluate(0.0f) * m_widthMultiplier; }
    void SetStartWidth(float width);
    float endWidth() const { return m_widthCurve.Evaluate(1.0f) * m_widthMultiplier; }
    void SetEndWidth(float width);
    // At `t` from 0 (first point) to 1 (last).
    float WidthAt(float t) const { return m_widthCurve.Evaluate(t) * m_widthMultiplier; }

    const Color& startColor() const { return m_startColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    const Color& endColor() const { return m_endColor; }
    void SetEndColor(const Color& c) { m_endColor = c; }
    Color ColorAt(float t) const { return Color::Lerp(m_startColor, m_endColor, t); }

    Bounds bounds() const override;
    bool HasGeometry() const override { return m_positions.size() >= 2; }

private:
    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    AnimationCurve m_widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float m_widthMultiplier = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
};

} // namespace engine
