#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine
{
class GameObject;
class LineRenderer;
class Material;
} // namespace engine

namespace DEZarudiza
{

class Spline;

// Draws a spline as a line sampled evenly in its parameter, once when it starts and, when asked,
// again in every physics step.
class SplineDrawer : public engine::Behaviour
{
    ENGINE_COMPONENT(SplineDrawer, "DEZarudiza.SplineDrawer")

public:
    bool m_updateInRealtime = false;
    engine::Ref<Spline> m_spline;
    // Optional template holding the line renderer; without it a line is made.
    engine::Ref<engine::GameObject> m_lineRenderPrefab;
    std::shared_ptr<engine::Material> m_lineMat;
    std::optional<engine::AnimationCurve> m_lineCurve;
    // Samples per spline, 2 to 1000 in the editor.
    float m_accuracy = 100.f;

    engine::LineRenderer* LineRender() const { return m_lr.Get(); }
    // Samples the line again.
    void AddPointsSpline();

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::LineRenderer> m_lr;
};

} // namespace DEZarudiza
