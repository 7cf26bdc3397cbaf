#pragma once

#include "engine/packages/splines/Spline.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

class GameObject;

// Keeps `count` copies of a template spread evenly over the clipped part of a spline, as
// children of its object; an animated clip range slides them along.
class SplineObjectPlacer : public Behaviour
{
    ENGINE_COMPONENT(SplineObjectPlacer, "Splines.SplineObjectPlacer")

public:
    Spline* spline() const { return m_spline.Get(); }
    void SetSpline(Spline* spline);
    double clipFrom() const { return m_clipFrom; }
    double clipTo() const { return m_clipTo; }
    void SetClipFrom(double percent);
    void SetClipTo(double percent);
    void SetClipRange(double from, double to);

    // The copies are made at the next placement; a new template or count makes them anew.
    void SetTemplate(GameObject* prefab);
    void SetCount(int count);
    int count() const { return m_count; }
    const Vector3& offset() const { return m_offset; }
    void SetOffset(const Vector3& offset);
    bool applyRotation() const { return m_applyRotation; }
    void SetApplyRotation(bool apply);

    // The placed copies, in order along the range.
    const std::vector<Ref<GameObject>>& objects() const { return m_objects; }
    // The percent of copy `index`.
    double PercentOf(int index) const;
    void Place();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MakeObjects();

    Ref<Spline> m_spline;
    double m_clipFrom = 0;
    double m_clipTo = 1;
    Ref<GameObject> m_template;
    int m_count = 0;
    Vector3 m_offset;
    bool m_applyRotation = true;
    std::vector<Ref<GameObject>> m_objects;
    bool m_rebuildObjects = true;
};

} // namespace engine
