#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace DEZarudiza
{

// A chain of cubic Bezier curves: 3n + 1 points for n curves, anchors at every third point and
// two handles between anchors. The handles beside an anchor are kept free, aligned or mirrored.
// Points are stored in the component's local space and evaluated in world space, unless the
// spline is in world space. With distributed evaluation the parameter is spread over the curves
// by their share of the length (the shares are measured once, at creation).
class Spline : public engine::Behaviour
{
    ENGINE_COMPONENT(Spline, "DEZarudiza.Spline")

public:
    enum class BezierControlPointMode
    {
        Free = 0,
        Aligned = 1,
        Mirrored = 2,
    };

    std::vector<engine::Vector3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    // Closed: the last anchor stays on the first. Set through SetLoop outside scene data.
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    engine::Color m_directionColour{0.f, 1.f, 0.f, 1.f};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;

    const std::vector<engine::Vector3>& Points() const { return m_points; }
    void SetPoints(std::vector<engine::Vector3> points) { m_points = std::move(points); }
    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return ControlPointCount() > 0 ? (ControlPointCount() - 1) / 3 : 0; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    bool Loop() const { return m_loop; }
    // Switched on, the last anchor moves onto the first and takes its mode.
    void SetLoop(bool value);

    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    engine::Color GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }
    const std::vector<float>& SegmentDistribution() const { return m_segmentDistribution; }

    engine::Vector3 GetControlPoint(int index) const { return m_points.at(static_cast<size_t>(index)); }
    // The point comes in world space (or relative to the component's position); moving an
    // anchor carries its handles along.
    void SetControlPoint(int index, engine::Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    // Adjusts the handle across the anchor from `index` to the mode of that anchor.
    void EnforceMode(int index);

    // The world point at t (0 the start, 1 the end).
    engine::Vector3 GetPoint(float t) const;
    // The point in the points' own space.
    engine::Vector3 GetPointInternal(float t, bool distributedEvaluation) const;
    // The tangent minus the component's local position.
    engine::Vector3 GetVelocity(float t) const;
    // The tangent in the points' own space.
    engine::Vector3 GetVelocityGlobal(float t) const;
    // The first point index of the curve that holds t; t becomes the parameter within it.
    int GetPointIndex(float& t) const;
    // Splits curve k - 1 at the midpoint of its anchors; k from 1 to CurveCount.
    void AddPointAtIndex(int point);
    void InitSpline();
    // Four points along x, one curve, both anchors free.
    void Reset();
    void CalculateDistribution();
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy = 50.f) const;
    // The sampled world point nearest to worldPos (t = 1 is not sampled); normalizedT -1 when
    // nothing was sampled.
    engine::Vector3 FindClosestPoint(engine::Vector3 worldPos, float& normalizedT,
                                     float accuracy = 100.f) const;
    static float AccuracyToStepSize(float accuracy);

    // Bezier curves; t is clamped to [0, 1] except in the quadratic derivative.
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              float t);
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                    engine::Vector3 p3, float t);
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float t);

    // Supplies the default shape when there are no points, then measures the shares.
    void Awake() override;

private:
    engine::Vector3 ToWorld(engine::Vector3 point) const;
    // Index of the point before 0 or after the last on a loop.
    int Wrap(int index) const;

    std::vector<float> m_segmentDistribution;
};

} // namespace DEZarudiza
