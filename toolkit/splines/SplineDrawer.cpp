/*
 * Start obtains a line renderer and fills it with points sampled from the spline; FixedUpdate
 * refills it while realtime updating is on. Both go through AddPointsSpline, which hands over a
 * complete new point list. If Start finds no spline, m_lr stays empty and FixedUpdate does
 * nothing.
 */
#include "toolkit/splines/SplineDrawer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "toolkit/splines/Spline.h"

#include <cmath>
#include <vector>

namespace DEZarudiza
{

void SplineDrawer::Start()
{
    if (!m_spline)
    {
        engine::Log::Error("Spline is null");
        return;
    }
    if (const engine::GameObject* prefab = m_lineRenderPrefab.Get())
    {
        // A line from the template keeps its own look: m_lineMat and m_lineCurve are applied only
        // to one made below.
        engine::GameObject* line = engine::Instantiate(prefab, transform());
        m_lr = line->GetComponent<engine::LineRenderer>();
        if (m_lr) AddPointsSpline();
        return;
    }
    auto* line = engine::GameObject::Create("LineRender", transform())->AddComponent<engine::LineRenderer>();
    m_lr = line;
    AddPointsSpline();
    if (m_lineMat) line->SetSharedMaterial(m_lineMat);
    if (m_lineCurve) line->SetWidthCurve(*m_lineCurve);
}

void SplineDrawer::AddPointsSpline()
{
    const Spline* spline = m_spline.Get();
    engine::LineRenderer* line = m_lr.Get();
    if (!spline || !line || !(m_accuracy >= 0.f)) return;
    // The extra point closes the last step: 100 gives 101 points 0.01 apart, while 2.5 gives 3, at
    // 0, 0.4 and 0.8.
    const int count = static_cast<int>(std::floor(m_accuracy)) + 1;
    const float step = 1.f / m_accuracy;
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<size_t>(count));
    float t = 0.f;
    for (int i = 0; i < count; ++i, t += step)
        points.push_back(spline->GetPoint(t));
    line->SetPositionCount(count);
    line->SetPositions(std::move(points));
}

void SplineDrawer::FixedUpdate()
{
    if (m_updateInRealtime && m_spline && m_lr) AddPointsSpline();
}

} // namespace DEZarudiza
