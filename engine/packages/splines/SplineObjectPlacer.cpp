/*
 * Place runs every late update: it remakes the copies if the template or count was set, then puts
 * each at the percent PercentOf gives for its index. Clip, offset and rotation setters therefore
 * only store values, and several changes in one frame cost a single placement.
 */
#include "engine/packages/splines/SplineObjectPlacer.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

void SplineObjectPlacer::SetSpline(Spline* spline)
{
    m_spline = spline;
}

void SplineObjectPlacer::SetClipFrom(double percent)
{
    m_clipFrom = std::clamp(percent, 0.0, 1.0);
}

void SplineObjectPlacer::SetClipTo(double percent)
{
    m_clipTo = std::clamp(percent, 0.0, 1.0);
}

void SplineObjectPlacer::SetClipRange(double from, double to)
{
    SetClipFrom(from);
    SetClipTo(to);
}

void SplineObjectPlacer::SetTemplate(GameObject* prefab)
{
    m_template = prefab;
    m_rebuildObjects = true;
}

void SplineObjectPlacer::SetCount(int count)
{
    m_count = std::max(0, count);
    m_rebuildObjects = true;
}

void SplineObjectPlacer::SetOffset(const Vector3& offset)
{
    m_offset = offset;
}

void SplineObjectPlacer::SetApplyRotation(bool apply)
{
    m_applyRotation = apply;
}

// Four copies on an open spline's full range get the fractions 0, 1/3, 2/3 and 1; on a whole
// closed loop they get 0, 0.25, 0.5 and 0.75. The early return for one copy also avoids dividing
// by zero.
double SplineObjectPlacer::PercentOf(int index) const
{
    const Spline* spline = m_spline.Get();
    if (!spline || m_count <= 1) return m_clipFrom;
    const double span = detail::ClipSpan(*spline, m_clipFrom, m_clipTo);
    // A whole loop would put the last copy on the first; otherwise both ends are taken.
    const bool wholeLoop = spline->isClosed() && span >= 1.0 - 1e-9;
    const double fraction = static_cast<double>(index) / (wholeLoop ? m_count : m_count - 1);
    return detail::ClipPercent(*spline, m_clipFrom, span, fraction);
}

void SplineObjectPlacer::MakeObjects()
{
    m_rebuildObjects = false;
    // A copy may already have been destroyed elsewhere, so each reference is checked first. With
    // the template unset, the old copies still go and no new ones come.
    for (const Ref<GameObject>& object : m_objects)
        if (GameObject* go = object.Get()) Engine::Instance().Destroy(go);
    m_objects.clear();
    GameObject* prefab = m_template.Get();
    if (!prefab) return;
    for (int i = 0; i < m_count; ++i)
    {
        GameObject* copy = Engine::Instance().Instantiate(prefab, transform(), false);
        if (!copy) continue;
        copy->SetActive(true); // a template kept hidden still gives visible copies
        m_objects.emplace_back(copy);
    }
}

void SplineObjectPlacer::Place()
{
    // Done before the spline check, so copies exist even while there is no spline to place them
    // on.
    if (m_rebuildObjects) MakeObjects();
    const Spline* spline = m_spline.Get();
    if (!spline) return;
    for (int i = 0; i < static_cast<int>(m_objects.size()); ++i)
    {
        GameObject* object = m_objects[static_cast<size_t>(i)].Get();
        // A destroyed copy keeps its slot, so the others hold their places instead of closing the
        // gap.
        if (!object) continue;
        const SplineSample sample = spline->Evaluate(PercentOf(i));
        object->transform()->SetPosition(detail::OffsetAlong(sample, m_offset));
        if (m_applyRotation) object->transform()->SetRotation(sample.rotation());
    }
}

void SplineObjectPlacer::LateUpdate()
{
    Place();
}

void SplineObjectPlacer::OnDestroy()
{
    m_objects.clear();
}

} // namespace engine
