#pragma once

#include "engine/display/RenderTarget.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"

#include <vector>

namespace engine
{
class LineRenderer;
class Material;
class MaterialPropertyBlock;
class Mesh;
class SpriteRenderer;
struct DrawCall;
} // namespace engine

namespace engine::display
{

// Draws the 3-D view: every enabled camera by depth into its rectangle, cleared as it asks,
// with what the frame recorded for it. Meshes are flat-shaded by one light from above, their
// back faces culled (front faces wind clockwise, as Mesh says); opaque surfaces are
// depth-tested, nearest first, and see-through ones (alpha below 1 or a transparent queue) are
// blended back to front after them. A material's "_TopColor" and "_SideColor" colour the faces
// that look up and the others; its "_Fill" keeps the mesh below that fraction of its height.
// Line renderers are camera-facing strips, sprites flat quads, particles square points.
class SceneDrawer
{
public:
    void Draw(RenderTarget& target);

private:
    struct Surface
    {
        Color color;
        Color top, side;
        bool hasTop = false, hasSide = false;
        bool hasFill = false;
        float fill = 1.0f;
        bool lit = true;
        bool transparent = false;
    };
    struct ClipVertex
    {
        Vector4 clip;
        float plane; // kept where >= 0
    };
    struct ScreenTriangle
    {
        raster::ScreenVertex v[3];
        uint32_t color;
        float depth;
    };
    struct View
    {
        PixelRect clip;
        Matrix4x4 viewProjection;
        float vx = 0, vy = 0, vw = 0, vh = 0; // viewport in target pixels, top-left origin
        Vector3 cameraPosition, cameraForward;
        bool orthographic = false;
        float projectionScale = 1.0f; // the projection's vertical scale
    };

    void DrawCall(const View& view, const engine::DrawCall& call);
    void DrawMesh(const View& view, const Mesh& mesh, int subMesh, const Matrix4x4& model,
                  const Surface& surface);
    void DrawLine(const View& view, LineRenderer& line, const Surface& surface);
    void DrawSprite(const View& view, SpriteRenderer& sprite, const Matrix4x4& model, const Surface& surface);
    void DrawParticles(const View& view, int cullingMask);
    // A world triangle in one flat colour (lit by its face when the surface is).
    void WorldTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c, Color color,
                       bool lit, bool transparent);
    // A clip-space polygon, cut by the near and far planes (and the fill plane), queued as a fan
    // of screen triangles.
    void Polygon(const View& view, ClipVertex* vertices, int count, uint32_t color, bool transparent);
    // The queued screen triangles of a convex screen polygon (a fan), unless it lies off the view.
    void Queue(const View& view, const raster::ScreenVertex* screen, int count, uint32_t color,
               bool transparent);
    static raster::ScreenVertex ToScreen(const View& view, const Vector4& clip);
    static Surface SurfaceOf(const Material* material, const MaterialPropertyBlock* block, bool lit);

    struct Ordered
    {
        int queue;
        float distance;
        size_t index;
    };

    // What one camera draws this frame, screen triangles binned by band of rows.
    struct Pass
    {
        View view;
        CameraClearFlags flags = CameraClearFlags::Nothing;
        uint32_t clearColor = 0;
        std::vector<ScreenTriangle> opaque, deferred;
        std::vector<std::vector<uint32_t>> opaqueBins, deferredBins;
    };

    // The camera's triangles into `pass`; false when it shows nothing.
    bool Collect(RenderTarget& target, Camera& camera, Pass& pass);

    // What went into one band of rows: its clears and triangles, pass by pass.
    void BandInputs(const std::vector<Pass>& passes, size_t count, int band, int top, int width,
                    std::vector<unsigned char>& out) const;

    std::vector<Ordered> m_order;
    std::vector<Pass> m_passes;
    // The last frame's 3-D view, band by band with what made it: a band whose inputs are the same
    // again gets its pixels back instead of being drawn anew, as an idle café's sky and floor.
    std::vector<uint32_t> m_kept;
    int m_keptWidth = 0, m_keptHeight = 0;
    const RenderTarget* m_keptTarget = nullptr; // the last frame's, which notes what was drawn over

    std::vector<std::vector<unsigned char>> m_bandInputs;
    std::vector<bool> m_bandKept;
    std::vector<unsigned char> m_inputs;
    Pass* m_pass = nullptr; // the one being collected
    std::vector<Vector3> m_world;
    std::vector<Vector4> m_clip;
    std::vector<float> m_plane;
    std::vector<raster::ScreenVertex> m_screen;
    std::vector<unsigned char> m_uncut; // whether m_screen holds the vertex: no plane cuts it
};

} // namespace engine::display
