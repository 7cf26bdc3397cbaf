/*
 * Lays down one two-point line per position movement when the component starts, from a copy of the
 * prefab or from a new line renderer under this transform. The end points are read once, so a
 * later change to a movement does not move its line.
 */
#include "toolkit/patterns/PatternDrawer.h"

#include "engine/core/Engine.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "toolkit/patterns/PatternMovement.h"

namespace DEZarudiza
{

void PatternDrawer::Start()
{
    for (const PatternMovement* movement : gameObject()->GetComponents<PatternMovement>())
    {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) continue;
        if (const engine::GameObject* prefab = m_lineRenderPrefab.Get())
        {
            engine::GameObject* copy = engine::Instantiate(prefab, transform());
            if (auto* line = copy->GetComponent<engine::LineRenderer>())
            {
                line->SetPositionCount(2);
                line->SetPositions({movement->Initial(), movement->End()});
            }
            // A prefab keeps its own look: m_lineMat and m_lineCurve apply only to lines made
            // below.
            continue;
        }
        auto* line =
            engine::GameObject::Create("LineRender", transform())->AddComponent<engine::LineRenderer>();
        line->SetPositionCount(2);
        line->SetPositions({movement->Initial(), movement->End()});
        if (m_lineMat) line->SetSharedMaterial(m_lineMat);
        if (m_lineCurve) line->SetWidthCurve(*m_lineCurve);
    }
}

} // namespace DEZarudiza
