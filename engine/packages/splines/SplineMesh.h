#pragma once

#include "engine/packages/splines/Spline.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{

class Mesh;

// Builds a mesh along the part of a spline between its clip percents (a tube, or a flat
// ribbon facing the curve's up) into the MeshFilter of its object, in the object's local
// space. The clip range can be animated: the mesh follows it at the next late update, or at
// once through Rebuild. On a closed spline a clip end before the clip start runs on through
// the spline's end.
class SplineMesh : public Behaviour
{
    ENGINE_COMPONENT(SplineMesh, "Splines.SplineMesh")

public:
    enum class Shape
    {
        Tube,
        Ribbon,
    };

    Spline* spline() const { return m_spline.Get(); }
    void SetSpline(Spline* spline);
    double clipFrom() const { return m_clipFrom; }
    double clipTo() const { return m_clipTo; }
    void SetClipFrom(double percent);
    void SetClipTo(double percent);
    void SetClipRange(double from, double to);

    Shape shape() const { return m_shape; }
    void SetShape(Shape shape);
    // Tube radius, or half the ribbon's width.
    float size() const { return m_size; }
    void SetSize(float size);
    int sides() const { return m_sides; }
    void SetSides(int sides);
    // Rings along the clipped part, at least 2.
    int segments() const { return m_segments; }
    void SetSegments(int segments);

    // The mesh as last built (null before the first build).
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    void Rebuild();

    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Spline> m_spline;
    double m_clipFrom = 0;
    double m_clipTo = 1;
    Shape m_shape = Shape::Tube;
    float m_size = 0.1f;
    int m_sides = 8;
    int m_segments = 32;
    std::shared_ptr<Mesh> m_mesh;
    bool m_dirty = true;
    uint64_t m_builtRevision = 0;
};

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
