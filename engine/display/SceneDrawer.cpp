/*
 * Draws the cameras' views of the last recorded frame as flat-coloured triangles. For each camera
 * Collect turns draw calls and particles into screen triangles, which go into the pass m_pass
 * points to, opaque and see-through apart, and then sorts and bins them by band. Draw compares
 * each band's inputs with those of its last drawing, and either restores the kept pixels or
 * rasterises the band again. The vertex buffers are scratch space shared by the drawing methods,
 * so one SceneDrawer handles one Draw at a time.
 */
#include "engine/display/SceneDrawer.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine::display
{
namespace
{
// The direction the one light shines in: down, away from a camera in front of the scene.
const Vector3 kLightDirection = Vector3(0.3f, -1.0f, 0.45f).normalized();
// Queues from here on count as see-through: they keep their recorded order within a queue and do
// not write depth.
constexpr int kTransparentQueue = 3000;
// A triangle cut by the three planes in Polygon has at most 3 + 3 = 6 corners, so 12 leaves room
// to spare.
constexpr int kMaxPolygon = 12;

bool Finite(const Matrix4x4& m)
{
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i])) return false;
    return true;
}

bool Finite(const Vector4& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

// m * (p, 1), with the same operations in the same order as Matrix4x4's product, so the same
// result to the bit; four rows at a time where the build has SSE.
Vector4 TransformPoint(const Matrix4x4& m, const Vector3& p)
{
#if defined(__SSE2__)
    const __m128 r = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(m.m), _mm_set1_ps(p.x)),
                                                      _mm_mul_ps(_mm_loadu_ps(m.m + 4), _mm_set1_ps(p.y))),
                                           _mm_mul_ps(_mm_loadu_ps(m.m + 8), _mm_set1_ps(p.z))),
                                _mm_loadu_ps(m.m + 12));
    alignas(16) float out[4];
    _mm_store_ps(out, r);
    return Vector4(out[0], out[1], out[2], out[3]);
#else
    return m * Vector4(p.x, p.y, p.z, 1.0f);
#endif
}

// One value of the property block, else of the material.
bool FindColor(const Material* material, const MaterialPropertyBlock* block, int id, Color& out)
{
    // The block wins over the material. When neither has the property, `out` is left untouched,
    // and SurfaceOf relies on that to keep its default.
    if (block && block->properties().colors.count(id))
    {
        out = block->GetColor(id);
        return true;
    }
    if (material && material->properties().colors.count(id))
    {
        out = material->GetColor(id);
        return true;
    }
    return false;
}

bool FindFloat(const Material* material, const MaterialPropertyBlock* block, int id, float& out)
{
    if (block && block->properties().floats.count(id))
    {
        out = block->GetFloat(id);
        return true;
    }
    if (material && material->properties().floats.count(id))
    {
        out = material->GetFloat(id);
        return true;
    }
    return false;
}

// The light every face gets, from the scene's ambient light.
float AmbientShade()
{
    const Color ambient = RenderSettings::ambientLight();
    // Never below 0.35, so faces turned away from the light stay visible. A grey ambient of 0.2
    // gives 0.32 and is raised to 0.35; 0.5 gives 0.8.
    return std::max(0.35f, (ambient.r + ambient.g + ambient.b) / 3.0f * 1.6f);
}

float Shade(const Vector3& normal, float base)
{
    // `normal` must have length 1. The dot product is negated because the light direction points
    // away from the light; faces turned from it get 0.
    const float diffuse = std::max(0.0f, -Vector3::Dot(normal, kLightDirection));
    // The light fills only what ambient leaves open: base 0.35 with diffuse 0.5 gives 0.35 + 0.65
    // * 0.5 = 0.675.
    return std::min(1.0f, base + (1.0f - base) * diffuse);
}

uint32_t Lit(Color c, float k)
{
    // Light scales the colour but not the alpha, so shading cannot change how see-through a face
    // is.
    return PackColor(Color(c.r * k, c.g * k, c.b * k, c.a));
}

// A steady pseudo-random unit direction for a particle born at `birth`, mostly upwards.
Vector3 ParticleDirection(float birth, int salt)
{
    // The birth is rounded to thousandths, so that small float differences from frame to frame
    // mostly give the same hash and the particle keeps its course. The unsigned products wrap on
    // purpose.
    uint32_t h = static_cast<uint32_t>(std::lround(birth * 1000.0f)) * 2654435761u ^
                 static_cast<uint32_t>(salt) * 40503u;
    auto next = [&h]
    {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    const float theta = next() * 2.0f * 3.14159265f;
    // y lies between 0.3 and 1, so no particle goes downwards; r below then makes up the rest of
    // the unit length.
    const float y = 0.3f + 0.7f * next();
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return Vector3(r * std::cos(theta), y, r * std::sin(theta));
}
} // namespace

void SceneDrawer::Draw(RenderTarget& target)
{
    const std::vector<Camera*> cameras = Camera::allCameras();
    // The list only grows, so that the passes keep the memory of their triangle lists from frame
    // to frame.
    if (m_passes.size() < cameras.size()) m_passes.resize(cameras.size());
    size_t passes = 0;
    // A camera that Collect turns down does not advance `passes`, so the next camera reuses its
    // slot. From here on only the first `passes` entries are valid.
    for (Camera* camera : cameras)
        if (Collect(target, *camera, m_passes[passes])) ++passes;

    // The frame is filled band by band of rows, every camera in depth order within a band, so
    // that the band's colour and its depth (which the target keeps for one band only) stay in
    // the cache: each camera's clear, its opaque triangles, then its see-through ones back to
    // front.
    const int bands = (target.height() + RenderTarget::kBandRows - 1) / RenderTarget::kBandRows;
    const int width = target.width();
    // A new size invalidates the kept picture and the number of bands; with every flag false, each
    // band is drawn once before it can be reused.
    if (m_keptWidth != width || m_keptHeight != target.height())
    {
        m_kept.assign(static_cast<size_t>(width) * static_cast<size_t>(target.height()), 0u);
        m_keptWidth = width;
        m_keptHeight = target.height();
        m_bandInputs.assign(static_cast<size_t>(bands), {});
        m_bandKept.assign(static_cast<size_t>(bands), false);
    }
    for (int b = 0; b < bands; ++b)
    {
        const int top = b * RenderTarget::kBandRows;
        // The last band may be short: a height of 100 gives 4 bands, the last with 100 - 96 = 4
        // rows.
        const int rows = std::min(RenderTarget::kBandRows, target.height() - top);
        const size_t first = static_cast<size_t>(top) * static_cast<size_t>(width);
        const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(width);
        // What lies under the passes is the same each frame (the renderer's black, or the first
        // camera's clear of the whole screen), so equal inputs give equal pixels.
        BandInputs(m_passes, passes, b, top, width, m_inputs);
        const auto band = static_cast<size_t>(b);
        if (m_bandKept[band] && m_inputs == m_bandInputs[band])
        {
            // Only what was drawn over it since is put back, on the target it was drawn into.
            if (m_keptTarget != &target)
                std::copy_n(m_kept.data() + first, count, target.pixels() + first);
            else
                for (int y = top; y < top + rows; ++y)
                {
                    const auto [x0, x1] = target.DrawnOver(y);
                    if (x0 >= x1) continue;
                    const size_t at =
                        static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x0);
                    std::copy_n(m_kept.data() + at, x1 - x0, target.pixels() + at);
                }
            // In both cases the rows now show the 3-D view alone, so the marks are dropped before
            // anything else is drawn on top.
            target.ForgetDrawnOver(top, top + rows);
            continue;
        }
        // Must come before ClearDepth and Triangle, which find their depth rows through the band's
        // top.
        target.BeginBand(top);
        for (size_t p = 0; p < passes; ++p)
        {
            const Pass& pass = m_passes[p];
            const PixelRect band =
                pass.view.clip.Intersect(PixelRect{0, top, target.width(), top + RenderTarget::kBandRows});
            if (band.empty()) continue;
            if (pass.flags == CameraClearFlags::Skybox || pass.flags == CameraClearFlags::SolidColor)
                target.Clear(pass.clearColor, band);
            // A camera that clears only depth draws over the earlier cameras' picture without
            // being hidden by their geometry. With Nothing, the depth stays too, and it is tested
            // against what is already there.
            if (pass.flags != CameraClearFlags::Nothing) target.ClearDepth(band);
            for (uint32_t i : pass.opaqueBins[b])
            {
                const ScreenTriangle& t = pass.opaque[i];
                raster::Triangle(target, band, t.v[0], t.v[1], t.v[2], t.color, true);
            }
            // See-through triangles test against the opaque depth but do not write their own, so
            // one cannot hide another drawn after it.
            for (uint32_t i : pass.deferredBins[b])
            {
                const ScreenTriangle& t = pass.deferred[i];
                raster::Triangle(target, band, t.v[0], t.v[1], t.v[2], t.color, false);
            }
        }
        // Taken now, before the UI is drawn, so that the kept copy holds nothing but the 3-D view.
        std::copy_n(target.pixels() + first, count, m_kept.data() + first);
        target.ForgetDrawnOver(top, top + rows);
        // Swapping rather than copying hands the old buffer to m_inputs for the next band to fill.
        m_bandInputs[band].swap(m_inputs);
        m_bandKept[band] = true;
    }
    m_keptTarget = &target;
}

// Writes down, byte for byte, what decides a band's pixels: for each pass its clip within the
// band, its clear settings and the triangles in draw order. Draw compares the result with the
// previous one, so anything new that affects the pixels has to be added here as well.
void SceneDrawer::BandInputs(const std::vector<Pass>& passes, size_t count, int band, int top, int width,
                             std::vector<unsigned char>& out) const
{
    static_assert(std::is_trivially_copyable_v<ScreenTriangle>);
    // Sized first and filled by copies: the inputs of a band run to thousands of triangles.
    const auto b = static_cast<size_t>(band);
    // This sum must match the `put` calls below exactly, since they write through a raw pointer
    // with no bounds check.
    size_t size = 0;
    for (size_t p = 0; p < count; ++p)
        size += sizeof(PixelRect) + sizeof(CameraClearFlags) + sizeof(uint32_t) + 2 * sizeof(size_t) +
                (passes[p].opaqueBins[b].size() + passes[p].deferredBins[b].size()) * sizeof(ScreenTriangle);
    out.resize(size);
    unsigned char* at = out.data();
    const auto put = [&at](const auto& value)
    {
        std::memcpy(at, &value, sizeof(value));
        at += sizeof(value);
    };
    for (size_t p = 0; p < count; ++p)
    {
        const Pass& pass = passes[p];
        put(pass.view.clip.Intersect(PixelRect{0, top, width, top + RenderTarget::kBandRows}));
        put(pass.flags);
        put(pass.clearColor);
        // The counts keep lists apart that would otherwise run together, such as two opaque and
        // one see-through triangle against one and two.
        put(pass.opaqueBins[b].size());
        for (uint32_t i : pass.opaqueBins[b])
            put(pass.opaque[i]);
        put(pass.deferredBins[b].size());
        for (uint32_t i : pass.deferredBins[b])
            put(pass.deferred[i]);
    }
}

// Fills `pass` with the camera's view and its sorted, binned triangles. Returns false for a camera
// that can show nothing: an empty pixel rectangle, one wholly off the target, or a matrix that is
// not finite.
bool SceneDrawer::Collect(RenderTarget& target, Camera& camera, Pass& pass)
{
    const Rect r = camera.pixelRect();
    const float height = static_cast<float>(target.height());
    View& view = pass.view;
    view = View{};
    view.vx = r.x;
    // The camera's rectangle counts from the bottom, the target from the top: on a target 800
    // high, a rectangle with y = 0 and height 400 starts at row 400.
    view.vy = height - (r.y + r.height);
    view.vw = r.width;
    view.vh = r.height;
    if (!(view.vw > 0) || !(view.vh > 0)) return false;
    // Rounded outwards, so that a view with fractional edges keeps its border pixels.
    view.clip = PixelRect{static_cast<int>(std::floor(view.vx)), static_cast<int>(std::floor(view.vy)),
                          static_cast<int>(std::ceil(view.vx + view.vw)),
                          static_cast<int>(std::ceil(view.vy + view.vh))}
                    .Intersect(target.bounds());
    const Matrix4x4 projection = camera.projectionMatrix();
    view.viewProjection = projection * camera.worldToCameraMatrix();
    if (!Finite(view.viewProjection) || view.clip.empty()) return false;
    // The vertical scale of the projection, from which DrawParticles gets its sizes in pixels.
    view.projectionScale = projection(1, 1);
    view.cameraPosition = camera.transform()->position();
    view.cameraForward = camera.transform()->forward();
    view.orthographic = camera.orthographic();
    Color background = camera.backgroundColor();
    background.a = 1.0f;
    pass.clearColor = PackColor(background);
    pass.flags = camera.clearFlags();

    // Queue and DrawParticles append through m_pass, so it must be set before the drawing below
    // and is valid only until the end of this method.
    m_pass = &pass;
    pass.opaque.clear();
    pass.deferred.clear();
    // Opaque draws nearest first within their queue, so that hidden pixels fail the depth test
    // early; the recorded order holds otherwise.
    m_order.clear();
    const std::vector<engine::DrawCall>& calls = DrawCallRecorder::Current().lastFrame();
    for (size_t i = 0; i < calls.size(); ++i)
    {
        const engine::DrawCall& call = calls[i];
        if (call.camera.Get() != &camera) continue;
        float distance = 0;
        if (const Renderer* renderer = call.renderer.Get(); renderer && call.renderQueue < kTransparentQueue)
        {
            // By the far side of the bounds, so that large floors and tables come after what
            // stands on them.
            const Bounds b = renderer->bounds();
            const Vector3 d = b.center - view.cameraPosition;
            // Picks on each axis the side of the box farther from the camera. A floor centred 5
            // away with an extent of 10 counts as 15 on that axis and is drawn after a box at 6
            // with an extent of 1, which counts as 7.
            const Vector3 far(d.x + (d.x < 0 ? -b.extents.x : b.extents.x),
                              d.y + (d.y < 0 ? -b.extents.y : b.extents.y),
                              d.z + (d.z < 0 ? -b.extents.z : b.extents.z));
            distance = far.sqrMagnitude();
        }
        // Calls without a renderer keep distance 0, and so come first within an opaque queue.
        m_order.push_back({call.renderQueue, distance, i});
    }
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const Ordered& a, const Ordered& b)
                     {
                         if (a.queue != b.queue) return a.queue < b.queue;
                         // See-through calls of one queue compare as equal, and the stable sort
                         // leaves them as recorded.
                         return a.queue < kTransparentQueue && a.distance < b.distance;
                     });
    for (const Ordered& o : m_order)
        DrawCall(view, calls[o.index]);
    DrawParticles(view, camera.cullingMask());
    // Farthest first, as blending needs. The sort is stable, so triangles of equal depth keep the
    // order of their draw calls, with particles last.
    std::stable_sort(pass.deferred.begin(), pass.deferred.end(),
                     [](const ScreenTriangle& a, const ScreenTriangle& b) { return a.depth > b.depth; });

    const int bands = (target.height() + RenderTarget::kBandRows - 1) / RenderTarget::kBandRows;
    auto bin = [&](const std::vector<ScreenTriangle>& triangles, std::vector<std::vector<uint32_t>>& bins)
    {
        bins.resize(bands);
        for (auto& list : bins)
            list.clear();
        for (size_t i = 0; i < triangles.size(); ++i)
        {
            const ScreenTriangle& t = triangles[i];
            const float top = std::min({t.v[0].y, t.v[1].y, t.v[2].y});
            const float bottom = std::max({t.v[0].y, t.v[1].y, t.v[2].y});
            // Clamped, so a triangle that reaches past the target's top or bottom still lands in
            // real bands. One from row 30.2 to 64 goes into bands 0, 1 and 2; Triangle finds no
            // row for it in band 2 and returns.
            const int first =
                std::clamp(static_cast<int>(std::floor(top)) / RenderTarget::kBandRows, 0, bands - 1);
            const int last =
                std::clamp(static_cast<int>(std::ceil(bottom)) / RenderTarget::kBandRows, 0, bands - 1);
            // A triangle is listed in each band it touches. Indices are added in rising order, so
            // every bin keeps the sorted draw order.
            for (int b = first; b <= last; ++b)
                bins[b].push_back(static_cast<uint32_t>(i));
        }
    };
    bin(pass.opaque, pass.opaqueBins);
    bin(pass.deferred, pass.deferredBins);
    m_pass = nullptr;
    return true;
}

SceneDrawer::Surface SceneDrawer::SurfaceOf(const Material* material, const MaterialPropertyBlock* block,
                                            bool lit)
{
    // The ids are looked up once, on the first call, and reused.
    static const int kColor = Shader::PropertyToID("_Color");
    static const int kTop = Shader::PropertyToID("_TopColor");
    static const int kSide = Shader::PropertyToID("_SideColor");
    static const int kFill = Shader::PropertyToID("_Fill");
    Surface s;
    s.lit = lit;
    s.color = material ? material->color() : Color::white();
    // Order of precedence: the block's _Color, the material's _Color, the material's own color(),
    // and white without a material.
    FindColor(material, block, kColor, s.color);
    s.hasTop = FindColor(material, block, kTop, s.top);
    s.hasSide = FindColor(material, block, kSide, s.side);
    s.hasFill = FindFloat(material, block, kFill, s.fill);
    // The queue counts as well as the alpha, so a material with full alpha in a see-through queue
    // still goes to the sorted list.
    s.transparent = s.color.a < 1.0f || (material && material->renderQueue() >= kTransparentQueue);
    return s;
}

void SceneDrawer::DrawCall(const View& view, const engine::DrawCall& call)
{
    const Material* material = call.material.get();
    // Without a renderer the call itself carries the mesh, matrix and properties. Otherwise these
    // are read from the renderer now, so it is drawn where it stands at this moment rather than
    // where it stood when recorded.
    if (!call.renderer)
    {
        if (call.mesh && Finite(call.matrix))
            DrawMesh(view, *call.mesh, call.part, call.matrix, SurfaceOf(material, &call.properties, true));
        return;
    }
    Renderer* renderer = call.renderer.Get();
    if (!renderer) return;
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
    if (!Finite(model)) return;
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer))
    {
        // Lit surfaces are the two kinds of mesh; lines and sprites below are passed as unlit and
        // show their plain colour.
        const MeshFilter* filter = meshRenderer->gameObject()->GetComponent<MeshFilter>();
        if (filter && filter->sharedMesh())
            DrawMesh(view, *filter->sharedMesh(), call.part, model, SurfaceOf(material, &block, true));
    }
    else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer))
    {
        if (skinned->sharedMesh())
            DrawMesh(view, *skinned->sharedMesh(), call.part, model, SurfaceOf(material, &block, true));
    }
    else if (auto* line = dynamic_cast<LineRenderer*>(renderer))
        DrawLine(view, *line, SurfaceOf(material, &block, false));
    else if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer))
        DrawSprite(view, *sprite, model, SurfaceOf(material, &block, false));
}

// Transforms each vertex once, then walks the triangles: drops back faces, picks one flat colour
// for each, and queues it directly or through Polygon when a plane may cut it.
void SceneDrawer::DrawMesh(const View& view, const Mesh& mesh, int subMesh, const Matrix4x4& model,
                           const Surface& surface)
{
    const int count = mesh.vertexCount();
    if (count == 0 || subMesh < 0 || subMesh >= mesh.subMeshCount()) return;
    const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Color>& colors = mesh.colors();
    // Vertex colours count only when there is one for each vertex; otherwise the list is ignored.
    const bool vertexColors = static_cast<int>(colors.size()) == count;
    m_world.resize(count);
    m_clip.resize(count);
    // 0 lies on the kept side of the fill plane, so a surface without a fill is not cut by it.
    m_plane.assign(count, 0.0f);
    const Matrix4x4 mvp = view.viewProjection * model;
    float fillHeight = 0;
    if (surface.hasFill)
    {
        const Bounds& b = mesh.bounds();
        // The fill level is measured in the mesh's own space. Bounds from -1 to 1 with a fill of
        // 0.25 give -0.5; a vertex at y = 0 then gets a plane distance of -0.5 and is cut off.
        fillHeight = b.min().y + std::clamp(surface.fill, 0.0f, 1.0f) * b.size().y;
    }
    // A mirroring placement turns the winding around; the front stays the front.
    const float determinant = model(0, 0) * (model(1, 1) * model(2, 2) - model(1, 2) * model(2, 1)) -
                              model(0, 1) * (model(1, 0) * model(2, 2) - model(1, 2) * model(2, 0)) +
                              model(0, 2) * (model(1, 0) * model(2, 1) - model(1, 1) * model(2, 0));
    const float handedness = determinant < 0 ? -1.0f : 1.0f;
    const float ambient = AmbientShade();
    m_screen.resize(count);
    m_uncut.resize(count);
    for (int i = 0; i < count; ++i)
    {
        const Vector3& v = vertices[i];
        m_world[i] = model.MultiplyPoint3x4(v);
        const Vector4 c = TransformPoint(mvp, v);
        m_clip[i] = c;
        if (surface.hasFill) m_plane[i] = fillHeight - v.y;
        // A vertex that no plane cuts has its screen position worked out once for all its
        // triangles, as Polygon would.
        const bool whole = Finite(c) && std::isfinite(m_plane[i]) &&
                           !(m_plane[i] < 0 || c.z < -c.w || c.z > c.w) && c.w > 1e-6f;
        // m_screen is set only for vertices marked here. For the others it holds leftovers of an
        // earlier mesh, so m_uncut must be checked before reading it.
        m_uncut[i] = whole;
        if (whole) m_screen[i] = ToScreen(view, c);
    }
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        // All three corners lie above the fill level, so nothing would be left after the cut.
        if (surface.hasFill && m_plane[i0] < 0 && m_plane[i1] < 0 && m_plane[i2] < 0) continue;
        Vector3 normal = Vector3::Cross(m_world[i1] - m_world[i0], m_world[i2] - m_world[i0]) * handedness;
        // An orthographic camera looks along the same direction everywhere; a perspective one
        // needs the direction from the triangle itself.
        const Vector3 toCamera = view.orthographic ? -view.cameraForward : view.cameraPosition - m_world[i0];
        // Back faces are culled, as the standard shaders do.
        if (!(Vector3::Dot(normal, toCamera) > 0)) continue;
        // The test above also turned away triangles without area, whose normal is zero, so this
        // does not divide by zero.
        normal = normal / normal.magnitude();
        Color color = surface.color;
        // A normal with y above 0.7, about 45 degrees or less from straight up, counts as top,
        // judged in world space. A face whose own kind has no colour set keeps the base colour.
        if (surface.hasTop && normal.y > 0.7f)
            color = surface.top;
        else if (surface.hasSide && normal.y <= 0.7f)
            color = surface.side;
        if (vertexColors)
        {
            const Color& c0 = colors[i0];
            const Color& c1 = colors[i1];
            const Color& c2 = colors[i2];
            // The three corners are averaged, because a triangle is filled with one colour. Their
            // alpha is averaged too and can make a single triangle see-through.
            color = color * Color((c0.r + c1.r + c2.r) / 3, (c0.g + c1.g + c2.g) / 3,
                                  (c0.b + c1.b + c2.b) / 3, (c0.a + c1.a + c2.a) / 3);
        }
        const uint32_t packed = surface.lit ? Lit(color, Shade(normal, ambient)) : PackColor(color);
        const bool transparent = surface.transparent || color.a < 1.0f;
        if (m_uncut[i0] && m_uncut[i1] && m_uncut[i2])
        {
            const raster::ScreenVertex screen[3] = {m_screen[i0], m_screen[i1], m_screen[i2]};
            Queue(view, screen, 3, packed, transparent);
            continue;
        }
        // The array is larger than the three corners because Polygon also uses it as working space
        // while cutting.
        ClipVertex polygon[kMaxPolygon] = {
            {m_clip[i0], m_plane[i0]}, {m_clip[i1], m_plane[i1]}, {m_clip[i2], m_plane[i2]}};
        Polygon(view, polygon, 3, packed, transparent);
    }
}

// Queues a triangle given in world space. Unlike DrawMesh it culls nothing, so lines and sprites
// show from both sides.
void SceneDrawer::WorldTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c,
                                Color color, bool lit, bool transparent)
{
    uint32_t packed = PackColor(color);
    if (lit)
    {
        Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        if (Vector3::Dot(normal, view.cameraPosition - a) < 0) normal = -normal;
        packed = Lit(color, Shade(normal, AmbientShade()));
    }
    // Plane distance 0 means there is no fill level to cut at.
    ClipVertex polygon[kMaxPolygon] = {{view.viewProjection * Vector4(a.x, a.y, a.z, 1.0f), 0},
                                       {view.viewProjection * Vector4(b.x, b.y, b.z, 1.0f), 0},
                                       {view.viewProjection * Vector4(c.x, c.y, c.z, 1.0f), 0}};
    Polygon(view, polygon, 3, packed, transparent || color.a < 1.0f);
}

// Cuts a convex polygon against the fill, near and far planes, then projects it. Cutting happens
// before the division by w, since points behind the camera would otherwise land mirrored on the
// screen. The sides of the view are left to Queue and the rasteriser. `in` must have room for
// kMaxPolygon entries and is overwritten.
void SceneDrawer::Polygon(const View& view, ClipVertex* in, int count, uint32_t color, bool transparent)
{
    for (int i = 0; i < count; ++i)
        if (!Finite(in[i].clip) || !std::isfinite(in[i].plane)) return;
    ClipVertex scratch[kMaxPolygon];
    ClipVertex* src = in;
    ClipVertex* dst = scratch;
    // Keeps the part where distance(v) >= 0: the fill plane, then near (z >= -w) and far (z <= w).
    auto cut = [&](auto distance)
    {
        int out = 0;
        // One step can add two corners, the kept one and the crossing, so the loop stops while two
        // places are still free.
        for (int i = 0; i < count && out < kMaxPolygon - 1; ++i)
        {
            const ClipVertex& p = src[i];
            const ClipVertex& q = src[(i + 1) % count];
            const float dp = distance(p), dq = distance(q);
            if (dp >= 0) dst[out++] = p;
            if ((dp >= 0) != (dq >= 0))
            {
                // Where the edge meets the plane: distances 1 and -3 give t = 0.25. The two lie on
                // different sides, so the divisor is not zero.
                const float t = dp / (dp - dq);
                dst[out].clip =
                    Vector4(p.clip.x + (q.clip.x - p.clip.x) * t, p.clip.y + (q.clip.y - p.clip.y) * t,
                            p.clip.z + (q.clip.z - p.clip.z) * t, p.clip.w + (q.clip.w - p.clip.w) * t);
                dst[out].plane = p.plane + (q.plane - p.plane) * t;
                ++out;
            }
        }
        count = out;
        // The result becomes the input of the next cut, so after each cut `src` holds the current
        // polygon.
        std::swap(src, dst);
    };
    // Most of the work is avoided when every corner is inside all three planes.
    bool needsCut = false;
    for (int i = 0; i < count; ++i)
    {
        const Vector4& c = src[i].clip;
        if (src[i].plane < 0 || c.z < -c.w || c.z > c.w) needsCut = true;
    }
    if (needsCut)
    {
        cut([](const ClipVertex& v) { return v.plane; });
        cut([](const ClipVertex& v) { return v.clip.z + v.clip.w; });
        cut([](const ClipVertex& v) { return v.clip.w - v.clip.z; });
    }
    // The planes have cut the whole polygon away.
    if (count < 3) return;

    raster::ScreenVertex screen[kMaxPolygon];
    for (int i = 0; i < count; ++i)
    {
        const Vector4& c = src[i].clip;
        // Between near and far, w cannot be negative, but it can still be zero or too small to
        // divide by.
        if (!(c.w > 1e-6f)) return;
        screen[i] = ToScreen(view, c);
    }
    Queue(view, screen, count, color, transparent);
}

raster::ScreenVertex SceneDrawer::ToScreen(const View& view, const Vector4& c)
{
    const float inv = 1.0f / c.w;
    // Maps -1..1 to the view, with y turned around, and depth to 0..1. For x = 1, y = 1, w = 2 in
    // a view of 800 by 400 at the origin: x is 0.75 * 800 = 600 and y is 0.25 * 400 = 100.
    return {view.vx + (c.x * inv * 0.5f + 0.5f) * view.vw, view.vy + (0.5f - c.y * inv * 0.5f) * view.vh,
            c.z * inv * 0.5f + 0.5f};
}

void SceneDrawer::Queue(const View& view, const raster::ScreenVertex* screen, int count, uint32_t color,
                        bool transparent)
{
    // A polygon wholly to one side of the view covers none of its pixels: its rows would all
    // come out empty. The margin covers the rounding of the rows' edges, which grows with the
    // size of the coordinates.
    float x0 = screen[0].x, x1 = x0, y0 = screen[0].y, y1 = y0;
    for (int i = 1; i < count; ++i)
    {
        x0 = std::min(x0, screen[i].x);
        x1 = std::max(x1, screen[i].x);
        y0 = std::min(y0, screen[i].y);
        y1 = std::max(y1, screen[i].y);
    }
    const float margin =
        1.0f + 1e-5f * std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
    if (x1 < static_cast<float>(view.clip.x0) - margin || x0 > static_cast<float>(view.clip.x1) + margin ||
        y1 < static_cast<float>(view.clip.y0) - margin || y0 > static_cast<float>(view.clip.y1) + margin)
        return;
    // Splits the polygon into a fan around its first corner, which needs it to be convex: four
    // corners give 0 1 2 and 0 2 3.
    for (int i = 1; i + 1 < count; ++i)
    {
        if (transparent)
            m_pass->deferred.push_back({{screen[0], screen[i], screen[i + 1]},
                                        color,
                                        (screen[0].z + screen[i].z + screen[i + 1].z) / 3.0f});
        else
            m_pass->opaque.push_back({{screen[0], screen[i], screen[i + 1]}, color, 0.0f});
    }
}

// Draws each segment as a flat ribbon of two triangles turned towards the camera. Segments are
// worked out one by one, with no joint between them.
void SceneDrawer::DrawLine(const View& view, LineRenderer& line, const Surface& surface)
{
    const std::vector<Vector3>& local = line.GetPositions();
    const int n = static_cast<int>(local.size());
    // Fewer than two points make no segment, and n - 1 below would be zero or negative.
    if (n < 2) return;
    const Matrix4x4 model = line.transform()->localToWorldMatrix();
    m_world.resize(n);
    for (int i = 0; i < n; ++i)
        m_world[i] = line.useWorldSpace() ? local[i] : model.MultiplyPoint3x4(local[i]);
    const int segments = line.loop() ? n : n - 1;
    for (int i = 0; i < segments; ++i)
    {
        const Vector3 p = m_world[i], q = m_world[(i + 1) % n];
        // Position along the line from 0 to 1, counted by points and not by length: with 4 points,
        // segment 1 runs from 1/3 to 2/3. In a loop the closing segment has both ends at 1, so it
        // takes the width and colour of the line's end.
        const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t1 = std::min(1.0f, static_cast<float>(i + 1) / static_cast<float>(n - 1));
        const Vector3 along = q - p;
        const Vector3 toCamera =
            view.orthographic ? -view.cameraForward : view.cameraPosition - (p + q) * 0.5f;
        // At right angles to both the segment and the view direction, so the ribbon shows its full
        // width.
        Vector3 side = Vector3::Cross(along, toCamera);
        const float length = side.magnitude();
        // A segment of no length, or one that points straight at the camera, has no sideways
        // direction and is left out.
        if (!(length > 1e-12f)) continue;
        side = side / length;
        const Vector3 sp = side * (line.WidthAt(t0) * 0.5f), sq = side * (line.WidthAt(t1) * 0.5f);
        // One colour for the whole segment: the mean of its two ends, tinted by the surface.
        const Color color = Color::Lerp(line.ColorAt(t0), line.ColorAt(t1), 0.5f) * surface.color;
        WorldTriangle(view, p - sp, p + sp, q + sq, color, false, surface.transparent);
        WorldTriangle(view, p - sp, q + sq, q - sq, color, false, surface.transparent);
    }
}

// Fills the sprite's bounds with a single colour, the sprite's times the surface's, as two
// triangles in the object's z = 0 plane.
void SceneDrawer::DrawSprite(const View& view, SpriteRenderer& sprite, const Matrix4x4& model,
                             const Surface& surface)
{
    if (!sprite.sprite()) return;
    const Bounds b = sprite.sprite()->bounds();
    const Vector3 lo = b.min(), hi = b.max();
    const Vector3 corners[4] = {
        model.MultiplyPoint3x4(Vector3(lo.x, lo.y, 0)), model.MultiplyPoint3x4(Vector3(lo.x, hi.y, 0)),
        model.MultiplyPoint3x4(Vector3(hi.x, hi.y, 0)), model.MultiplyPoint3x4(Vector3(hi.x, lo.y, 0))};
    const Color color = sprite.color() * surface.color;
    WorldTriangle(view, corners[0], corners[1], corners[2], color, false, surface.transparent);
    WorldTriangle(view, corners[0], corners[2], corners[3], color, false, surface.transparent);
}

// Works out each particle's place from its age alone, and adds it to the current pass as a square
// facing the screen. Nothing is stored for a particle between frames.
void SceneDrawer::DrawParticles(const View& view, int cullingMask)
{
    // From the rendering system's list: searching every object of a busy scene costs more than
    // drawing it.
    for (ParticleSystem* system : Engine::Instance().System<RenderingSystem>().ParticleSystems())
    {
        const int salt = system->GetInstanceID();
        // Particles do not come from the recorded calls, so the camera's layer mask has to be
        // applied here.
        if (!system->isActiveAndEnabled() || !(cullingMask & (1 << system->gameObject()->layer()))) continue;
        const Vector3 origin = system->transform()->position();
        const ParticleSystemMainModule& main = system->main();
        // The system's own clock, so that a particle's birth (and its direction) stays put.
        const float now = (main.useUnscaledTime ? Time::unscaledTime() : Time::time()) *
                          std::max(0.0f, main.simulationSpeed);
        const Color color = main.startColor;
        const uint32_t packed = PackColor(color);
        for (float age : system->particleAges())
        {
            // now - age is the moment of birth, which stays the same as both grow, so the
            // direction holds. At speed 2 and age 0.5 the particle is 1 unit from the system's
            // present position, and so it moves along with the system.
            const Vector3 p = origin + ParticleDirection(now - age, salt) * (main.startSpeed * age);
            const Vector4 c = view.viewProjection * Vector4(p.x, p.y, p.z, 1.0f);
            // A particle is dropped whole when its centre lies outside near or far; it is not cut
            // like a polygon.
            if (!Finite(c) || !(c.w > 1e-6f) || c.z < -c.w || c.z > c.w) continue;
            const float inv = 1.0f / c.w;
            const float x = view.vx + (c.x * inv * 0.5f + 0.5f) * view.vw;
            const float y = view.vy + (0.5f - c.y * inv * 0.5f) * view.vh;
            const float z = c.z * inv * 0.5f + 0.5f;
            // Half the size in pixels: half the world size times half the view's height, hence
            // 0.25. Size 0.2, scale 2, height 800 and w = 8 give 0.2 * 2 * 800 * 0.25 / 8 = 10.
            // The limits keep far particles at least 2 pixels wide and near ones at most 64.
            const float half = std::clamp(
                main.startSize * std::fabs(view.projectionScale) * view.vh * 0.25f * inv, 1.0f, 32.0f);
            const raster::ScreenVertex a{x - half, y - half, z}, b{x + half, y - half, z},
                d{x + half, y + half, z}, e{x - half, y + half, z};
            // Added directly and not through Queue, so squares beside the view are binned too and
            // come out empty when rasterised.
            if (color.a < 1.0f)
            {
                m_pass->deferred.push_back({{a, b, d}, packed, z});
                m_pass->deferred.push_back({{a, d, e}, packed, z});
            }
            else
            {
                m_pass->opaque.push_back({{a, b, d}, packed, z});
                m_pass->opaque.push_back({{a, d, e}, packed, z});
            }
        }
    }
}

} // namespace engine::display
