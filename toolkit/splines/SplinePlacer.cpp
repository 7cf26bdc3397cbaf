/*
 * Checks the spline, template and density once at the start, then instantiates the copies and
 * positions each from a spline point, with an optional turn.
 */
#include "toolkit/splines/SplinePlacer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "toolkit/splines/Spline.h"

namespace DEZarudiza
{

void SplinePlacer::Start()
{
    const Spline* spline = m_spline.Get();
    if (!spline)
    {
        engine::Log::Error("Spline is null");
        return;
    }
    const engine::GameObject* prefab = m_objectToSpawn.Get();
    if (!prefab)
    {
        engine::Log::Error("Object to spawn on spline is null");
        return;
    }
    // The negated test refuses NaN as well as zero and negative densities before the division.
    if (!(m_density > 0.f)) return;
    const float step = 1.f / m_density;
    float t = 0.f;
    // Density 3 places copies at 0, 1/3 and 2/3, leaving the end free; 2.5 places three, at 0, 0.4
    // and 0.8.
    for (int k = 0; static_cast<float>(k) < m_density; ++k, t += step)
    {
        engine::GameObject* copy = engine::Instantiate(prefab, transform());
        engine::Transform* placed = copy->transform();
        placed->SetPositionAndRotation(spline->GetPoint(t), engine::Quaternion::identity());
        if (m_faceDirection)
            placed->LookAt(transform()->localPosition() + spline->GetVelocity(t),
                           AxisOf(*transform(), m_rotationDirection));
    }
}

} // namespace DEZarudiza
