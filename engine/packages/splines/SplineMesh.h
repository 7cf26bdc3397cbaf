#pragma once

#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineObjectPlacer.h" // Object placers come with spline meshes.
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
    // The layout of the last build, whose triangles and texture coordinates depend on it alone:
    // a build with the same layout into a mesh left as it was replaces only the vertices and
    // normals (an animated clip range rebuilds every frame).
    struct Layout
    {
        int rings = 0;
        int around = 0;
        Shape shape = Shape::Tube;
        uint64_t meshRevision = 0; // the mesh's revision after that build
        bool operator==(const Layout&) const = default;
    };
    Layout m_layout;
};

} // namespace engine
